# The roster's road end to end with the real program, offscreen, on a fresh player: a won battle;
# a rare character summoned with coins; after a restart it is in the list, placed in deck 1 from the
# character screen and upgraded once, and the stage screen's deck shows it; after another restart
# the roster and the deck are the same. Every step is checked by the texts its shots log and by
# the stored databases. The scripts click list entries by position with the journey's fixed seed:
# a change to the characters or the first stages' drops may move them (see the scripts' notes).
include(${CMAKE_CURRENT_LIST_DIR}/journey.cmake)
file(MAKE_DIRECTORY ${OUT})
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})

journey_run(won-battle ${SCRIPTS}/won-battle.input 90 battle)
expect("${battle}" won-battle-result.png "\\| ResultText=END \\|" "the battle ends on the result screen")
expect("${battle}" won-battle-home.png "\\| Title=모험 \\|" "home after the battle")
# Characters level up in that battle: every kept visual it shows (the level-up's too) is content.
string(REGEX MATCH "no kept visual named [^\n]*" missingVisual "${battle}")
if(missingVisual)
  message(FATAL_ERROR "the battle showed a visual the content lacks: ${missingVisual}")
endif()
stored_database(UserBattleModeDatabase modes)
string(JSON cleared GET "${modes}" highestStageNums 0 1)
if(cleared LESS 1)
  message(FATAL_ERROR "the first battle cleared no stage (${cleared})")
endif()
stored_character_uids(uidsAfterBattle)

# The player has saved up for a rare lot (10,000), a normal lot (1,000) and one upgrade (1,500).
give_moneys(0 20000)

journey_run(roster-summon ${SCRIPTS}/roster-summon.input 100 summon)
expect("${summon}" roster-summon-rare.png "\\| CoinPrice=10,000 \\|" "the rare page asks 10,000 coins")
shot_value("${summon}" roster-summon-result.png "Title=획득 결과 \\| TopText=([A-Z]+) \\|" grade)
shot_value("${summon}" roster-summon-result.png "Title=획득 결과 \\| TopText=[A-Z]+ \\| BottomText=([^|]+) \\|" name)
string(STRIP "${name}" name)
message("the rare lot gave ${name} (${grade})")
expect("${summon}" roster-summon-result.png "\\| CoinText=10000 \\|" "the home bar shows the coins left at once")
list(LENGTH uidsAfterBattle before)
stored_character_uids(uidsAfterSummon)
list(LENGTH uidsAfterSummon after)
math(EXPR added "${after} - ${before}")
if(NOT added EQUAL 2)
  message(FATAL_ERROR "two lots should store two new characters, not ${added}")
endif()
expect("${summon}" roster-summon-material.png "\\| StoredCountText=\\(보유 캐릭터 개수 : ${after}/300\\) \\|"
       "the summon tab counts the new characters")
list(GET uidsAfterSummon ${before} summoned)

journey_run(roster-grow ${SCRIPTS}/roster-grow.input 110 grow)
expect("${grow}" roster-selected.png "\\| GradeText=${grade} 등급 \\| NameText=${name} \\|"
       "after the restart list entry 4 is the summoned character")
shot_value("${grow}" roster-selected.png "Stat_stat_maxHp=<color=#FFFFFF>([0-9]+)<" hpBefore)
expect("${grow}" roster-placed.png "TopText=${grade}\\\\n<color=#9A00FF>\\+0</color>\\\\n<color=#FF00C6>\\+0</color> \\| BottomText=Lv 1 \\| Text=배치 해제"
       "the placement pop-up shows it in the fourth slot of deck 1")
expect("${grow}" roster-material.png "RateText=강화 성공률 : 100.00%" "one material of the same grade fills the rate")
expect("${grow}" roster-upgraded.png "\\| Row0Cur=\\+1 \\|.*\\| Text=SUCCESS \\|" "the upgrade is bought")
expect("${grow}" roster-upgraded.png "\\| CoinText=7500 \\|" "the home bar shows the upgrade's coins spent")
expect("${grow}" roster-info.png "\\| NameText=${name} \\|.*\\| UpgradeText=\\+1/10 \\|" "the information tab counts the upgrade")
shot_value("${grow}" roster-info.png "Stat_stat_maxHp=<color=#FFFFFF>([0-9]+)<" hpAfter)
# Shown rounded up: 5 % more of the unrounded amount is within one of 5 % more of the shown one.
math(EXPR hpExpected "(${hpBefore} * 105 + 99) / 100")
math(EXPR hpLow "${hpExpected} - 1")
math(EXPR hpHigh "${hpExpected} + 1")
if(hpAfter LESS hpLow OR hpAfter GREATER hpHigh)
  message(FATAL_ERROR "an upgrade adds 5 % to maximum HP: ${hpBefore} became ${hpAfter}, not about ${hpExpected}")
endif()
expect("${grow}" roster-stage.png "Title=캐릭터 덱 .*TopText=${grade}\\\\n<color=#9A00FF>\\+1</color>\\\\n<color=#FF00C6>\\+0</color> \\| BottomText=Lv 1 \\| Title=유물 덱"
       "the stage screen's deck 1 shows the upgraded character in its fourth slot")

# What the screens did is stored.
stored_database(UserCharacterDatabase roster)
string(JSON placed GET "${roster}" placedCharacterDecks 0 3)
if(NOT placed STREQUAL summoned)
  message(FATAL_ERROR "deck 1 slot 4 holds ${placed}, not the summoned ${summoned}")
endif()
string(JSON count LENGTH "${roster}" characters)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON uid GET "${roster}" characters ${i} uid)
  if(uid STREQUAL summoned)
    string(JSON upgrade GET "${roster}" characters ${i} upgrade)
  endif()
endforeach()
if(NOT upgrade EQUAL 1)
  message(FATAL_ERROR "the summoned character is stored with upgrade ${upgrade}")
endif()
math(EXPR left "${after} - 1")
if(NOT count EQUAL left)
  message(FATAL_ERROR "the material should be gone: ${count} characters stored")
endif()

journey_run(roster-restart ${SCRIPTS}/roster-restart.input 70 again)
shot_value("${grow}" roster-stage.png "(Title=캐릭터 덱 .*Title=유물 덱)" deckBefore)
shot_value("${again}" roster-again-stage.png "(Title=캐릭터 덱 .*Title=유물 덱)" deckAgain)
if(NOT deckAgain STREQUAL deckBefore)
  message(FATAL_ERROR "the deck changed over the restart:\n${deckBefore}\n${deckAgain}")
endif()
# The list and the selected character's panel read the same as before the restart.
shot_value("${grow}" roster-info.png "(\\| Text=전체 .*\\| Text=분해 \\|)" listBefore)
shot_value("${again}" roster-again-list.png "(\\| Text=전체 .*\\| Text=분해 \\|)" listAgain)
if(NOT listAgain STREQUAL listBefore)
  message(FATAL_ERROR "the roster changed over the restart:\n${listBefore}\n${listAgain}")
endif()
