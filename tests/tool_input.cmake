# The command-line tools answer bad input with a clear message and exit status 2, and help with 0.
function(expect_run name status match)
  list(JOIN ARGN "|" command)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DSTATUS=${status} "-DMATCH=${match}"
                                -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect-run.cmake)
endfunction()

expect_run(content-help 0 "usage: ravenmark-content check" $<TARGET_FILE:ravenmark-content> --help)
expect_run(content-no-such-folder 2 "no such folder: /nonexistent" $<TARGET_FILE:ravenmark-content> check /nonexistent)

expect_run(save-help 0 "dump PREFS_FILE" $<TARGET_FILE:ravenmark-save> --help)
set(preferences ${CMAKE_CURRENT_SOURCE_DIR}/data/preferences)
expect_run(save-dump-names-the-failing-database 2
           "damaged-character-database.json: UserCharacterDatabase: Base64"
           $<TARGET_FILE:ravenmark-save> dump ${preferences}/damaged-character-database.json)
expect_run(save-dump-shows-unreadable-copies 0
           "\"UserInfoDatabase.unreadable\": [{][^}]*\"unreadable\": \"Base64[^}]*\"stored\": \"this was damaged\"[^{]*\"UserInventoryDatabase.unreadable.2\": [{][^}]*\"relics\""
           $<TARGET_FILE:ravenmark-save> dump ${preferences}/with-unreadable-copies.json)

expect_run(sim-help 0 "usage: ravenmark-sim" $<TARGET_FILE:ravenmark-sim> --help)
expect_run(sim-deck-unknown-character 2 "--deck: no character 999" $<TARGET_FILE:ravenmark-sim> --deck 999:1)
expect_run(sim-deck-over-the-level-cap 2 "--deck: level 99 of character 4 is over the level cap 50"
           $<TARGET_FILE:ravenmark-sim> --deck 4:99)
expect_run(sim-deck-twice 2 "--deck: character 4 is placed twice" $<TARGET_FILE:ravenmark-sim> --deck 4:1,4:1)

expect_run(game-replay-headless 2 "--replay plays a battle on screen; ravenmark-sim --replay FILE checks one headless"
           $<TARGET_FILE:ravenmark> --headless --replay ${CMAKE_CURRENT_SOURCE_DIR}/replays/Boss-1-seed2.json)
expect_run(game-replay-with-battle 2 "--replay plays the recorded battle: it cannot be used with --battle"
           $<TARGET_FILE:ravenmark> --replay x.json --battle Adventure:1)
if(TARGET ravenmark_desktop)
  expect_run(game-replay-unreadable 2 "/nonexistent/battle.json: cannot be read"
             $<TARGET_FILE:ravenmark> --replay /nonexistent/battle.json --screenshot out.png)
endif()
