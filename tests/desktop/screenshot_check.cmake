# Runs the real program offscreen through the start-up with a scripted back key, and checks its
# account of the run and the screenshot it writes.
set(shot ${OUT}/startup.png)
file(REMOVE ${shot})
execute_process(COMMAND ${PROGRAM} --screenshot ${shot} --frames 12 --input ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ravenmark --screenshot exited with ${status}")
endif()
foreach(expected "frame 0: loading screen shown" "frame 4: loading screen fading out" "back key released"
                 "screenshot of frame 12 written")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in the program's output")
  endif()
endforeach()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no screenshot at ${shot}")
endif()
file(READ ${shot} header LIMIT 8 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG (header ${header})")
endif()

# A battlefield: the benchmark scene draws and reports its frame times.
execute_process(COMMAND ${PROGRAM} --bench --frames 20 --screenshot ${OUT}/bench.png
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0 OR NOT out MATCHES "frames 20, frame time median [0-9.]+ ms")
  message(FATAL_ERROR "ravenmark --bench did not report its frame times")
endif()

# The stage preview: straight into a battle, drawn mid-wave.
execute_process(COMMAND ${PROGRAM} --battle Adventure:1 --frames 240 --screenshot ${OUT}/battle.png
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0 OR NOT err MATCHES "stage preview: the battle of stage 1 started" OR NOT EXISTS ${OUT}/battle.png)
  message(FATAL_ERROR "ravenmark --battle Adventure:1 did not start the battle")
endif()
execute_process(COMMAND ${PROGRAM} --battle Adventure:999 --frames 2 --screenshot ${OUT}/none.png
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "Adventure has no stage 999")
  message(FATAL_ERROR "an unknown stage was not refused: ${status} ${err}")
endif()
