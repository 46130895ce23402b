# Sourced by the scripts that run the real program under Xvfb: a private
# display with a window manager, a scratch folder as the settings home, and
# bounded polling. Nothing depends on the machine's speed. A script may set
# screen_size (1280x800 unless it does) before sourcing this.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

work=$(mktemp -d)
# Every program the script starts, and whatever those start, has this mark:
# none is left once the script has ended.
run_mark="ZR_E2E_RUN=$work"
export "$run_mark"
# Every log the run has: the X server's, the window manager's, the program's
# ("log") and any other a script writes into the scratch folder.
print_logs() {
  local f
  for f in "$work"/*.log "$work/log"; do
    [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
  done
  return 0
}
# Ends the processes $@ and waits, within a bound, until they have: the
# program saves its settings into the scratch folder as it quits on SIGTERM.
# Fails, naming it, when one is still there after its quit.
end_jobs() { end_processes "$@"; }
# At the end, passed or failed, the programs and helpers still running quit,
# and so does anything else of the script's: a process of a pipeline whose
# shell has gone, a process a program started. One still there after its
# quit fails the script. On failure the logs are printed and the scratch
# folder is kept to look into (77 is a skip: the Wayland session's compositor
# is missing).
finish() {
  local status=$?
  set +e
  if ! end_jobs $(jobs -p) $(processes_marked "$run_mark") && ((status == 0)); then
    status=1
  fi
  if ((status == 0 || status == 77)); then
    rm -rf "$work"
  else
    print_logs
    echo "failed with status $status; the scratch folder is kept: $work" >&2
  fi
  exit "$status"
}
trap finish EXIT
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2' ERR

start_xvfb "$work" "${screen_size:-}"
openbox --debug-focus >"$work/openbox.log" 2>&1 &
wm=$!
# A window mapped while the window manager is still starting can be left
# unmapped by it: the program starts once openbox manages the screen. On a
# loaded machine, with the sanitized suite in parallel, that can take a while.
wm_manages() { kill -0 "$wm" && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
wait_for 60 wm_manages

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/VemoraSoftware/Timer/Configurations.plist"

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Asks the window manager to activate window $1, until it is: a bounded
# poll, where windowactivate --sync would wait for ever.
activated() { xdotool windowactivate "$1"; sleep 0.2; is_active "$1"; }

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
# Read to the end (no grep -q): a writer cut off by a closed pipe fails the
# pipeline (pipefail), and "not viewable" would be read from that.
band_gone() { ! xwininfo -id "$band" 2>/dev/null | grep IsViewable >/dev/null; }
# Clicks the band away, within 20 s. The band takes a click only after its
# 1.5 s wait, and closes 200 ms after the click it takes, later on a busy
# machine. A click while it closes lands where it was: on the desktop, where
# openbox takes the activation from every window. So the first click comes
# once the wait is surely over (each caller has seen the band shown), and
# another only when the band is still there 5 s after the last.
click_band() {
  local click
  sleep 1.6
  for ((click = 1; click <= 4; click++)); do
    xdotool mousemove 640 400 click 1
    wait_for 5 band_gone 2>/dev/null && return 0
  done
  echo "the band was still there 5 s after each of 4 clicks" >&2
  return 1
}
# Ctrl+W on the main window $window, until its program $pid has ended. Keys
# go where the focus is, as a user's would.
close_main() {
  xdotool windowactivate "$window" 2>/dev/null || true
  xdotool key ctrl+w
  sleep 0.2
  ! kill -0 "$pid" 2>/dev/null
}

# The process $1 has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }
# Ctrl+Q, typed only while the window $1 is the active one, until its
# process $2 has ended: keys typed elsewhere would reach another window, or
# wait in a hung timer until it wakes.
quit_by_key() {
  xdotool windowactivate "$1" 2>/dev/null || true
  sleep 0.2
  is_active "$1" && xdotool key ctrl+q
  sleep 0.2
  ended "$2"
}

# The colour of the pixel above the main window $1's round button's middle,
# as "red green blue". Fails while the window cannot be read: not shown yet,
# or just restored ("Resource temporarily unavailable").
button_rgb() {
  import -window "$1" -crop 1x1+300+42 -depth 8 txt:- 2>/dev/null |
    sed -nE 's/^0,0: *\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' | grep .
}
# The round button shows the red of its Stop face (a countdown is on), or the
# green of its Start face. Each fails when the window cannot be read: poll it
# with wait_for.
button_is_red() {
  local r g b
  read -r r g b < <(button_rgb "$1") || return 1
  ((r > 150 && g < 130))
}
button_is_green() {
  local r g b
  read -r r g b < <(button_rgb "$1") || return 1
  ((g > 150 && r < 130))
}

# Runs $program with a 2-second countdown and clicks its band away at
# time-up; sets pid and window. A command given is waited for first, from the
# start on, while the countdown runs.
countdown_clicked_away() {
  "$program" "[SetMinutes=0,SetSeconds=2,Start]" >"$work/log" 2>&1 &
  pid=$!
  if (($# > 0)); then echo "waiting for: $*"; wait_for 20 "$@"; fi
  echo "waiting for the window"; wait_for 20 main_window
  echo "waiting for the band"; wait_for 20 band_shown
  echo "clicking the band"; click_band
  window=$(main_window)
}

# The program's shown windows, one a line.
shown_windows() { xdotool search --onlyvisible --class zrtimer; }
# Sets popup to a shown window of the program that is not among $1 (a list).
popup_shown() { popup=$(comm -13 <(sort <<<"$1") <(shown_windows | sort) | head -1) && [ -n "$popup" ]; }
# Clicks window $1 at the fractions $2 and $3 of its width and height.
click_within() {
  local geometry x y w h
  geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}') || return 1
  read -r x y w h <<<"$geometry"
  xdotool mousemove "$(awk -v x="$x" -v w="$w" -v f="$2" 'BEGIN {print int(x + w * f)}')" \
    "$(awk -v y="$y" -v h="$h" -v f="$3" 'BEGIN {print int(y + h * f)}')" click 1
}
about_shown() { about=$(window_of_size 520 200); }
# Chooses an item of the Help menu from the right-click menu of window $1,
# clicked on its background above the pickers, where no tooltip rises to pass
# for the menu. Help is the menu's second and last item; the item is clicked
# at the fraction $2 of the Help menu's height: About, the first of its four,
# at 0.125, the web site, the second, at 0.375 (the separator before the
# fourth is thin). By the mouse: keys typed before a menu has taken the
# keyboard would reach the window under it.
choose_help_item() {
  local shown
  shown=$(shown_windows)
  xdotool mousemove --window "$1" 150 12 click 3
  wait_for 20 popup_shown "$shown" || return 1
  click_within "$popup" 0.5 0.75
  shown=$(printf '%s\n%s\n' "$shown" "$popup")
  wait_for 20 popup_shown "$shown" || return 1
  click_within "$popup" 0.5 "$2"
}
# Opens the About window from the right-click menu of window $1. On failure
# the screen is kept in the scratch folder.
open_about() {
  choose_help_item "$1" 0.125 && wait_for 20 about_shown && return 0
  import -window root "$work/about-not-opened.png" 2>/dev/null
  echo "the About window did not open from the menu; the screen: $work/about-not-opened.png" >&2
  return 1
}
