# The content checker on the shipped content, and on a broken copy where it
# must exit 1 and name each problem.
add_test(NAME content-check COMMAND ravenmark-content check ${CMAKE_SOURCE_DIR}/content)
add_test(NAME content-check-broken
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ravenmark-content>
                 -DDIR=${CMAKE_CURRENT_SOURCE_DIR}/data/content-broken
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/data/expect-content-problems.cmake)
# The committed JSON Schemas equal the generated ones and validate every
# shipped file, and the checker and the schemas reject the same planted faults.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME content-schemas
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/content_schemas.py
                   $<TARGET_FILE:ravenmark-content> ${CMAKE_SOURCE_DIR}/content)
endif()
