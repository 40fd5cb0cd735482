# One place for the compile flags every target of ours shares.
add_library(roadlet_options INTERFACE)
target_compile_options(roadlet_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
# GCC 12 reports impossible overlaps inside std::string's own inlined copies at -O2 (a known false
# positive of that release); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(roadlet_options INTERFACE -Wno-restrict)
endif()
# A build without threads of our own (the browser's): engine/Threads.h reads the definition.
if(NOT ROADLET_THREADS)
  target_compile_definitions(roadlet_options INTERFACE ROADLET_NO_THREADS)
endif()
# The browser build: C++ exceptions on (the JSON parser throws; Emscripten leaves them off), and
# the floating-point from_chars and to_chars its standard library lacks.
if(EMSCRIPTEN)
  # USE_SDL=0: not Emscripten's own SDL 1 headers and library; ours are SDL2, built from Debian's source.
  target_compile_options(roadlet_options INTERFACE -fexceptions -sUSE_SDL=0
                                                   "SHELL:-include ${CMAKE_SOURCE_DIR}/scripts/web/FloatCharconv.h")
  target_link_options(roadlet_options INTERFACE -fexceptions -sUSE_SDL=0)
  # Its libc++ 13 has only <experimental/coroutine> (engine/Coroutine.h takes it), which clang 14
  # calls deprecated at every co_await.
  target_compile_options(roadlet_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
if(ROADLET_WERROR)
  target_compile_options(roadlet_options INTERFACE -Werror)
endif()
if(ROADLET_SANITIZE AND ROADLET_SANITIZE_THREAD)
  message(FATAL_ERROR "ROADLET_SANITIZE and ROADLET_SANITIZE_THREAD cannot share a build")
endif()
if(ROADLET_SANITIZE)
  target_compile_options(roadlet_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(roadlet_options INTERFACE -fsanitize=address,undefined)
endif()
if(ROADLET_SANITIZE_THREAD)
  target_compile_options(roadlet_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(roadlet_options INTERFACE -fsanitize=thread)
endif()
