#!/usr/bin/env bash
# Behind the modal About window the real program's main window does not act:
# the About window shows the main window's menus, yet their shortcuts typed
# there (Ctrl+S for the seconds, Ctrl+L for the lock, Ctrl+? for the help)
# leave the main window as it was and open no help; Ctrl+Q still quits, with
# the settings saved and status 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

help_shown() { window_of_size 620 600; }
# Fails as soon as the command succeeds within $1 seconds: what must not
# happen after the keys has had the time it would take.
never_within() {
  local limit=$1 i; shift
  for ((i = 0; i < limit * 10; i++)); do
    if "$@" >/dev/null 2>&1; then
      echo "it happened: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}
# The saved settings hold the key $1 with the value $2 (true or false).
saved() { tr -d ' \n' <"$settings" | grep -q "<key>$1</key><$2/>"; }

"$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
window=$(main_window)
open_about "$window"
wait_for 20 activated "$about"

echo "Ctrl+S, Ctrl+L and Ctrl+? on the About window"
xdotool key ctrl+s ctrl+l ctrl+question
never_within 2 help_shown

echo "Ctrl+Q on the About window"
xdotool key ctrl+q
wait_for 20 ended "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" != 0 ]; then
  echo "the program ended with status $status" >&2
  exit 1
fi
# Written as the program quit, after it had handled the keys before Ctrl+Q.
if ! saved ShowSeconds true || ! saved IsFloatingWindow false; then
  echo "the main window acted behind the About window; the settings saved:" >&2
  cat "$settings" >&2 2>/dev/null || true
  exit 1
fi
echo "1 passed, 0 failed"
