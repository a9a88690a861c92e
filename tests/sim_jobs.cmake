# Battles spread over worker processes come out as one process plays them: the
# JSON without its "timing" object is the same to the byte, the status effect
# tallies included.
add_test(NAME sim-jobs-same-results
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ravenmark-sim>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/data/expect-same-jobs.cmake)
