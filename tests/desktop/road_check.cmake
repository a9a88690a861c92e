# Plays the road into a battle and back with the real program, offscreen, on a fresh player:
# home, Adventure, stage 1, start, AUTO, the result, STAGE, start again, HOME. Each step's shot
# logs the texts on screen; the check reads them, not the pixels. The seed is fixed: a won
# Adventure stage goes straight on to the next, so a battle ends on the result screen only where
# the deck loses, and with the system's seed that could take any number of stages.
include(${CMAKE_CURRENT_LIST_DIR}/journeys/journey.cmake)
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})
journey_run(road ${SCRIPT} 160 log)

expect("${log}" road-1-home.png "\\| Title=모험 \\|" "home opens on the battle tab's modes")
expect("${log}" road-1-home.png "\\| CoinText=[0-9]+ \\|" "home shows the coins")
expect("${log}" road-2-stages.png "\\| TitleText=모험 \\|.*\\| Title=스테이지 1 \\|" "the Adventure stage screen on stage 1")
expect("${log}" road-3-loot-name.png "\\| DisplayText=[^ |]" "a tapped reward icon is named")
expect("${log}" road-4-characters.png "\\| Text=전체 \\|.*\\| BottomText=Lv [0-9]+ \\|" "the character list with its filters")
expect("${log}" road-6-result.png "\\| ResultText=END \\|" "the Adventure result is titled END")
expect("${log}" road-6-result.png "\\| BottomText=x[0-9]+ \\|" "the rewards are drawn as icons with their counts")
expect("${log}" road-7-stages.png "\\| TitleText=모험 \\|.*\\| Title=스테이지 ([2-9]|[1-9][0-9]+) \\|"
       "STAGE returns to the stage list with the next stage selected")
expect("${log}" road-8-home.png "\\| Title=모험 \\|" "HOME returns home")
shot_value("${log}" road-1-home.png "CoinText=([0-9]+)" coinsBefore)
shot_value("${log}" road-8-home.png "CoinText=([0-9]+)" coinsAfter)
if(NOT coinsAfter GREATER coinsBefore)
  message(FATAL_ERROR "the coin text was not raised by the rewards: ${coinsBefore} then ${coinsAfter}")
endif()
