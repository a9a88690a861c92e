# Whole-tree checks that run with the tests.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layering COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers.py)
endif()
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
  file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/foundation/*.[hc]* ${CMAKE_SOURCE_DIR}/data/*.[hc]* ${CMAKE_SOURCE_DIR}/player/*.[hc]*
       ${CMAKE_SOURCE_DIR}/battle/*.[hc]* ${CMAKE_SOURCE_DIR}/ui/*.[hc]* ${CMAKE_SOURCE_DIR}/screens/*.[hc]*
       ${CMAKE_SOURCE_DIR}/platform/*.[hc]* ${CMAKE_SOURCE_DIR}/tools/*.[hc]* ${CMAKE_SOURCE_DIR}/game/*.[hc]*
       ${CMAKE_SOURCE_DIR}/tests/*.[hc]* ${CMAKE_SOURCE_DIR}/bench/*.[hc]* ${CMAKE_SOURCE_DIR}/cmake/*.[hc]*)
  list(FILTER formatted_sources INCLUDE REGEX "\\.(h|cpp)$")
  add_test(NAME clang-format COMMAND ${CLANG_FORMAT} --dry-run -Werror ${formatted_sources})
endif()
