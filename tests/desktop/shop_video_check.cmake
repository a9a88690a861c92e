# Plays the shop's free coin video with the real program on a fresh player: the reward comes only
# when the countdown has run out, and is 15 to 25 times the first value row's adventure coins (no
# stage cleared); a second video closed early grants nothing. Each shot logs the texts on screen.
include(${CMAKE_CURRENT_LIST_DIR}/journeys/journey.cmake)
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})
journey_run(shop ${SCRIPT} 700 log IF_NEVER_CAME 보상을 받았습니다 "the video's countdown never ran out")

# The first value row's adventure coins, as the shipped table has them.
file(READ "${CONTENT}/GameData/Ravenmark - valueDatas.json" rows)
string(JSON rowOneCoin GET "${rows}" 0 adventureCoin)
math(EXPR low "15 * ${rowOneCoin}")
math(EXPR high "25 * ${rowOneCoin}")

expect("${log}" shop-1-free.png "\\| InfoText=코인 \\+${low} ~ \\+${high} \\|" "the free coins show their range from row 1")
expect("${log}" shop-1-free.png "\\| CoinText=0 \\|" "a fresh player has no coins")
expect_not("${log}" shop-2-not-loaded.png "SecondsText=" "a press before the video has loaded shows nothing")
expect("${log}" shop-3-countdown.png "\\| SecondsText=[1-9] \\|" "the video counts its seconds down")
expect("${log}" shop-3-countdown.png "\\| CountdownText=[1-9]초 후 보상 \\|" "the video says when the reward comes")
expect("${log}" shop-3-countdown.png "\\| CoinText=0 \\|" "nothing is granted while the video plays")
expect("${log}" shop-4-earned.png "\\| SecondsText=0 \\|" "the countdown ran out")
shot_value("${log}" shop-5-granted.png "\\| CoinText=([0-9]+) \\|" granted)
if(granted STREQUAL "" OR granted LESS low OR granted GREATER high)
  message(FATAL_ERROR "the watched video granted \"${granted}\" coins, not ${low} to ${high}")
endif()
expect("${log}" shop-5-granted.png "\\| DisplayText=x${granted} \\|" "the reward pop-up shows the coins granted")
expect_not("${log}" shop-5-granted.png "SecondsText=" "the closed video leaves the screen")
expect("${log}" shop-6-second.png "\\| SecondsText=[1-9] \\|" "the second video plays")
shot_value("${log}" shop-7-closed-early.png "\\| CoinText=([0-9]+) \\|" after)
if(NOT after EQUAL granted)
  message(FATAL_ERROR "the video closed early changed the coins from ${granted} to ${after}")
endif()
expect_not("${log}" shop-7-closed-early.png "SecondsText=|DisplayText=x" "no video and no reward after closing early")
