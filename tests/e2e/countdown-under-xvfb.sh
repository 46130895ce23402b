#!/usr/bin/env bash
# The real program under Xvfb with a window manager, as a user runs it: a
# duration and Start on the command line, the band at time-up, a click that
# stops the countdown, Ctrl+W to close, and the settings found in the file.
# Every wait polls with a bound; nothing depends on the machine's speed.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

"$program" "[SetMinutes=0,SetSeconds=2,Start]" >"$work/log" 2>&1 &
pid=$!

# The band is the program's window 200 high; the main window is 120 high.
main_window() { window_of_height 120; }
band_shown() { band=$(window_of_height 200); }
band_gone() { ! xwininfo -id "$band" 2>/dev/null | grep -q IsViewable; }

echo "waiting for the window"; wait_for 20 main_window
echo "waiting for the band"; wait_for 20 band_shown
# The band takes clicks only after its wait: click until it closes.
click_band() { xdotool mousemove 640 400 click 1; sleep 0.3; band_gone; }
echo "clicking the band"; wait_for 20 click_band

window=$(main_window)
# Keys go where the focus is, as a user's would.
close_main() {
  xdotool windowactivate "$window" 2>/dev/null || true
  xdotool key ctrl+w
  sleep 0.2
  ! kill -0 "$pid" 2>/dev/null
}
echo "closing the window"; wait_for 20 close_main

settings="$XDG_CONFIG_HOME/VemoraSoftware/Timer/Configurations.plist"
grep -q '<key>LastSecondes</key>' "$settings"
tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>2</integer>'
tr -d ' \n' <"$settings" | grep -q '<key>LastMinutes</key><integer>0</integer>'
echo "1 passed, 0 failed"
