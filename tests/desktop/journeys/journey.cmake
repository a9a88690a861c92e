# What the end-to-end desktop journeys share: running the real program on a script, reading the
# texts each shot logged, and reading or changing the stored player data through ravenmark-save.
# The including script sets PROGRAM, SAVE_TOOL (for the stored data), OUT and DATA_HOME.

# A run of the game on `script` for `frames` frames on a fixed seed, 7 unless `SEED n` names
# another; its log lands in `log_var`. A run that fails, or a `wait` that never saw its text, stops
# the check; `IF_NEVER_CAME text why` says `why` when the wait for `text` is the one given up.
function(journey_run name script frames log_var)
  cmake_parse_arguments(PARSE_ARGV 4 run "" "SEED" "IF_NEVER_CAME")
  if(NOT DEFINED run_SEED)
    set(run_SEED 7)
  endif()
  execute_process(COMMAND ${PROGRAM} --screenshot ${OUT}/${name}-final.png --frames ${frames} --input ${script}
                          --data-home ${DATA_HOME} --seed ${run_SEED}
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${name}:\n${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: ravenmark exited with ${status}")
  endif()
  string(REGEX MATCH "gave up waiting for [^\n]*" gaveUp "${err}")
  if(gaveUp)
    if(run_IF_NEVER_CAME)
      list(GET run_IF_NEVER_CAME 0 waited)
      list(GET run_IF_NEVER_CAME 1 why)
      string(FIND "${err}" "gave up waiting for \"${waited}\"" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${name}: ${why}")
      endif()
    endif()
    message(FATAL_ERROR "${name}: a step never came: ${gaveUp}")
  endif()
  set(${log_var} "${err}" PARENT_SCOPE)
endfunction()

# The logged texts of one shot, from a run's log.
function(shot_texts log name out_var)
  string(REGEX MATCH "shot ${name}[^\n]*" line "${log}")
  if(line STREQUAL "")
    message(FATAL_ERROR "no shot ${name}")
  endif()
  set(${out_var} "${line}" PARENT_SCOPE)
endfunction()

function(expect log name pattern why)
  shot_texts("${log}" ${name} line)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${why} (expected \"${pattern}\" in: ${line})")
  endif()
endfunction()

function(expect_not log name pattern why)
  shot_texts("${log}" ${name} line)
  if(line MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: ${why} (did not expect \"${pattern}\" in: ${line})")
  endif()
endfunction()

# The first capture of `pattern` in a shot's texts.
function(shot_value log name pattern out_var)
  shot_texts("${log}" ${name} line)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: no \"${pattern}\" in: ${line}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# One stored database (UserInfoDatabase, UserCharacterDatabase, ...) as JSON.
function(stored_database class out_var)
  file(READ ${DATA_HOME}/preferences.json prefs)
  string(JSON encoded GET "${prefs}" ${class})
  file(WRITE ${OUT}/${class}.b64 "${encoded}")
  execute_process(COMMAND ${SAVE_TOOL} decode ${class} ${OUT}/${class}.b64 RESULT_VARIABLE status
                  OUTPUT_VARIABLE json ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${class} cannot be read back: ${err}")
  endif()
  set(${out_var} "${json}" PARENT_SCOPE)
endfunction()

# Writes a database back from JSON, the way ravenmark-save encodes it.
function(store_database class json)
  file(WRITE ${OUT}/${class}.json "${json}")
  execute_process(COMMAND ${SAVE_TOOL} encode ${class} ${OUT}/${class}.json RESULT_VARIABLE status
                  OUTPUT_VARIABLE encoded ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${class} cannot be written: ${err}")
  endif()
  string(STRIP "${encoded}" encoded)
  file(READ ${DATA_HOME}/preferences.json prefs)
  string(JSON prefs SET "${prefs}" ${class} "\"${encoded}\"")
  file(WRITE ${DATA_HOME}/preferences.json "${prefs}")
endfunction()

# Sets the stored balance of each money named (Coin=0, LegendCharacterStone=1,
# LegendEquipmentStone=2, RelicsStone=3, TransStone=4): `give_moneys(0 20000 3 75)`.
function(give_moneys)
  stored_database(UserInfoDatabase info)
  string(JSON count LENGTH "${info}" moneyList)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args type amount)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON stored GET "${info}" moneyList ${i} 0)
      if(stored EQUAL type)
        string(JSON info SET "${info}" moneyList ${i} 1 ${amount})
      endif()
    endforeach()
  endwhile()
  store_database(UserInfoDatabase "${info}")
endfunction()

# The uids of the stored roster, in stored order.
function(stored_character_uids out_var)
  stored_database(UserCharacterDatabase roster)
  string(JSON count LENGTH "${roster}" characters)
  set(uids "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON uid GET "${roster}" characters ${i} uid)
      list(APPEND uids ${uid})
    endforeach()
  endif()
  set(${out_var} "${uids}" PARENT_SCOPE)
endfunction()
