# The browser build's libraries (Emscripten): the same targets find_package gives the desktop
# build, made from the folder scripts/web/deps.sh builds from Debian's source packages (its include/
# and lib/). ROADLET_WEB_DEPS names that folder; without it, configuring runs the script, which
# builds the folder once per machine and prints it (at every configure: a new recipe or version
# gives a new folder).
if(NOT ROADLET_WEB_DEPS)
  message(STATUS "Browser libraries: scripts/web/deps.sh (built once per machine, then reused)")
  execute_process(COMMAND "${CMAKE_SOURCE_DIR}/scripts/web/deps.sh" OUTPUT_VARIABLE deps_out
                  RESULT_VARIABLE deps_status)
  if(NOT deps_status EQUAL 0)
    message(FATAL_ERROR "scripts/web/deps.sh failed (status ${deps_status})")
  endif()
  string(STRIP "${deps_out}" deps_out)
  string(REGEX REPLACE ".*\n" "" deps_out "${deps_out}")
  set(ROADLET_WEB_DEPS "${deps_out}")
endif()
if(NOT EXISTS "${ROADLET_WEB_DEPS}/done")
  message(FATAL_ERROR "ROADLET_WEB_DEPS=${ROADLET_WEB_DEPS} is not a finished scripts/web/deps.sh folder")
endif()
message(STATUS "Browser libraries from ${ROADLET_WEB_DEPS}")
set(web_include "${ROADLET_WEB_DEPS}/include")
set(web_lib "${ROADLET_WEB_DEPS}/lib")

# roadlet_web_library(TARGET [INCLUDES dir...] [LIBS name...] [LINK target...])
function(roadlet_web_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBS;LINK")
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(name IN LISTS arg_LIBS)
    list(APPEND libs "${web_lib}/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
                                             INTERFACE_LINK_LIBRARIES "${libs};${arg_LINK}")
endfunction()

roadlet_web_library(Threads::Threads)
roadlet_web_library(Boost::headers INCLUDES "${web_include}")
roadlet_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_include}")
roadlet_web_library(SQLite::SQLite3 INCLUDES "${web_include}" LIBS sqlite3)
roadlet_web_library(box2d::box2d INCLUDES "${web_include}" LIBS box2d)
roadlet_web_library(TinyGLTF::TinyGLTF INCLUDES "${web_include}" LIBS tinygltf)
# SDL and its companions in the order the linker wants them: the users before what they use.
roadlet_web_library(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2"
                    LIBS SDL2_mixer SDL2_ttf SDL2_image SDL2 vorbis ogg freetype png z)
