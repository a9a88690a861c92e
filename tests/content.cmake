# The content checker on the shipped content, and on a broken copy where it
# must exit 1 and name each problem.
add_test(NAME content-check COMMAND ravenmark-content check ${CMAKE_SOURCE_DIR}/content)
add_test(NAME content-check-broken
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ravenmark-content>
                 -DDIR=${CMAKE_CURRENT_SOURCE_DIR}/data/content-broken
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/data/expect-content-problems.cmake)
