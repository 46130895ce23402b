#!/usr/bin/env bash
# The help, news and About windows of the real program under Xvfb, as a user
# opens and closes them: the help and star buttons and the About item of the
# right-click menu open them with their content centred on the screen of the
# size given ($2, 1280x800 unless given), lower only where that keeps their
# title bars on it,
# Ctrl+W closes each, closing the news window brings the main window back,
# and closing the main window takes both with it and ends the program. The
# window manager shows each window's own title, in French and in English, and
# offers no maximising of these fixed-size windows.
set -euo pipefail
program=$1
screen_size=${2:-1280x800}
screen_width=${screen_size%x*}
screen_height=${screen_size#*x}
source "$(dirname "$0")/xvfb-session.sh"

main_window() { main=$(window_of_height 120); }
help_shown() { help=$(window_of_size 620 600); }
news_shown() { news=$(window_of_size 840 600); }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep IsViewable >/dev/null; }
main_active() { is_active "$main"; }
click_main() { wait_for 20 activated "$main"; xdotool mousemove --window "$main" "$1" "$2" click 1; }
# Ctrl stays down until the window has gone: the help window reads the keys
# held when it handles the W, which may be a while after a quick press.
close_by_keys() {
  wait_for 20 activated "$1"
  xdotool keydown ctrl key w
  wait_for 20 gone "$1"
  xdotool keyup ctrl
}
# The content's corner on the screen, less the frame's reach above and left of it.
frame_corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {ax = $NF} /Absolute upper-left Y/ {ay = $NF}
    /Relative upper-left X/ {rx = $NF} /Relative upper-left Y/ {ry = $NF} END {print ax - rx, ay - ry}'
}
# The title bar on the screen: the frame's top inside it, its left end left of
# the screen's right edge.
frame_on_screen() {
  local corner x y
  corner=$(frame_corner "$1") || return 1
  read -r x y <<<"$corner"
  (( x < screen_width && y >= 0 ))
}
# The content's corner on the screen.
content_corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {ax = $NF} /Absolute upper-left Y/ {ay = $NF} END {print ax, ay}'
}
# The content of $2 x $3 centred on the screen, each edge truncated toward
# zero; where its title bar would then be above the screen, lower by just
# enough for the frame's top to be the screen's.
content_centred() {
  local content frame x y fx fy left=$(( (screen_width - $2) / 2 )) top=$(( (screen_height - $3) / 2 ))
  content=$(content_corner "$1") && frame=$(frame_corner "$1") || return 1
  read -r x y <<<"$content"
  read -r fx fy <<<"$frame"
  (( x == left )) || return 1
  if (( top - (y - fy) < 0 )); then (( fy == 0 )); else (( y == top )); fi
}
# Centred across the screen, whatever the frame adds, when the screen is the wider.
centred() {
  local x w
  x=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([-0-9]*\),.*/\1/p')
  w=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  (( w >= screen_width || (x + w / 2 >= screen_width / 2 - 2 && x + w / 2 <= screen_width / 2 + 2) ))
}
titled() { xprop -id "$1" _NET_WM_NAME WM_NAME | grep -c "= \"$2\"\$" | grep -qx 2; }
# One read: a failed one is "not yet", never "no maximising".
not_maximisable() {
  local actions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS) || return 1
  [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MAXIMIZE* ]]
}
placed() { frame_on_screen "$1" && centred "$1"; }

LANG=fr_FR.UTF-8 "$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
wait_for 20 titled "$main" "ZR Timer"
wait_for 20 not_maximisable "$main"

echo "help button"; click_main 324 106; wait_for 20 help_shown
wait_for 20 titled "$help" "Aide"
wait_for 20 placed "$help"
wait_for 20 content_centred "$help" 620 600
wait_for 20 not_maximisable "$help"
echo "Ctrl+W on the help"; close_by_keys "$help"

echo "star button"; click_main 302 12; wait_for 20 news_shown
wait_for 20 titled "$news" "ZR Kairex"
wait_for 20 placed "$news"
wait_for 20 content_centred "$news" 840 600
wait_for 20 not_maximisable "$news"
echo "Ctrl+W on the news"; close_by_keys "$news"
wait_for 20 main_active

echo "About, from the right-click menu's Help menu"
open_about "$main"
wait_for 20 about_shown
wait_for 20 placed "$about"
wait_for 20 content_centred "$about" 520 200
echo "Ctrl+W on the About"; close_by_keys "$about"

echo "both open, then the main window closes"
click_main 324 106; wait_for 20 help_shown
click_main 302 12; wait_for 20 news_shown
close_by_keys "$main"
wait_for 20 bash -c "! kill -0 $pid"

echo "in English"
LANG=en_US.UTF-8 "$program" >"$work/log" 2>&1 &
pid=$!
wait_for 20 main_window
click_main 324 106; wait_for 20 help_shown
wait_for 20 titled "$help" "Help"
wait_for 20 titled "$main" "ZR Timer"
close_by_keys "$main"
wait_for 20 bash -c "! kill -0 $pid"
echo "2 passed, 0 failed"
