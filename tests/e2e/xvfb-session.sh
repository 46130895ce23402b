# Sourced by the scripts that run the real program under Xvfb: a private
# display with a window manager, a scratch folder as the settings home, and
# bounded polling. Nothing depends on the machine's speed. A script may set
# screen_size (1280x800 unless it does) before sourcing this.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
on_timeout() { cat "$work/openbox.log" "$work/log" >&2 2>/dev/null || true; }

start_xvfb "$work" "${screen_size:-}"
openbox >"$work/openbox.log" 2>&1 &
# A window mapped while the window manager is still starting can be left
# unmapped by it: the program starts once openbox manages the screen. On a
# loaded machine, with the sanitized suite in parallel, that can take a while.
wait_for 30 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME"

# The program's visible window of that content size (a width of [0-9]* takes
# any); with a third argument "mapped or not", also one not shown.
window_of_size() {
  local w shown=--onlyvisible
  [ "${3:-}" = "mapped or not" ] && shown=
  for w in $(xdotool search $shown --class zrtimer); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: $1x$2\$" && echo "$w" && return 0
  done
  return 1
}
window_of_height() { window_of_size '[0-9]*' "$@"; }

# The main window is 120 high; the band across the screen at time-up, 200.
main_window() { window_of_height 120; }
band_shown() { band=$(window_of_height 200); }
band_gone() { ! xwininfo -id "$band" 2>/dev/null | grep -q IsViewable; }
# The band takes clicks only after its wait: click until it closes.
click_band() { xdotool mousemove 640 400 click 1; sleep 0.3; band_gone; }
# Ctrl+W on the main window $window, until its program $pid has ended. Keys
# go where the focus is, as a user's would.
close_main() {
  xdotool windowactivate "$window" 2>/dev/null || true
  xdotool key ctrl+w
  sleep 0.2
  ! kill -0 "$pid" 2>/dev/null
}

# The main window's round button shows the red of its Stop face (a countdown
# is on), not the green of its Start face: the pixel above its middle.
button_is_red() {
  local rgb
  rgb=$(import -window "$1" -crop 1x1+300+42 -depth 8 txt:- | tail -1 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2/')
  set -- $rgb
  (($1 > 150 && $2 < 130))
}
