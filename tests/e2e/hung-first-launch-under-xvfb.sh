#!/usr/bin/env bash
# A launch with a block, while the running timer hangs, in a private session
# bus: the launch waits its 5 seconds, runs alone with the block, and the
# user ends it by Quit, or it is killed. The hung timer, woken, leaves the
# block alone: it does not start that countdown, its own duration stays as it
# was, and no launch's name stays on the bus. Once the hung timer has ended,
# the launch that ran alone is the running timer: a further launch is handed
# over to it. A quit signal while the launch waits ends it at once, with
# status 0, and the hung timer, woken, leaves its block alone. A launch whose
# bus goes away while it waits runs alone at once. Each timer has a settings
# folder of its own, so that what each saves on quitting is seen apart (in
# one shared folder the timer that quits last writes over the other). Every
# wait polls with a bound; nothing depends on the machine's speed.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "run it in a session bus of its own: dbus-run-session -- $0" >&2
  exit 1
fi

block="[SetHours=0,SetMinutes=7,SetSeconds=0,Start]"

# The visible main window (120 high) of the process $1.
main_window_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1"); do
    xdotool getwindowgeometry "$w" | grep -q 'Geometry: [0-9]*x120$' && echo "$w" && return 0
  done
  return 1
}
# The duration $1 saved in the settings folder $2.
saved_duration() {
  local settings="$2/VemoraSoftware/Timer/Configurations.plist"
  tr -d ' \n' <"$settings" | grep -q "<key>LastMinutes</key><integer>$1</integer>" &&
    tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>0</integer>'
}
# A name that settles who takes a launch ("….Launch_1_42") on the bus.
no_launch_name() {
  local names
  names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames) && ! grep -q 'zrtimer\.Launch_' <<<"$names"
}
# Waits, within a bound, for the process $1 to end, and checks its status $2.
ended_with() {
  local status=0
  wait_for 20 ended "$1"
  wait "$1" || status=$?
  if [ "$status" != "$2" ]; then
    echo "process $1 ended with status $status, not $2" >&2
    exit 1
  fi
}

# Starts the first timer with 3 minutes and its settings in $1, and stops it
# once its window shows; sets first and window.
start_hung_first() {
  XDG_CONFIG_HOME=$1 "$program" "[SetHours=0,SetMinutes=3,SetSeconds=0]" >>"$work/first.log" 2>&1 &
  first=$!
  wait_for 60 eval 'window=$(main_window_of "$first") && button_is_green "$window"'
  kill -STOP "$first"
}
# Starts a later launch with the block and its settings in $1; sets later.
launch_later() {
  XDG_CONFIG_HOME=$1 "$program" "$block" >>"$work/later.log" 2>&1 &
  later=$!
}
# Waits until the later launch runs alone with the block: its 5 seconds, or
# fewer, then a start as long as the first's on a loaded machine. Should it
# not come, where each timer stands is printed with the logs.
later_runs_alone() {
  if ! wait_for "$1" eval 'later_window=$(main_window_of "$later") && button_is_red "$later_window"'; then
    ps -o pid,stat,etime,wchan:32,args -p "$first,$later" >&2 || true
    return 1
  fi
}
# The woken timer $first has not started the block's countdown; ended, it has
# kept its own duration in its settings folder $1.
first_kept_its_own() {
  wait_for 20 button_is_green "$window"
  kill -TERM "$first"
  ended_with "$first" 0
  saved_duration 3 "$1" || { echo "the woken timer took the block's duration" >&2; exit 1; }
}
# Watches, on the bus at address $1, the calls of the running timer's
# interface, into the log $2; sets monitor once the watch has begun.
watch_launch_calls() {
  dbus-monitor --address "$1" "type='method_call',interface='org.freedesktop.Application'" >"$2" 2>&1 &
  monitor=$!
  wait_for 20 grep -q 'member=NameLost' "$2"
}
launch_call_seen() { grep -q 'member=ActivateAction' "$1"; }

