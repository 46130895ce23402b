# Sourced by the scripts that run the real program under Xvfb: a private
# display with a window manager, a scratch folder as the settings home, and
# bounded polling. Nothing depends on the machine's speed. A script may set
# screen_size (1280x800 unless it does) before sourcing this.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
on_timeout() { cat "$work/log" >&2 2>/dev/null || true; }

start_xvfb "$work" "${screen_size:-}"
openbox >/dev/null 2>&1 &
# A window mapped while the window manager is still starting can be left
# unmapped by it: the program starts once openbox manages the screen.
wait_for 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME"

# The program's visible window of that content size (a width of [0-9]* takes any).
window_of_size() {
  local w
  for w in $(xdotool search --onlyvisible --class zrtimer); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: $1x$2\$" && echo "$w" && return 0
  done
  return 1
}
window_of_height() { window_of_size '[0-9]*' "$1"; }
