# Plays the road into a battle and back with the real program, offscreen, on a fresh player:
# home, Adventure, stage 1, start, AUTO, the result, STAGE, start again, HOME. Each step's shot
# logs the texts on screen; the check reads them, not the pixels. The seed is fixed: a won
# Adventure stage goes straight on to the next, so a battle ends on the result screen only where
# the deck loses, and with the system's seed that could take any number of stages.
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})
set(ENV{XDG_DATA_HOME} ${DATA_HOME})
execute_process(COMMAND ${PROGRAM} --screenshot ${OUT}/road-final.png --frames 160 --input ${SCRIPT} --seed 7
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ravenmark exited with ${status}")
endif()
string(FIND "${err}" "gave up waiting" gaveUp)
if(NOT gaveUp EQUAL -1)
  message(FATAL_ERROR "a step of the road never came")
endif()

# The logged texts of one shot.
function(shot_texts name out_var)
  string(REGEX MATCH "shot ${name}[^\n]*" line "${err}")
  if(line STREQUAL "")
    message(FATAL_ERROR "no shot ${name}")
  endif()
  set(${out_var} "${line}" PARENT_SCOPE)
endfunction()
function(expect name pattern why)
  shot_texts(${name} line)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${why} (expected \"${pattern}\" in: ${line})")
  endif()
endfunction()

expect(road-1-home.png "\\| Title=모험 \\|" "home opens on the battle tab's modes")
expect(road-1-home.png "\\| CoinText=[0-9]+ \\|" "home shows the coins")
expect(road-2-stages.png "\\| TitleText=모험 \\|.*\\| Title=스테이지 1 \\|" "the Adventure stage screen on stage 1")
expect(road-3-loot-name.png "\\| DisplayText=[^ |]" "a tapped reward icon is named")
expect(road-4-characters.png "\\| Text=전체 \\|.*\\| BottomText=Lv [0-9]+ \\|" "the character list with its filters")
expect(road-6-result.png "\\| ResultText=END \\|" "the Adventure result is titled END")
expect(road-6-result.png "\\| BottomText=x[0-9]+ \\|" "the rewards are drawn as icons with their counts")
expect(road-7-stages.png "\\| TitleText=모험 \\|.*\\| Title=스테이지 ([2-9]|[1-9][0-9]+) \\|"
       "STAGE returns to the stage list with the next stage selected")
expect(road-8-home.png "\\| Title=모험 \\|" "HOME returns home")
shot_texts(road-1-home.png first)
shot_texts(road-8-home.png last)
string(REGEX MATCH "CoinText=([0-9]+)" _ "${first}")
set(coinsBefore ${CMAKE_MATCH_1})
string(REGEX MATCH "CoinText=([0-9]+)" _ "${last}")
set(coinsAfter ${CMAKE_MATCH_1})
if(NOT coinsAfter GREATER coinsBefore)
  message(FATAL_ERROR "the coin text was not raised by the rewards: ${coinsBefore} then ${coinsAfter}")
endif()
