#!/usr/bin/env bash
# The end of a session (SIGTERM), Ctrl+C in a terminal (SIGINT) and a closed
# terminal (SIGHUP) end the real program as its Quit does: the windows close,
# the main window's close saves the settings, and the status is 0. So too
# while the modal About window is open, and when more quit signals follow
# while the quit runs (a session manager that repeats its request, Ctrl+C
# pressed twice). During start-up, before the window is open, there is
# nothing to save: the signal ends the program at once, with status 0, even
# while it waits for a display that does not answer. A signal that whoever
# started the program ignores (nohup ignores SIGHUP) leaves it running.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

block="[SetHours=0,SetMinutes=5,SetSeconds=17]"

# Starts the program with env's options for its signals; sets pid. A script's
# background job would otherwise start with SIGINT ignored.
start() {
  rm -f "$settings"
  env --default-signal=INT,TERM,HUP "$@" "$program" "$block" >"$work/log" 2>&1 &
  pid=$!
}

# The program has begun to connect to the display: it holds a socket, and it
# opens none before. With the server stopped, the connection waits there.
connecting() {
  [ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$program")" ] || return 1
  [[ "$(ls -l "/proc/$pid/fd")" == *socket:* ]]
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# Sends signal $1 every 2 ms until the program has ended (within a bound: the
# wait that follows says if it has not). The wait is a read that nothing
# answers, in the shell itself: a sleep process would take as long again to
# start.
send_until_ended() {
  local i never
  mkfifo "$work/never"
  exec {never}<>"$work/never"
  for ((i = 0; i < 10000; i++)); do
    kill -s "$1" "$pid" 2>/dev/null || break
    read -r -t 0.002 -u "$never" || true
  done
  exec {never}<&-
  rm "$work/never"
}

ended_well_with_settings() {
  wait_for 20 ended
  local status=0
  wait "$pid" || status=$?
  if [ "$status" != 0 ]; then
    echo "the program ended with status $status" >&2
    cat "$work/log" >&2
    exit 1
  fi
  if ! tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>17</integer>'; then
    echo "the settings were not saved" >&2
    cat "$settings" "$work/log" >&2 2>/dev/null || true
    exit 1
  fi
}

passed=0
for signal in TERM INT HUP; do
  echo "SIG$signal with the window open"
  start
  wait_for 20 main_window
  kill -s "$signal" "$pid"
  ended_well_with_settings
  passed=$((passed + 1))
done

for again in TERM HUP; do
  echo "SIGTERM, then SIG$again every 2 ms until the program has ended"
  start
  wait_for 20 main_window
  kill -s TERM "$pid"
  send_until_ended "$again"
  ended_well_with_settings
  passed=$((passed + 1))
done

echo "SIGTERM while the About window is open"
start
wait_for 20 main_window
window=$(main_window)
open_about "$window"
kill -s TERM "$pid"
ended_well_with_settings
passed=$((passed + 1))

for signal in TERM INT; do
  echo "SIG$signal while the program waits for a display that does not answer"
  kill -s STOP "$xvfb"
  start
  wait_for 20 connecting
  kill -s "$signal" "$pid"
  # The display stays stopped: the start could not go on meanwhile.
  wait_for 1 ended
  status=0
  wait "$pid" || status=$?
  kill -s CONT "$xvfb"
  if [ "$status" != 0 ] || [ -e "$settings" ]; then
    echo "the program ended with status $status$([ -e "$settings" ] && echo ', its settings saved')" >&2
    cat "$work/log" >&2
    exit 1
  fi
  passed=$((passed + 1))
done

echo "SIGHUP ignored from the start"
start --ignore-signal=HUP
wait_for 20 main_window
window=$(main_window)
kill -s HUP "$pid"
sleep 1 # a quit takes a few milliseconds
if ended; then
  echo "an ignored SIGHUP ended the program" >&2
  exit 1
fi
echo "closing the window"; wait_for 20 close_main
ended_well_with_settings
passed=$((passed + 1))

echo "$passed passed, 0 failed"
