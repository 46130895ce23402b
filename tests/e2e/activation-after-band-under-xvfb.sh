#!/usr/bin/env bash
# At time-up the band takes the activation. When the user then moves to
# another program, during the band's wait or after it, the band closes and
# the activation stays with that program: the keys typed next go there, and
# the countdown stays at its time-up. A click on the band after its wait
# stops the countdown and leaves the main window active, and Return acts on
# it. Every wait polls with a bound; nothing depends on the machine's speed.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

# The other program: xev's window, which writes down every key it gets (its
# log is among those a failure prints).
xev -geometry 300x100+900+40 -name "another program" -event keyboard >"$work/other.log" 2>&1 &
# Mapped while openbox was still starting, the window can be left unmapped:
# it is asked for again until it shows.
other_shown() {
  other=$(xdotool search --name "another program" | sed -n 1p) && [ -n "$other" ] || return 1
  xwininfo -id "$other" | grep -q IsViewable && return 0
  xdotool windowmap "$other"
  return 1
}
wait_for 20 other_shown

active_is() { [ "$(xdotool getactivewindow)" = "$1" ]; }
# The command holds at every read for $1 seconds.
holds_for() {
  local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  while ((${EPOCHREALTIME/./} < end)); do
    if ! "$@" >/dev/null 2>&1; then
      echo "no longer true: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}
# How many presses of the key named $1 (xev's name for it) the other program got.
presses() { grep -A2 '^KeyPress' "$work/other.log" | grep -c "keysym 0x[0-9a-f]*, $1)" || true; }
other_got() { (($(presses "$1") >= $2)); }

# Clicks the other program $1 s after the band has taken the activation and
# notes the band's id in $work/band. The desktop reports each change of the
# active window as it comes, which polling the screen could not time.
move_away_after_band() {
  local line id
  rm -f "$work/band"
  xprop -root -spy _NET_ACTIVE_WINDOW | while read -r line; do
    id=${line##* }
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: [0-9]*x200$' || continue
    sleep "$1"
    xdotool mousemove 1050 90 click 1
    echo "$id" >"$work/band"
    break
  done
}
moved_away() { band=$(cat "$work/band") && [ -n "$band" ]; }

start_countdown() {
  "$program" "[SetHours=0,SetMinutes=0,SetSeconds=$1,Start]" >"$work/log" 2>&1 &
  pid=$!
  echo "waiting for the window"; wait_for 20 main_window
  window=$(main_window)
}

# The band's wait is 1.5 s: the user moves away within it and after it.
for delay in 0.5 1.8; do
  move_away_after_band "$delay" &
  start_countdown 2
  echo "waiting for the band, then the other program's activation ${delay} s later"
  wait_for 30 moved_away
  echo "waiting for the band to close"; wait_for 20 band_gone
  wait_for 20 active_is "$other"
  echo "the other program keeps the activation"; holds_for 2 active_is "$other"
  spaces=$(presses space)
  returns=$(presses Return)
  xdotool key space Return
  echo "waiting for the keys in the other program"
  wait_for 20 other_got space $((spaces + 1))
  wait_for 20 other_got Return $((returns + 1))
  echo "the countdown stays at its time-up"; holds_for 1 button_is_red "$window"
  echo "closing the window"; wait_for 20 close_main
done

# Long enough for the countdown that Return starts to be stopped by the
# next one before its own time-up, also on a busy machine.
start_countdown 8
echo "waiting for the band"; wait_for 30 band_shown
echo "clicking the band"; click_band
echo "the main window is active"; wait_for 20 active_is "$window"
wait_for 20 eval '! button_is_red "$window"'
holds_for 1 active_is "$window"
xdotool key Return
echo "Return starts a countdown"; wait_for 20 button_is_red "$window"
xdotool key Return
echo "Return stops it"; wait_for 20 eval '! button_is_red "$window"'
echo "closing the window"; wait_for 20 close_main
echo "3 passed, 0 failed"
