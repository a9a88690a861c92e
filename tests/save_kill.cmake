# The kill-during-save harness. Its short run is a test; the long one is run by hand:
#   build/tests/save-kill-harness --kills 1000 --seed 7
add_executable(save-kill-harness ${CMAKE_CURRENT_SOURCE_DIR}/save_kill/save_kill_harness.cpp)
ravenmark_link_layers(save-kill-harness)
add_test(NAME save_kill_short COMMAND save-kill-harness --kills 30 --seed 1)
set_tests_properties(save_kill_short PROPERTIES TIMEOUT 300)
