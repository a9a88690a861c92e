# Runs the real program offscreen through the start-up with a scripted back key, and checks its
# account of the run and the screenshot it writes.
set(shot ${OUT}/startup.png)
file(REMOVE ${shot})
file(REMOVE_RECURSE ${DATA_HOME})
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

# None of these runs touched the player's data: each played on a scratch data home of its own.
if(EXISTS ${DATA_HOME}/ravenmark)
  message(FATAL_ERROR "a screenshot or benchmark run wrote the player's data under ${DATA_HOME}/ravenmark")
endif()

# Bad screenshot input is refused before any frame runs, with exit status 2.
file(WRITE ${OUT}/unknown-key.input "3 key nosuchkey\n")
file(WRITE ${OUT}/too-late.input "500 key escape\n")
foreach(case
        "--screenshot|${OUT}/no-such-folder/shot.png|no such folder for the screenshot"
        "--screenshot|${OUT}/shot.bmp|a screenshot is written as .png, .jpg or .jpeg"
        "--screenshot|${OUT}/shot.png|--input|${OUT}/unknown-key.input|unknown-key.input:1: unknown key \"nosuchkey\""
        "--screenshot|${OUT}/shot.png|--frames|10|--input|${OUT}/too-late.input|too-late.input:1: frame 500 is after the last frame, 10")
  string(REPLACE "|" ";" arguments "${case}")
  list(POP_BACK arguments expected)
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "${expected}" at)
  if(NOT status EQUAL 2 OR at EQUAL -1 OR out MATCHES "loading screen shown")
    message(FATAL_ERROR "not refused up front (${status}): ${arguments}\n${out}${err}")
  endif()
endforeach()

# A .jpg name gets JPEG data; a font that does not open falls back to the system's.
execute_process(COMMAND ${PROGRAM} --screenshot ${OUT}/shot.jpg --frames 2 --font /no/such/font.ttf
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${OUT}/shot.jpg header LIMIT 3 HEX)
if(NOT status EQUAL 0 OR NOT header STREQUAL "ffd8ff" OR NOT err MATCHES "font.ttf: cannot open the font.*; using .* instead")
  message(FATAL_ERROR "the JPEG screenshot with a fallback font failed (${status}, header ${header})\n${err}")
endif()

# The headless start-up honours --battle.
execute_process(COMMAND ${PROGRAM} --headless --battle Adventure:1 RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "battle: wave 1, [0-9]+ allied turns")
  message(FATAL_ERROR "--headless --battle did not play the battle (${status})\n${out}${err}")
endif()

# With no display the game says so and stops, instead of running unseen.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${PROGRAM} --frames 2 TIMEOUT 120 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "no display found")
  message(FATAL_ERROR "no display was not reported (${status})\n${err}")
endif()
