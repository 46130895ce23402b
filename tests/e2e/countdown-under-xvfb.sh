#!/usr/bin/env bash
# The real program under Xvfb with a window manager, as a user runs it: a
# duration and Start on the command line, the band at time-up, a click that
# stops the countdown, Ctrl+W to close, and the settings found in the file.
# A countdown started with Return rings when its whole duration has gone by.
# Then the time runs out while another program is active: the band stays
# until clicked. Every wait polls with a bound; nothing depends on the
# machine's speed.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"

# The band is made in the countdown's last second, not shown: it shows at the
# end, a second later. A poll can come late by more than that second on a
# busy machine, so the X server's own reports are watched as they come: when
# the band is made, and when the window manager takes it in to show it. The
# band's id and those two moments (microseconds of the clock) go into
# $work/band.
watch_band() {
  rm -f "$work/band"
  stdbuf -oL xev -root -event substructure | {
    band=
    while IFS= read -r line; do
      if [ -z "$band" ] && [[ $line =~ ^\ *parent\ [^\ ]*\ window\ (0x[0-9a-f]+),.*height\ 200$ ]]; then
        band=${BASH_REMATCH[1]} made=${EPOCHREALTIME/./}
      elif [ -n "$band" ] && [[ $line =~ ^\ *event\ [^\ ]*\ window\ $band,\ parent ]]; then
        echo "$band $made ${EPOCHREALTIME/./}" >"$work/band.part"
        mv "$work/band.part" "$work/band"
        exit
      fi
    done
  } &
}

countdown_clicked_away
echo "closing the window"; wait_for 20 close_main

grep -q '<key>LastSecondes</key>' "$settings"
tr -d ' \n' <"$settings" | grep -q '<key>LastSecondes</key><integer>2</integer>'
tr -d ' \n' <"$settings" | grep -q '<key>LastMinutes</key><integer>0</integer>'

# Five seconds started with Return ring five seconds after the key, not four.
# The key's moment is taken before the key is sent and the band's when its
# report is read: a busy machine only lengthens the measure, so 4.5 s is a
# floor that a countdown a second short never reaches and a whole one always
# does.
watch_band
"$program" "[SetHours=0,SetMinutes=0,SetSeconds=5]" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
window=$(main_window)
echo "activating the window"; wait_for 20 activated "$window"
pressed=${EPOCHREALTIME/./}
xdotool key Return
echo "waiting for the band"; wait_for 20 test -s "$work/band"
read -r band _ shown <"$work/band"
rang=$(((shown - pressed) / 1000))
echo "the band showed $rang ms after Return"
((rang >= 4500)) || { echo "a 5-second countdown rang $rang ms after Return" >&2; exit 1; }
echo "clicking the band"; click_band
echo "closing the window"; wait_for 20 close_main

xmessage -geometry 400x100+700+50 "another program" &
wait_for 20 xdotool search --onlyvisible --class xmessage
other=$(xdotool search --onlyvisible --class xmessage | head -1)
other_is_active() {
  xdotool windowactivate "$other"
  sleep 0.2
  [ "$(xdotool getactivewindow)" = "$other" ]
}
# A countdown, long enough for the other program to be active well before the
# end, also in a slow sanitizer build on a busy machine, until its band shows.
countdown_behind_another_program() {
  watch_band
  "$program" "[SetHours=0,SetMinutes=0,SetSeconds=8,Start]" >"$work/log" 2>&1 &
  pid=$!
  echo "waiting for the window"; wait_for 20 main_window
  window=$(main_window)
  echo "activating another program"; wait_for 20 other_is_active
  echo "waiting for the band"; wait_for 20 test -s "$work/band"
  read -r band made shown <"$work/band"
  unshown=$(((shown - made) / 1000))
}
# A band shown when it is made is taken in at once. One taken in soon after
# says nothing when the watch itself came late, as it can on a busy machine:
# then the countdown runs again.
for try in 1 2 3; do
  countdown_behind_another_program
  echo "the band was made $unshown ms before it was shown"
  ((unshown >= 500)) && break
  ((try < 3)) || { echo "the band showed before the end, $try times" >&2; exit 1; }
  echo "too close to tell: once more"
  wait_for 20 band_shown
  click_band
  wait_for 20 close_main
done
echo "waiting for the band"; wait_for 20 band_shown
sleep 2.5 # the band's wait is 1.5 s: it must outlast it unclicked
xwininfo -id "$band" | grep IsViewable >/dev/null || { echo "the band went by itself" >&2; exit 1; }
wait_for 20 button_is_red "$window" || { echo "the countdown did not stay at its time-up" >&2; exit 1; }
echo "clicking the band"; click_band
wait_for 20 button_is_green "$window"
echo "closing the window"; wait_for 20 close_main

# With the dock tile on, the window icon counts down at the sizes task bars
# show, and the application icon is back once the countdown stops.
perl -0pi -e 's{<key>ShowDockIcon</key>\s*<false/>}{<key>ShowDockIcon</key><true/>}' "$settings"
grep -q '<key>ShowDockIcon</key><true/>' "$settings"
"$program" "[SetHours=0,SetMinutes=5,SetSeconds=0,Start]" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window"; wait_for 20 main_window
window=$(main_window)
icon() { xprop -id "$window" _NET_WM_ICON; }
# Read to the end: xprop writes the icons in several pieces, and one written
# after grep -q has found its line and gone ends it with SIGPIPE (pipefail).
has_icon() { icon | grep -F "Icon ($1)" >/dev/null; }
echo "waiting for the tile"; wait_for 20 has_icon "48 x 48"
has_icon "32 x 32"
first=$(icon | md5sum)
echo "waiting for the next second on the tile"; wait_for 10 eval '[ "$(icon | md5sum)" != "$first" ]'
stop_countdown() { xdotool mousemove --window "$window" 300 42 click 1; sleep 0.3; has_icon "64 x 64"; }
echo "stopping the countdown"; wait_for 20 stop_countdown
echo "3 passed, 0 failed"