passed=0
for end in quit kill; do
  echo "the later launch is ended by $end"
  first_settings=$work/first-$end later_settings=$work/later-$end
  start_hung_first "$first_settings"
  launch_later "$later_settings"
  echo "the later launch waits, then runs alone with the block"
  later_runs_alone 60
  if [ "$end" = quit ]; then
    wait_for 20 quit_by_key "$later_window" "$later"
    ended_with "$later" 0
    saved_duration 7 "$later_settings" || { echo "the later launch did not run its block" >&2; exit 1; }
  else
    kill -KILL "$later"
    ended_with "$later" 137
  fi

  kill -CONT "$first"
  # The woken timer answers this launch after the call it found on waking.
  timeout 20 "$program" >>"$work/log" 2>&1 || { echo "a plain launch was not handed over" >&2; exit 1; }
  echo "no launch name stays on the bus"
  wait_for 20 no_launch_name
  echo "the woken timer has not started the block's countdown"
  first_kept_its_own "$first_settings"
  passed=$((passed + 1))
done

echo "the hung timer ends: the launch that ran alone takes the next launch"
start_hung_first "$work/first-ends"
launch_later "$work/later-stays"
later_runs_alone 60
kill -KILL "$first"
ended_with "$first" 137
timeout 20 env XDG_CONFIG_HOME="$work/next" "$program" "[SetHours=0,SetMinutes=9,SetSeconds=0,Start]" >>"$work/log" 2>&1 ||
  { echo "the next launch was not handed over to the timer that ran alone" >&2; exit 1; }
wait_for 20 quit_by_key "$later_window" "$later"
ended_with "$later" 0
saved_duration 9 "$work/later-stays" || { echo "the timer that ran alone did not apply the next launch" >&2; exit 1; }
passed=$((passed + 1))

echo "SIGTERM while the later launch waits ends it at once"
watch_launch_calls "$DBUS_SESSION_BUS_ADDRESS" "$work/calls.log"
start_hung_first "$work/first-term"
launch_later "$work/later-term"
wait_for 20 launch_call_seen "$work/calls.log"
kill -TERM "$later"
wait_for 1 ended "$later"
ended_with "$later" 0
if [ -e "$work/later-term/VemoraSoftware/Timer/Configurations.plist" ]; then
  echo "the launch ended by SIGTERM ran alone and saved its settings" >&2
  exit 1
fi
kill -CONT "$first"
timeout 20 "$program" >>"$work/log" 2>&1 || { echo "a plain launch was not handed over" >&2; exit 1; }
wait_for 20 no_launch_name
first_kept_its_own "$work/first-term"
kill "$monitor"
passed=$((passed + 1))

echo "the session bus goes while the later launch waits: it runs alone at once"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" 2>>"$work/bus.log" &
bus=$!
wait_for 20 test -s "$work/bus-address"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus-address")
watch_launch_calls "$DBUS_SESSION_BUS_ADDRESS" "$work/private-calls.log"
start_hung_first "$work/first-busless"
launch_later "$work/later-busless"
wait_for 20 launch_call_seen "$work/private-calls.log"
kill -KILL "$bus"
bus_ended=$(date +%s%N)
# Its start is over, only the window is left: shown within its 5-second
# wait, not at the wait's end (nor never, as when the launch waited for ever).
later_runs_alone 20
shown_after=$((($(date +%s%N) - bus_ended) / 1000000))
echo "its window shows $shown_after ms after the bus's end"
if ((shown_after >= 4500)); then
  echo "the launch waited on the bus that had gone" >&2
  exit 1
fi
kill -CONT "$first"
wait_for 20 quit_by_key "$later_window" "$later"
ended_with "$later" 0
saved_duration 7 "$work/later-busless" || { echo "the later launch did not run its block" >&2; exit 1; }
first_kept_its_own "$work/first-busless"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
