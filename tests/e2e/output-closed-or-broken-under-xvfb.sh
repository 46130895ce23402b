#!/usr/bin/env bash
# The real program started as a launcher may start it: its error output a
# pipe whose reader has gone, or its standard streams closed. A 3-second
# countdown still ends in the band, a click once the band's wait is over
# stops it, Ctrl+W closes the window, which saves, and the program ends
# well. Without a runtime folder, Qt's first warning goes into the dead pipe
# before any window: the program still starts.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# As on a machine without a sound card: the sound library complains on the
# error output when the alarm plays, at time-up.
export SDL_AUDIODRIVER=alsa ALSA_CARD=zr-no-such-card

countdown="[SetHours=0,SetMinutes=0,SetSeconds=3,Start]"

# Starts the program in the background with its output into a pipe that
# head closes at once; sets pid, and its status goes to $work/status.
start_into_dead_pipe() {
  rm -f "$work/pid" "$work/status"
  ( "$@" 2>&1 & echo $! >"$work/pid"; wait $! && echo 0 >"$work/status" || echo $? >"$work/status" ) | head -c0 &
  wait_for 10 test -s "$work/pid"
  pid=$(cat "$work/pid")
}
ended_well() {
  wait_for 10 test -s "$work/status"
  [ "$(cat "$work/status")" = 0 ] || { echo "the program ended with status $(cat "$work/status")" >&2; exit 1; }
}

countdown_band_click_and_close() {
  echo "waiting for the window"; wait_for 20 main_window
  window=$(main_window)
  echo "waiting for the band"; wait_for 20 band_shown
  echo "clicking the band"; click_band
  echo "closing the window"; wait_for 20 close_main
  tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>3</integer>'
}

echo "error output into a dead pipe"
rm -f "$settings"
start_into_dead_pipe "$program" "$countdown"
countdown_band_click_and_close
ended_well

# A closed descriptor 0, 1 or 2 was given /dev/null. Left closed, the next
# file the program opened would take its number (the display's connection,
# the pipe that wakes its event loop), and a library's message to the error
# output would be written into that.
streams_on_dev_null() {
  local descriptor target
  for descriptor in 0 1 2; do
    target=$(readlink "/proc/$pid/fd/$descriptor" || true)
    if [ "$target" != /dev/null ]; then
      echo "descriptor $descriptor is '$target', not /dev/null" >&2
      return 1
    fi
  done
}

echo "standard streams closed"
rm -f "$settings"
"$program" "$countdown" <&- >&- 2>&- &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
streams_on_dev_null
countdown_band_click_and_close
wait "$pid"

echo "no runtime folder, error output into a dead pipe"
start_into_dead_pipe env -u XDG_RUNTIME_DIR "$program"
echo "waiting for the window"; wait_for 20 main_window
window=$(main_window)
echo "closing the window"; wait_for 20 close_main
ended_well
echo "3 passed, 0 failed"
