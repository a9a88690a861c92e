# The settings tab end to end with the real program, offscreen, on a fresh player: English rebuilds
# the game and every text of home reads in English, also after a restart; a cloud save through the
# local-folder cloud, a changed roster, and a cloud load under the lock screen that starts the game
# again on the saved roster, with the load's cool-down counted down on its button right after.
include(${CMAKE_CURRENT_LIST_DIR}/journey.cmake)
file(MAKE_DIRECTORY ${OUT})
file(REMOVE_RECURSE ${DATA_HOME})
file(MAKE_DIRECTORY ${DATA_HOME})

# The texts of a shot with every printable ASCII character taken out: what is left is text in
# another script (Hangul, kana) or nothing.
function(expect_ascii_only log name why)
  shot_texts("${log}" ${name} line)
  string(REGEX REPLACE "[ -~]" "" rest "${line}")
  if(NOT rest STREQUAL "")
    message(FATAL_ERROR "${name}: ${why} (not English: ${line})")
  endif()
endfunction()

journey_run(settings-english ${SCRIPTS}/settings-english.input 120 english)
expect("${english}" settings-kr.png "\\| Label=언어 \\|.*\\| Text=English \\|" "a fresh player sees the settings in Korean")
expect("${english}" settings-reloading.png "\\| LoadingText=Loading\\.\\.\\. \\|"
       "the rebuilt game's loading screen reads in English from its first frame")
expect("${english}" settings-home-en.png "\\| Title=Adventure \\|.*\\| Text=Battle \\|.*\\| Text=Settings \\|"
       "home after the rebuild")
expect_ascii_only("${english}" settings-home-en.png "every text of home is English after the rebuild")
expect("${english}" settings-en.png "\\| Label=Music \\|.*\\| Title=Cloud \\|" "the settings tab in English")
stored_database(UserInfoDatabase info)
string(JSON language GET "${info}" language)
if(NOT language EQUAL 10)
  message(FATAL_ERROR "the stored language is ${language}, not English (10)")
endif()

journey_run(settings-restart ${SCRIPTS}/settings-restart.input 60 restart)
expect("${restart}" restart-home-en.png "\\| Title=Adventure \\|" "home after the restart")
expect_ascii_only("${restart}" restart-home-en.png "every text of home is English after a restart")
expect("${restart}" restart-settings-en.png "\\| Label=Language \\|" "the settings tab in English after a restart")

journey_run(settings-cloud-save ${SCRIPTS}/settings-cloud-save.input 70 save)
expect("${save}" cloud-saving.png "\\| CenterText=저장하는 중입니다\\. 잠시만 기다려주세요\\. \\|"
       "the lock screen covers the game while the cloud saves")
expect("${save}" cloud-saved.png "\\| DisplayText=클라우드에 저장했습니다\\. \\|" "the save is told done")
expect_not("${save}" cloud-saved.png "CenterText=" "the lock screen is gone once the cloud answered")
if(NOT EXISTS ${DATA_HOME}/cloud/Ravenmarch-HOLLIN.save)
  message(FATAL_ERROR "no saved game in the local-folder cloud")
endif()
stored_character_uids(savedUids)

# The roster changes after the save: one more character, a copy of the first under a new uid.
stored_database(UserCharacterDatabase roster)
string(JSON first GET "${roster}" characters 0)
string(JSON first SET "${first}" uid "\"0000aaaa-0000-0000-0000-00000000beef\"")
string(JSON count LENGTH "${roster}" characters)
string(JSON roster SET "${roster}" characters ${count} "${first}")
store_database(UserCharacterDatabase "${roster}")
stored_character_uids(changedUids)
if(changedUids STREQUAL savedUids)
  message(FATAL_ERROR "the roster did not change")
endif()

journey_run(settings-cloud-load ${SCRIPTS}/settings-cloud-load.input 220 load)
expect("${load}" cloud-loading.png "\\| CenterText=불러오는 중입니다\\. 잠시만 기다려주세요\\. \\|"
       "the lock screen covers the game while the cloud loads")
expect("${load}" cloud-loaded-home.png "\\| Title=Adventure \\|" "the game starts again on home, in English")
expect_not("${load}" cloud-loaded-home.png "CenterText=" "the lock screen is gone after the load")
expect("${load}" cloud-countdown.png "\\| CloudLoadText=\\(4h 59m [0-9]+s\\) \\|"
       "right after the load its button counts the cool-down from just under 5 hours")
shot_value("${load}" cloud-countdown.png "CloudLoadText=\\(4h 59m ([0-9]+)s\\)" secondsAtFirst)
shot_value("${load}" cloud-countdown-later.png "CloudLoadText=\\(4h 59m ([0-9]+)s\\)" secondsLater)
if(NOT secondsLater LESS secondsAtFirst)
  message(FATAL_ERROR "the countdown did not move: ${secondsAtFirst} s, then ${secondsLater} s")
endif()
expect("${load}" cloud-refused.png "\\| DisplayText=아직 불러올 수 없습니다\\. 남은 시간을 기다려 주세요\\. \\|"
       "a second load must wait")
stored_character_uids(loadedUids)
if(NOT loadedUids STREQUAL savedUids)
  message(FATAL_ERROR "the load did not bring back the saved roster: ${loadedUids}, saved ${savedUids}")
endif()
stored_database(UserInfoDatabase info)
string(JSON language GET "${info}" language)
if(NOT language EQUAL 10)
  message(FATAL_ERROR "the loaded player info lost the language it was saved with (${language})")
endif()
