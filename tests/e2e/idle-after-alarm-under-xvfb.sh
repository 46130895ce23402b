#!/usr/bin/env bash
# After a countdown has played its alarm and been stopped, the program sleeps
# as soundly as after a fresh start, also where no sound server runs. There
# SDL plays through ALSA, and while SDL's audio is started, ALSA's device
# watcher wakes the program ten times a second, sound card or not. A wake-up
# is a context switch of any of the program's threads, counted over 10 s.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

# No sound server to be found, in a runtime folder of its own: SDL takes its
# own choice, ALSA.
unset SDL_AUDIODRIVER PULSE_SERVER
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# "thread-id switches" for each thread of the program.
switches() {
  local task
  for task in /proc/"$pid"/task/*; do
    awk -v id="${task##*/}" '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print id, n }' \
      "$task/status" 2>/dev/null || true
  done
}
# The wake-ups of all the program's threads over $1 seconds, the threads that
# start meanwhile included.
wakeups_over() {
  local before
  before=$(switches)
  sleep "$1"
  awk 'NR == FNR { was[$1] = $2; next } { n += $2 - was[$1] } END { print n + 0 }' \
    <(echo "$before") <(switches)
}
# The start and the end of a countdown leave work behind them (the first
# frame, the sound files, the band's going), and Qt's pool threads end 30 s
# after their last task, which wakes the main thread: wait, up to 60 s, for
# them to be gone and for a quiet second.
pool_threads_gone() { ! grep -qx 'Thread (pooled)' /proc/"$pid"/task/*/comm; }
settle() {
  wait_for 60 pool_threads_gone
  wait_for 20 eval '(($(wakeups_over 1) == 0))' || true
}

"$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
settle
fresh=$(wakeups_over 10)
echo "a fresh start, idle: $fresh wake-ups in 10 s"
window=$(main_window)
echo "closing the window"; wait_for 20 close_main

countdown_clicked_away
wait_for 20 eval '! button_is_red "$window"'
settle
after=$(wakeups_over 10)
echo "after the alarm, stopped: $after wake-ups in 10 s"
# A wake-up or two may come from the display; SDL's device watcher alone
# makes twenty or more.
if ((after > fresh + 2)); then
  echo "the program wakes more after its alarm than after a fresh start" >&2
  grep . /proc/"$pid"/task/*/comm >&2 || true
  cat "$work/log" >&2
  exit 1
fi
echo "closing the window"; wait_for 20 close_main
echo "1 passed, 0 failed"
