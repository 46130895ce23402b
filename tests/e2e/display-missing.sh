#!/usr/bin/env bash
# Without a display to open the window on, the program says so in one line,
# naming the display it could not open, and ends with status 1: no display
# named, or one named that is not there (a session gone), with X11 chosen or
# no Wayland to fall back on.
set -euo pipefail
program=$1

# A display number that no server has, on disk or in the abstract namespace.
number=4242
while [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
  number=$((number + 1))
done

passed=0
check() {
  local display=$1 platform=$2 expected=$3 status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} \
    ${platform:+QT_QPA_PLATFORM=$platform} "$program" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" != 1 ] || [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "display '$display', platform '$platform': status $status, output:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
  fi
  passed=$((passed + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check "" "" "zrtimer: no display to open the window on (set DISPLAY)"
check "" xcb "zrtimer: no display to open the window on (set DISPLAY)"
check ":$number" "" "zrtimer: cannot open display :$number"
check ":$number" xcb "zrtimer: cannot open display :$number"
check "not-a-display" "" "zrtimer: cannot open display not-a-display"
echo "$passed passed, 0 failed"
