# The stored-data fuzz target, built only with clang and -DRAVENMARK_FUZZ=ON:
#   ./ravenmark-fuzz-stored-data tests/fuzz/corpus -max_total_time=60
option(RAVENMARK_FUZZ "Build the libFuzzer target of the stored-data reader (clang only)" OFF)
if(RAVENMARK_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  get_property(layers GLOBAL PROPERTY RAVENMARK_LAYERS)
  foreach(layer IN LISTS layers)
    target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  add_executable(ravenmark-fuzz-stored-data ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/stored_data_fuzz.cpp)
  target_compile_options(ravenmark-fuzz-stored-data PRIVATE -fsanitize=fuzzer)
  target_link_options(ravenmark-fuzz-stored-data PRIVATE -fsanitize=fuzzer)
  ravenmark_link_layers(ravenmark-fuzz-stored-data)
endif()
