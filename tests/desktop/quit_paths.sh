#!/bin/sh
# Every way the game's window can be closed or the process asked to stop takes the quit path that
# saves the player's data; a data home that cannot be written never stops the game. Runs the real
# program in a virtual X server (Xvfb); exits 77 (skipped) when Xvfb or xdotool is missing.
#   quit_paths.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Waits up to a minute (a sanitizer build starts slowly) for a line in a file.
wait_for_line() {
  tries=0
  until grep -q "$1" "$2" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -gt 600 ] && return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
wait_for_line . "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY SDL_AUDIODRIVER=dummy
# The system's window and message-bus libraries keep a few blocks to the end; this test is about
# the quit path, so leak reports stay with the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# Starts the game on its own data home, waits for the start-up to finish, stops it with
# `action` and checks it left with status 0 and a save holding all four databases.
stop_case() {
  name=$1
  action=$2
  home="$work/$name"
  "$program" --data-home "$home" >"$work/$name.out" 2>"$work/$name.err" &
  pid=$!
  if ! wait_for_line "loading screen fading out" "$work/$name.out"; then
    fail "$name: the game did not start"
    kill -9 "$pid" 2>/dev/null
    return
  fi
  case $action in
    windowclose | windowkill)
      window=$(xdotool search --pid "$pid" --name Ravenmark 2>/dev/null | head -n 1)
      [ -n "$window" ] || window=$(xdotool search --name '^Ravenmark$' | head -n 1)
      xdotool "$action" "$window"
      ;;
    *) kill "-$action" "$pid" ;;
  esac
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: exit status $status ($(tail -n 3 "$work/$name.err" | tr '\n' ' '))"
  for key in UserInfoDatabase UserCharacterDatabase UserInventoryDatabase UserBattleModeDatabase; do
    grep -q "\"$key\"" "$home/preferences.json" 2>/dev/null || fail "$name: $key was not saved"
  done
}

stop_case window-destroyed windowclose
stop_case client-killed windowkill
stop_case sigterm TERM
stop_case sigint INT
stop_case sighup HUP

# A data home where a file is: the game starts, says it cannot save and why, and stops cleanly
# without touching the file.
printf 'not a folder' >"$work/plain-file"
"$program" --data-home "$work/plain-file/ravenmark" >"$work/no-home.out" 2>"$work/no-home.err" &
pid=$!
if wait_for_line "loading screen fading out" "$work/no-home.out"; then
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "no-home: exit status $status"
  grep -q "cannot save, playing from memory: .*cannot create the data folder" "$work/no-home.err" ||
    fail "no-home: the player was not told that the game cannot save"
  grep -q "save failed" "$work/no-home.err" || fail "no-home: the failed save on quitting was not reported"
  [ "$(cat "$work/plain-file")" = "not a folder" ] || fail "no-home: the file in the way was changed"
else
  fail "no-home: the game did not start"
  kill -9 "$pid" 2>/dev/null
fi

[ "$failures" -eq 0 ] && echo "every stop took the quit path"
exit "$failures"
