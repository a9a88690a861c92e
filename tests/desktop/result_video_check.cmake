# The result screen's doubled reward with the real program: a fixed seed makes the automatic
# Adventure run the same each time, so the result lists rewards. The video is watched to its end
# and every shown count but experience doubles, once; the coins at home are twice the run's.
include(${CMAKE_CURRENT_LIST_DIR}/journeys/journey.cmake)
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})
# A change to the battle rules or the content can make the seeded run last longer than a scripted
# wait: then another seed is needed, one whose run ends after a won stage or two.
journey_run(x2 ${SCRIPT} 130 log SEED 4 IF_NEVER_CAME "Used Turn"
            "the seeded Adventure run never reached the result screen: choose another --seed")

# The counts under the reward icons, in list order: coins, experience, then the rest.
function(reward_counts name out_var)
  shot_texts("${log}" ${name} line)
  string(REGEX MATCHALL "\\| BottomText=x[0-9]+" found "${line}")
  set(counts "")
  foreach(entry IN LISTS found)
    string(REGEX REPLACE ".*x" "" count "${entry}")
    list(APPEND counts ${count})
  endforeach()
  set(${out_var} "${counts}" PARENT_SCOPE)
endfunction()

expect("${log}" x2-1-result.png "\\| ResultText=END \\|" "the run ends on the result screen")
expect("${log}" x2-1-result.png "\\| Text=View Ads\\. All Rewards x2 \\|" "the doubled reward is offered")
reward_counts(x2-1-result.png before)
list(LENGTH before entries)
if(entries LESS 3)
  message(FATAL_ERROR "the seeded run won too little to show a doubling (${before}): choose another --seed")
endif()
expect("${log}" x2-2-video.png "\\| SecondsText=[1-9] \\|" "the result's video plays on the shop's overlay")
expect("${log}" x2-3-doubled.png "\\| Text=Reward Completed \\|" "the button says the reward was taken")
expect("${log}" x2-3-doubled.png "\\| DisplayText=보상을 받았습니다\\. \\|" "the message of the second grant")
reward_counts(x2-3-doubled.png doubled)
reward_counts(x2-4-again.png again)
math(EXPR last "${entries} - 1")
foreach(k RANGE ${last})
  list(GET before ${k} was)
  list(GET doubled ${k} now)
  list(GET again ${k} later)
  # The second entry is the experience, which the video does not grant again.
  if(k EQUAL 1)
    set(want ${was})
  else()
    math(EXPR want "2 * ${was}")
  endif()
  if(NOT now EQUAL want OR NOT later EQUAL want)
    message(FATAL_ERROR "reward ${k}: x${was} became x${now}, then x${later} after a second press; wanted x${want}")
  endif()
endforeach()
expect_not("${log}" x2-4-again.png "SecondsText=" "a second press played another video")
list(GET before 0 runCoins)
math(EXPR twice "2 * ${runCoins}")
expect("${log}" x2-5-home.png "\\| CoinText=${twice} \\|" "home holds the run's coins twice")
