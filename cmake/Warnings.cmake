# One place for the compile flags every target of ours shares.
add_library(roadlet_options INTERFACE)
target_compile_options(roadlet_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
if(ROADLET_WERROR)
  target_compile_options(roadlet_options INTERFACE -Werror)
endif()
if(ROADLET_SANITIZE)
  target_compile_options(roadlet_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(roadlet_options INTERFACE -fsanitize=address,undefined)
endif()
