#!/usr/bin/env bash
# A launch while the timer already runs in the session, in a private session
# bus: the running window comes forward (restored when minimised, raised,
# active) and takes the launch's command line, and the later process ends at
# once with status 0, leaving one timer. Of two launches at the same instant
# one runs. Without a bus every launch runs alone. A launch ends its
# launcher's startup sequence, asks for the activation at the time its startup
# id carries, and brings the timer from another virtual desktop; so does
# time-up. Neither takes a timer set on all desktops off them. The launcher's
# busy cursor goes whatever the id's length, a space in it too; each launch's
# time is asked once, and no launch or time-up asks at a time no launch
# carried. A startup id no launcher makes is left out, and the launch is
# handed over without it. A launch that gave up waiting on a hung timer runs
# alone, and the hung one never takes its block. Every wait polls with a
# bound; nothing depends on the machine's speed. $2 is the listener that
# prints the startup notification messages and the activation requests sent
# to the root window.
set -euo pipefail
program=$1
listener=$2
source "$(dirname "$0")/xvfb-session.sh"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "run it in a session bus of its own: dbus-run-session -- $0" >&2
  exit 1
fi
# Only the launches that say so come from a launcher.
unset DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

# Every visible main window of the program (120 high).
main_windows() {
  local w
  for w in $(xdotool search --onlyvisible --class zrtimer); do
    if xdotool getwindowgeometry "$w" | grep -q 'Geometry: [0-9]*x120$'; then echo "$w"; fi
  done
}
one_main_window() { [ "$(main_windows | wc -l)" = 1 ]; }
# A later launch must end by itself with status 0; one that ran alone
# instead would still be running when the bound is over.
launch_again() {
  local status=0
  timeout 20 "$program" "$@" >>"$work/log" 2>&1 || status=$?
  if [ "$status" != 0 ]; then
    echo "the later launch ended with status $status" >&2
    exit 1
  fi
}
# The window manager's stacking order names the window last.
on_top() { xprop -root _NET_CLIENT_LIST_STACKING | grep -q "$(printf '0x%x' "$1")\$"; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
forward() { ! minimised "$1" && is_active "$1" && on_top "$1"; }

"$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 60 one_main_window
window=$(main_windows)

xmessage -geometry 400x300+100+50 "another program" &
wait_for 20 xdotool search --onlyvisible --class xmessage
other=$(xdotool search --onlyvisible --class xmessage | head -1)
other_in_front() { xdotool windowactivate "$other"; sleep 0.2; is_active "$other" && on_top "$other"; }
echo "another program in front"; wait_for 20 other_in_front

echo "a plain launch brings the timer forward"
launch_again
wait_for 20 forward "$window"
one_main_window

echo "a plain launch restores it when minimised"
xdotool windowminimize "$window"
wait_for 20 minimised "$window"
launch_again
wait_for 20 forward "$window"
one_main_window

echo "a launch with a block starts the countdown in the running timer"
wait_for 20 button_is_green "$window" || { echo "counting before the block" >&2; exit 1; }
launch_again "[SetHours=0,SetMinutes=0,SetSeconds=30,Start]"
wait_for 20 button_is_red "$window"
one_main_window
kill -0 "$pid"

echo "a launch with a startup id no launcher makes is handed over without it"
printf -v long_id '%2000s' ''
DESKTOP_STARTUP_ID=${long_id// /x} launch_again "[SetHours=0,SetMinutes=0,SetSeconds=35,Start]"
one_main_window

echo "without a session bus a launch runs alone, as before"
env -u DBUS_SESSION_BUS_ADDRESS "$program" >>"$work/log" 2>&1 &
alone=$!
wait_for 20 eval '[ "$(main_windows | wc -l)" = 2 ]'
kill "$alone"
wait "$alone" || true
wait_for 20 one_main_window

echo "closing the timer keeps the block's duration"
wait_for 20 close_main
tr -d ' \n' <"$settings" | grep -q '<key>LastMinutes</key><integer>0</integer>'
tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>35</integer>'

echo "two launches at the same instant: one runs, the other hands over"
"$program" >>"$work/log" 2>&1 &
first=$!
"$program" "[SetHours=0,SetMinutes=0,SetSeconds=40,Start]" >>"$work/log" 2>&1 &
second=$!
# Whichever runs, the block starts its countdown.
wait_for 20 eval 'window=$(main_windows) && [ -n "$window" ] && button_is_red "$window"'
wait_for 20 eval 'ended "$first" || ended "$second"'
if ended "$first"; then wait "$first"; pid=$second; else wait "$second"; pid=$first; fi
kill -0 "$pid"
one_main_window
wait_for 20 close_main

echo "a launch with a startup id brings the timer minimised on another desktop"
"$listener" >"$work/listener.log" 2>&1 &
wait_for 20 grep -qx listening "$work/listener.log"
"$program" >>"$work/log" 2>&1 &
pid=$!
wait_for 20 one_main_window
window=$(main_windows)
desktop_of() { xdotool get_desktop_for_window "$1" 2>/dev/null; }
current_desktop_is() { [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ]; }
here() { current_desktop_is "$(desktop_of "$1")"; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
xdotool set_num_desktops 4
wait_for 20 eval '[ "$(xdotool get_num_desktops)" = 4 ] && [ "$(desktop_of "$window")" = 0 ]'
xdotool windowminimize "$window"
wait_for 20 minimised "$window"
xdotool set_desktop 1
wait_for 20 current_desktop_is 1
# The time of the user's action for the next launch from a launcher, in
# "time": each later than the one before, so that each request is told from
# the others. "times" keeps them all.
times=()
next_time() {
  time=$(($(date +%s) + ${#times[@]} + 1))
  times+=("$time")
}
# The message that ends the startup sequence of id $1, as the listener reads
# it: a value with a space is quoted.
removal_of() {
  if [[ $1 == *" "* ]]; then echo "remove: ID=\"$1\""; else echo "remove: ID=$1"; fi
}
# The id $1$2, with "-" added after $1 until its message fills whole 20-byte
# pieces: its ending zero byte then goes in a piece of its own.
in_whole_pieces() {
  local padding=
  while (($(removal_of "$1$padding$2" | wc -c) % 20 != 1)); do
    padding+=-
  done
  echo "$1$padding$2"
}
# A later launch from a launcher, with startup id $1: it ends the launcher's
# startup sequence, and the timer asks the window manager for the activation
# at the time the id carries, if any. Once the listener has the request, the
# window manager has been sent all the timer asked before it.
launch_from_launcher() {
  local startup_id=$1
  shift
  DESKTOP_STARTUP_ID=$startup_id launch_again "$@"
  if ! wait_for 20 grep -qxF "$(removal_of "$startup_id")" "$work/listener.log"; then
    echo "the timer did not end the startup sequence of $startup_id" >&2
    exit 1
  fi
  [[ $startup_id =~ _TIME([0-9]+)$ ]] || return 0
  if ! wait_for 20 grep -qxF "_NET_ACTIVE_WINDOW window=$window source=1 time=${BASH_REMATCH[1]}" \
    "$work/listener.log"; then
    echo "the timer did not ask for the activation at the time of $startup_id" >&2
    exit 1
  fi
}
next_time
launch_from_launcher "launcher-$$-e2e_TIME$time"
wait_for 20 eval 'here "$window" && viewable "$window" && forward "$window"'
one_main_window

echo "an unknown action gets an error"
if gdbus call --session --dest com.vemorasoftware.zrtimer --object-path /com/vemorasoftware/zrtimer \
  --method org.freedesktop.Application.ActivateAction quit '[]' '{}' >"$work/gdbus" 2>&1; then
  echo "an unknown action was answered as done" >&2
  exit 1
fi
grep -q org.freedesktop.DBus.Error.InvalidArgs "$work/gdbus" || { cat "$work/gdbus" >&2; exit 1; }

echo "a timer on all desktops stays on them at a later launch and at time-up"
on_all_desktops() { [ "$(desktop_of "$1")" = -1 ]; }
# The other program's window goes between two desktops the user is not on:
# once the window manager has moved it, it has handled every request sent
# before.
window_manager_caught_up() {
  local to=0
  [ "$(desktop_of "$other")" = 0 ] && to=1
  xdotool set_desktop_for_window "$other" "$to"
  wait_for 20 eval '[ "$(desktop_of "$other")" = '"$to"' ]'
}
xdotool set_desktop_for_window "$window" -1
wait_for 20 on_all_desktops "$window"
xdotool set_desktop 3
wait_for 20 eval 'current_desktop_is 3 && viewable "$window"'
next_time
launch_from_launcher "launcher-$$-e2e_TIME$time" "[SetHours=0,SetMinutes=0,SetSeconds=2,Start]"
window_manager_caught_up
on_all_desktops "$window" || { echo "the launch took the timer off all desktops" >&2; exit 1; }
wait_for 20 band_shown
window_manager_caught_up
on_all_desktops "$window" || { echo "time-up took the timer off all desktops" >&2; exit 1; }
click_band
# Back on one desktop for what follows.
xdotool set_desktop_for_window "$window" 3
wait_for 20 eval '[ "$(desktop_of "$window")" = 3 ]'

echo "time-up brings the main window to the user's desktop"
launch_again "[SetHours=0,SetMinutes=0,SetSeconds=8,Start]"
wait_for 20 button_is_red "$window"
xdotool set_desktop 2
wait_for 20 eval 'current_desktop_is 2 && ! viewable "$window"'
wait_for 30 band_shown
wait_for 20 eval 'here "$window" && viewable "$window" && ! minimised "$window"'
click_band

echo "the launcher's busy cursor goes whatever the startup id's length, and with a space in it"
next_time
launch_from_launcher "$(in_whole_pieces "launcher-$$" "_TIME$time")"
next_time
launch_from_launcher "$(in_whole_pieces "launcher-$$-e2e-some-twenty-bytes-more" "_TIME$time")"
next_time
launch_from_launcher "launcher $$ e2e_TIME$time"
next_time
launch_from_launcher "$(in_whole_pieces "launcher $$ e2e" "_TIME$time")"
launch_from_launcher "launcher-$$-e2e-without-a-time"

echo "each launch's time asked once, none at a time no launch carried"
# Once the last launch's request is in, so are all the timer asked before,
# the time-ups' and the untimed launches' included.
next_time
launch_from_launcher "launcher-$$-e2e_TIME$time"
for time in "${times[@]}"; do
  asked=$(grep -c "^_NET_ACTIVE_WINDOW .* source=1 time=$time\$" "$work/listener.log" || true)
  if [ "$asked" != 1 ]; then
    echo "the activation at time $time was asked $asked times" >&2
    exit 1
  fi
done
if grep "^_NET_ACTIVE_WINDOW .* source=1 time=0\$" "$work/listener.log" >&2; then
  echo "the timer asked for the activation at time 0" >&2
  exit 1
fi

echo "a launch that gives up on a hung timer runs alone; the hung one never takes its block"
kill -STOP "$pid"
"$program" "[SetHours=0,SetMinutes=0,SetSeconds=50,Start]" >>"$work/log" 2>&1 &
alone=$!
other_window() { main_windows | grep -vx "$window"; }
wait_for 30 eval 'alone_window=$(other_window) && button_is_red "$alone_window"'
kill -CONT "$pid"
# The hung timer answers this launch after the call it found on waking.
launch_again
# Ended by a signal, which saves as Quit does: a Ctrl+W could reach the other
# timer's window while the activation moves.
kill -TERM "$pid"
wait_for 20 eval '! kill -0 "$pid"'
if ! tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>8</integer>'; then
  echo "the hung timer took the block of the launch that ran alone" >&2
  exit 1
fi
kill -0 "$alone"
echo "14 passed, 0 failed"
