# The game's code is one static library per layer, each linking only the layer directly below it
# (and so, transitively, every layer below that):
#
#   platform < foundation < data < player < battle < ui < screens < startup (game/startup/)
#
# Each layer folder's CMakeLists.txt declares its library with ravenmark_layer(); the sources are
# globbed from the folder, so adding a file never needs an edit here or there.
#
# The rule is a link rule. Beside each layer's library the build links a small program,
# ravenmark_<layer>_layer_check: the layer's whole archive and a main() that does nothing, against
# only the layers below it. A file of the layer that uses something of a layer above it (a wrong
# include) leaves an undefined reference there, and the build stops with the linker's error.
# scripts/check-layers.py checks the include lines themselves.
#
# Self-registering kinds (battle's steps, effects and behaviours, data's record kinds) register
# from a static object nothing else refers to, which a linker drops from an archive. So the
# programs take every layer whole: ravenmark_link_layers() links the top layer and marks each
# layer's archive WHOLE_ARCHIVE, so every object of every layer is in every program, as it was
# when the core was one object library.

set(RAVENMARK_LAYER_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/layer_check_main.cpp)

# ravenmark_layer(NAME [BELOW LOWER_NAME] [EXCLUDE REGEX...]): the library ravenmark_NAME from every
# .cpp below the calling folder (less those matching an EXCLUDE), linking ravenmark_LOWER_NAME.
function(ravenmark_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BELOW" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(ravenmark_${name} STATIC ${sources})
  if(arg_BELOW)
    target_link_libraries(ravenmark_${name} PUBLIC ravenmark_${arg_BELOW})
  endif()
  set_property(GLOBAL APPEND PROPERTY RAVENMARK_LAYERS ravenmark_${name})

  add_executable(ravenmark_${name}_layer_check ${RAVENMARK_LAYER_CHECK_MAIN})
  target_link_libraries(ravenmark_${name}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,ravenmark_${name}>")
endfunction()

# ravenmark_link_layers(TARGET): a program (the game, a tool, the bench, the tests) takes every layer,
# each whole.
function(ravenmark_link_layers target)
  target_link_libraries(${target} PRIVATE ravenmark_startup)
  get_property(layers GLOBAL PROPERTY RAVENMARK_LAYERS)
  foreach(layer IN LISTS layers)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
endfunction()
