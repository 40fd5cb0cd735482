# The game's layers and what each of them may see:
#
#   engine (platform/engine) <- core <- state, ui <- garage <- driving <- app (app/game, app/balance)
#   engine <- bridge (platform/bridge), which the game's folders may use
#   bridge, core <- ads (platform/ads), the advertising facade the game's folders may use
#
# Every library publishes an include root of its own, in the build tree, that holds only its folder
# (build/<preset>/include/<folder>/<folder> links to src/<folder>). A library therefore sees the
# headers of exactly the libraries it links, spelled as the code spells them ("state/G.h"), and an
# upward include does not compile. roadlet_check_layers() puts that in writing: each library compiles
# a probe that fails the build when the library sees a layer it must not see (or misses one below).

# Publishes the calling folder's headers as "<folder>/<header>" to whoever links `target`.
function(roadlet_publish_headers target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# One header of a layer, as code includes it: the first in the folder, so the probe follows the
# folder as it changes.
function(_roadlet_layer_header layer out)
  if(layer STREQUAL "engine")
    set(dir "${PROJECT_SOURCE_DIR}/src/platform/engine/include/engine")
    set(prefix "engine/")
  elseif(layer STREQUAL "bridge")
    set(dir "${PROJECT_SOURCE_DIR}/src/platform/bridge")
    set(prefix "bridge/")
  elseif(layer STREQUAL "ads")
    set(dir "${PROJECT_SOURCE_DIR}/src/platform/ads")
    set(prefix "ads/")
  elseif(layer STREQUAL "engine-internals")
    set(dir "${PROJECT_SOURCE_DIR}/src/platform/engine/src")
    set(prefix "")
  elseif(layer STREQUAL "game" OR layer STREQUAL "balance")
    set(dir "${PROJECT_SOURCE_DIR}/app/${layer}")
    set(prefix "")
  else()
    set(dir "${PROJECT_SOURCE_DIR}/src/${layer}")
    set(prefix "${layer}/")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.h")
  list(SORT headers)
  list(LENGTH headers count)
  if(count EQUAL 0)
    message(FATAL_ERROR "layer ${layer} has no headers in ${dir}")
  endif()
  list(GET headers 0 first)
  set(${out} "${prefix}${first}" PARENT_SCOPE)
endfunction()

# roadlet_layer(TARGET SEES layer... HIDES layer... [NO_SDL])
# Compiles into TARGET a file that checks, with TARGET's own include paths, that every layer in SEES
# is visible and none in HIDES is; NO_SDL: SDL's headers are not visible either.
function(roadlet_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_SDL" "" "SEES;HIDES")
  set(text "// Made by cmake/Layers.cmake: fails to compile when ${target} sees what it must not.\n")
  foreach(layer IN LISTS arg_SEES)
    _roadlet_layer_header(${layer} header)
    string(APPEND text "#if !__has_include(\"${header}\")\n"
                       "#error \"${target} cannot see ${layer} (${header}): its include roots are wrong\"\n"
                       "#endif\n")
  endforeach()
  foreach(layer IN LISTS arg_HIDES)
    _roadlet_layer_header(${layer} header)
    string(APPEND text "#if __has_include(\"${header}\")\n"
                       "#error \"${target} can see ${layer} (${header}): dependencies point down only\"\n"
                       "#endif\n")
  endforeach()
  if(arg_NO_SDL)
    string(APPEND text "#if __has_include(<SDL.h>)\n"
                       "#error \"${target} can see SDL, which stays inside the engine\"\n"
                       "#endif\n")
  endif()
  set(probe "${PROJECT_BINARY_DIR}/layers/${target}.cpp")
  file(CONFIGURE OUTPUT "${probe}" CONTENT "${text}")
  target_sources(${target} PRIVATE "${probe}")
endfunction()

# Layer names: engine (its public headers), engine-internals (src/platform/engine/src), bridge
# (src/platform/bridge), ads (src/platform/ads), core, state, ui, garage, driving, game (app/game), balance (app/balance).
function(roadlet_check_layers)
  roadlet_layer(roadlet_engine SEES engine engine-internals HIDES bridge ads core state ui garage driving game balance)
  set(above_engine engine-internals NO_SDL)
  roadlet_layer(roadlet_bridge SEES bridge engine HIDES ads core state ui garage driving game balance ${above_engine})
  roadlet_layer(roadlet_core SEES core engine HIDES ads state ui garage driving game balance ${above_engine})
  roadlet_layer(roadlet_ads SEES ads bridge core engine HIDES state ui garage driving game balance ${above_engine})
  roadlet_layer(roadlet_state SEES state core engine HIDES ads ui garage driving game balance ${above_engine})
  roadlet_layer(roadlet_ui SEES ui core engine HIDES ads state garage driving game balance ${above_engine})
  roadlet_layer(roadlet_garage SEES garage ads bridge state ui core engine HIDES driving game balance ${above_engine})
  roadlet_layer(roadlet_driving SEES driving garage ads bridge state ui core engine HIDES game balance ${above_engine})
  roadlet_layer(roadlet_app SEES game driving garage ads bridge state ui core engine HIDES balance ${above_engine})
  roadlet_layer(roadlet_balance_lib SEES balance state core engine HIDES driving game ${above_engine})
endfunction()
