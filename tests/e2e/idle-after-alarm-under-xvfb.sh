#!/usr/bin/env bash
# After a countdown has played its alarm and been stopped, the program sleeps
# as soundly as after a fresh start, also where no sound server runs. There
# SDL plays through ALSA, and while SDL's audio is started, ALSA's device
# watcher wakes the program ten times a second, sound card or not. A wake-up
# is a context switch of any of the program's threads; the fresh start and the
# program after its alarm are held to the same bar.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

# No sound server to be found, in a runtime folder of its own: SDL takes its
# own choice, ALSA. ALSA's default device is that of a card no machine has.
unset SDL_AUDIODRIVER PULSE_SERVER AUDIODEV
export XDG_RUNTIME_DIR="$work/runtime" ALSA_CARD=zr-no-such-card
mkdir -m 700 "$XDG_RUNTIME_DIR"

# "thread-id switches name" for each thread of the program, read at once.
switches() {
  cat /proc/"$pid"/task/*/status 2>/dev/null |
    awk '/^Name:/ { name = substr($0, 7) } /^Pid:/ { id = $2 }
         /^voluntary_ctxt_switches/ { n = $2 }
         /^nonvoluntary_ctxt_switches/ { print id, n + $2, name }' || true
}
# "wake-ups name" for each thread that woke between the switches $1 and $2,
# a thread that started meanwhile included; one that ended meanwhile is gone
# for good and counts for nothing.
woken() {
  awk 'NR == FNR { was[$1] = $2; next }
       $2 > was[$1] { n = $2 - was[$1]; $1 = $2 = ""; sub(/^ +/, ""); print n, $0 }' \
    <(echo "$1") <(echo "$2")
}
sum() { awk '{ n += $1 } END { print n + 0 }' <<<"$1"; }

# Quiet: at most two wake-ups over the last five seconds, looked at each
# second; one or two may come from the display or from Qt's own upkeep, where
# SDL's device watcher alone makes fifty. Waits up to $1 seconds for it, and
# fails saying which threads woke. A start's or a countdown's work is over
# within seconds, Qt's within about 30 s: its pool threads end 30 s after
# their last task, and its font cache trims itself every 10 s for a while
# after the band's large text. A thread that ends within the five seconds
# counts for nothing, so pool threads that expire meanwhile hold nothing up.
quiet_window=5
quiet_within() {
  local limit=$1 since=$SECONDS woke count
  local -a taken=("$(switches)")
  while :; do
    sleep 1
    taken+=("$(switches)")
    ((${#taken[@]} > quiet_window)) || continue
    woke=$(woken "${taken[-quiet_window - 1]}" "${taken[-1]}")
    count=$(sum "$woke")
    if ((count <= 2)); then
      echo "quiet after $((SECONDS - since)) s: $count wake-ups in the last $quiet_window s"
      return 0
    fi
    if ((SECONDS - since >= limit)); then
      echo "the program did not go quiet within $limit s; its wake-ups in the last $quiet_window s, by thread:" >&2
      echo "$woke" >&2
      return 1
    fi
  done
}

"$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
echo "a fresh start, idle:"; quiet_within 45
window=$(main_window)
echo "closing the window"; wait_for 20 close_main

# The ALSA device SDL is given (AUDIODEV) and whether it opens. "marked"
# (the program's ~/.asoundrc, in the scratch folder) drops the sound it is
# given, as ALSA's "null" does, and leaves a mark as it opens: SDL's audio is
# started, and stopped again once the device has closed. The null device
# takes the clip at once, so the device's own thread may live for only a
# moment, too short to be seen. SDL's own dummy and disk drivers open too,
# but start no device watcher, and would show nothing. The default device
# never opens, as on a machine without a sound card: SDL's audio is stopped
# again at once.
cat >"$work/.asoundrc" <<EOF
pcm.marked {
  type file
  slave.pcm "null"
  file "|touch '$work/device-opened'; exec cat >/dev/null"
  format "raw"
}
EOF
export HOME=$work
cases=("marked opens" "default fails")
sdl_device_open() { [ -e "$work/device-opened" ]; }
for case in "${cases[@]}"; do
  read -r device outcome <<<"$case"
  export AUDIODEV=$device
  if [ "$outcome" = opens ]; then
    countdown_clicked_away sdl_device_open
  else
    countdown_clicked_away
  fi
  wait_for 20 eval '! button_is_red "$window"'
  echo "after the alarm, stopped, ALSA's $device device, which $outcome:"; quiet_within 45
  echo "closing the window"; wait_for 20 close_main
done
echo "$((${#cases[@]} + 1)) passed, 0 failed"
