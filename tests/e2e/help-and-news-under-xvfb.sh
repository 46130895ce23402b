#!/usr/bin/env bash
# The help and news windows of the real program under Xvfb, as a user opens
# and closes them: the help and star buttons open them centred on the screen,
# Ctrl+W closes each, closing the news window brings the main window back,
# and closing the main window takes both with it and ends the program.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

"$program" >"$work/log" 2>&1 &
pid=$!

main_window() { main=$(window_of_height 120); }
help_shown() { help=$(window_of_size 620 600); }
news_shown() { news=$(window_of_size 840 600); }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
main_active() { [ "$(xdotool getactivewindow)" = "$main" ]; }
click_main() { xdotool windowactivate --sync "$main"; xdotool mousemove --window "$main" "$1" "$2" click 1; }
# Ctrl stays down until the window has gone: the help window reads the keys
# held when it handles the W, which may be a while after a quick press.
close_by_keys() {
  xdotool windowactivate --sync "$1"
  xdotool keydown ctrl key w
  wait_for 20 gone "$1"
  xdotool keyup ctrl
}
# Centred across the 1280-pixel screen, whatever the frame adds.
centred() {
  local x w
  x=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([-0-9]*\),.*/\1/p')
  w=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  (( x + w / 2 >= 638 && x + w / 2 <= 642 ))
}

echo "waiting for the window"; wait_for 20 main_window

echo "help button"; click_main 324 106; wait_for 20 help_shown
xdotool getwindowname "$help" | grep -q '^Aide'
centred "$help"
echo "Ctrl+W on the help"; close_by_keys "$help"

echo "star button"; click_main 302 12; wait_for 20 news_shown
xdotool getwindowname "$news" | grep -q '^ZR Kairex'
centred "$news"
echo "Ctrl+W on the news"; close_by_keys "$news"
wait_for 20 main_active

echo "both open, then the main window closes"
click_main 324 106; wait_for 20 help_shown
click_main 302 12; wait_for 20 news_shown
close_by_keys "$main"
wait_for 20 bash -c "! kill -0 $pid"
echo "1 passed, 0 failed"
