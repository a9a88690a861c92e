# A battle played by hand through an input script keeps its record in the data folder; the
# simulator plays that record again headless to the same check-ups and result, and
# `ravenmark --replay` plays it again on screen, writing the very same record.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PROGRAM} --screenshot ${OUT}/manual.png --frames 230 --input ${SCRIPTS}/manual_battle.input
                        --seed 7 --battle Dungeon:1 --data-home ${OUT}/played
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err MATCHES "shot manual-result.png[^\n]*ResultText=")
  message(FATAL_ERROR "the battle played by hand did not reach its result (exit ${status})\n${out}${err}")
endif()
set(record ${OUT}/played/battles/battle-000001.json)
if(NOT EXISTS ${record})
  message(FATAL_ERROR "the battle played by hand kept no record in the data folder")
endif()
file(READ ${record} recorded)
string(JSON inputs LENGTH "${recorded}" inputs)
string(JSON second_kind GET "${recorded}" inputs 3 kind)
if(inputs LESS 6 OR NOT second_kind STREQUAL "skill")
  message(FATAL_ERROR "the record lacks the presses made by hand:\n${recorded}")
endif()

execute_process(COMMAND ${SIM} --replay ${record} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "identical\n")
  message(FATAL_ERROR "ravenmark-sim --replay parted from the battle played by hand (exit ${status}):\n${out}${err}")
endif()

execute_process(COMMAND ${PROGRAM} --replay ${record} --screenshot ${OUT}/replay.png --frames 90
                        --input ${SCRIPTS}/replay_result.input --data-home ${OUT}/replayed
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "replay: identical\n")
  message(FATAL_ERROR "ravenmark --replay parted from the battle played by hand (exit ${status}):\n${out}${err}")
endif()
file(READ ${OUT}/replayed/battles/battle-000001.json replayed)
if(NOT replayed STREQUAL recorded)
  message(FATAL_ERROR "the replay on screen wrote another record:\n${replayed}")
endif()

# A record the program cannot use is refused before any window opens, naming the file.
file(WRITE ${OUT}/broken.json "{\"version\": 9}")
execute_process(COMMAND ${PROGRAM} --replay ${OUT}/broken.json --screenshot ${OUT}/broken.png
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "broken.json: version: 9 is not a version this build reads")
  message(FATAL_ERROR "a broken record was not refused (exit ${status}):\n${out}${err}")
endif()
