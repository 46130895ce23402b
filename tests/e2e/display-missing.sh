#!/usr/bin/env bash
# Without a display that answers, the program says so in one line, naming
# what it could not open, and ends with status 1 where Qt would abort:
# whichever way the displays are named (DISPLAY, WAYLAND_DISPLAY,
# QT_QPA_PLATFORM, the session's type, Qt's -display and -platform options),
# with none named, or those named gone: a display number no server has, a
# Wayland socket that is not there, or one that a compositor killed left
# behind (a terminal that outlived its session); so too where the platform
# named is one no installed plugin answers to (mistyped). A platform that
# needs no display (offscreen) starts.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xvfb.sh"

# A display number that no server has, on disk or in the abstract namespace,
# from $1 on.
free_display_number() {
  local number=$1
  while [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
  done
  echo "$number"
}
number=$(free_display_number 4242)
other=$(free_display_number $((number + 1)))

work=$(mktemp -d)
started=
trap 'set +e; [ -z "$started" ] || { kill -KILL "$started"; wait "$started"; } 2>/dev/null; rm -rf "$work"' EXIT
runtime="$work/runtime"
mkdir -m 700 "$runtime"

# The socket a compositor killed leaves: there, but no one listens on it.
# Without a weston that starts, the rows that need it are skipped (77 is
# ctest's skip), once the others have passed.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=stale --no-config \
  >"$work/weston.log" 2>&1 &
compositor=$!
for ((i = 0; i < 100; i++)); do
  [ -S "$runtime/stale" ] && break
  sleep 0.1
done
kill -KILL "$compositor" 2>/dev/null || true
wait "$compositor" 2>/dev/null || true

passed=0
skipped=0
# check EXPECTED [NAME=VALUE...] [-- ARGUMENT...]: the program run with only
# those of the variables that name displays, XDG_RUNTIME_DIR the scratch
# one unless given, and those arguments.
check() {
  local expected="zrtimer: $1" status=0
  shift
  local variables=()
  while (($#)) && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  (($#)) && shift
  # A row that names the compositor's socket, where there is none.
  if [[ " ${variables[*]} " == *stale* ]] && ! [ -S "$runtime/stale" ]; then
    skipped=$((skipped + 1))
    return 0
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" "${variables[@]}" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" != 1 ] || [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "${variables[*]} $program $*: status $status, output:" >&2
    cat "$work/out" "$work/err" >&2
    echo "expected, with status 1: $expected" >&2
    exit 1
  fi
  passed=$((passed + 1))
}

# The main window's first frame, seen in Qt's painting log: a platform that
# needs no display shows nothing outside the program.
painted() { grep -q 'Painting and flushing dirty top level QRegion(0,0 [0-9]*x120)' "$work/err"; }
ended() { ! kill -0 "$started" 2>/dev/null; }
painted_or_ended() { painted || ended; }
# starts [NAME=VALUE...] [-- ARGUMENT...]: as check, but the program starts
# instead: its main window is painted, and asked to quit (SIGTERM, as the
# session does), it ends with status 0.
starts() {
  local variables=() shown=no status=0
  while (($#)) && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  (($#)) && shift
  # Emptied here: the previous row's frame is not this one's.
  : >"$work/err"
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS= SDL_AUDIODRIVER=dummy \
    QT_LOGGING_RULES=qt.widgets.painting=true "${variables[@]}" "$program" "$@" >"$work/out" 2>"$work/err" &
  started=$!
  wait_for 20 painted_or_ended || true
  painted && shown=yes
  kill "$started" 2>/dev/null || true
  wait_for 20 ended || kill -KILL "$started" 2>/dev/null || true
  wait "$started" || status=$?
  started=
  if [ "$shown" != yes ] || [ "$status" != 0 ]; then
    echo "${variables[*]} $program $*: shown: $shown, status $status, output:" >&2
    cat "$work/out" "$work/err" >&2
    echo "expected: the window shown, then status 0" >&2
    exit 1
  fi
  passed=$((passed + 1))
}

# No display named, X11 chosen or not.
check "no display to open the window on (set DISPLAY)"
check "no display to open the window on (set DISPLAY)" QT_QPA_PLATFORM=xcb
# An X display that is not there, by DISPLAY or by Qt's -display over it.
check "cannot open display :$number" DISPLAY=:$number
check "cannot open display :$number" DISPLAY=:$number QT_QPA_PLATFORM=xcb
check "cannot open display not-a-display" DISPLAY=not-a-display
check "cannot open display :$number" -- -display :$number
check "cannot open display :$other" DISPLAY=:$number -- --display :$other
# A Wayland display that is not there, or whose compositor is gone, by name
# or by path, with no X display to fall back on.
check "cannot open Wayland display gone" WAYLAND_DISPLAY=gone
check "cannot open Wayland display stale" WAYLAND_DISPLAY=stale
check "cannot open Wayland display $runtime/stale" WAYLAND_DISPLAY="$runtime/stale"
check "cannot open Wayland display gone" WAYLAND_DISPLAY=gone XDG_RUNTIME_DIR=
# Both gone, in the order they are tried: X first, as the program chooses
# where an X display is named, unless the user chose otherwise.
check "cannot open display :$number or Wayland display stale" WAYLAND_DISPLAY=stale DISPLAY=:$number
check "cannot open Wayland display stale or display :$number" WAYLAND_DISPLAY=stale DISPLAY=:$number \
  "QT_QPA_PLATFORM=wayland;xcb"
check "cannot open Wayland display stale" WAYLAND_DISPLAY=stale DISPLAY=:$number QT_QPA_PLATFORM=wayland
check "cannot open display :$number" WAYLAND_DISPLAY=stale DISPLAY=:$number QT_QPA_PLATFORM=xcb
# Wayland chosen, or the session's type, with no Wayland display named: the
# default one.
check "cannot open Wayland display wayland-0" QT_QPA_PLATFORM=wayland
check "cannot open Wayland display wayland-0" XDG_SESSION_TYPE=wayland
# Qt's -platform, over QT_QPA_PLATFORM and the program's choice.
check "cannot open Wayland display wayland-0" DISPLAY=:$number -- -platform wayland
check "cannot open display :$number" WAYLAND_DISPLAY=gone DISPLAY=:$number QT_QPA_PLATFORM=wayland -- --platform xcb
# A platform no installed plugin answers to, named alone or before another,
# by QT_QPA_PLATFORM or -platform. Qt reads a name up to ':' (the plugin's
# arguments follow), passes over empty parts, takes no account of case, and
# keeps spaces.
check "cannot open platform \"bogus\" (no such plugin)" QT_QPA_PLATFORM=bogus
check "cannot open platform \"xcb \" (no such plugin)" DISPLAY=:$number "QT_QPA_PLATFORM=xcb "
check "cannot open platform \"wayland-bogus\" (no such plugin)" WAYLAND_DISPLAY=gone \
  QT_QPA_PLATFORM=wayland-bogus
check "cannot open platform \"bogus\" (no such plugin)" DISPLAY=:$number -- -platform bogus
check "cannot open platform \"bogus\" (no such plugin) or display :$number" DISPLAY=:$number \
  "QT_QPA_PLATFORM=bogus;xcb"
check "cannot open display :$number" DISPLAY=:$number "QT_QPA_PLATFORM=:XCB:arg=1"
check "no platform named in \";\"" DISPLAY=:$number "QT_QPA_PLATFORM=;"
check "no platform named in \"\"" QT_QPA_PLATFORM=offscreen -- -platform ""

# A platform that needs no display, however it is named.
starts QT_QPA_PLATFORM=offscreen
starts QT_QPA_PLATFORM=minimal
starts "QT_QPA_PLATFORM=bogus;offscreen"
starts "QT_QPA_PLATFORM=:OffScreen:arg=1"
starts DISPLAY=:$number QT_QPA_PLATFORM=bogus -- --platform offscreen

if ((skipped > 0)); then
  cat "$work/weston.log" >&2
  echo "$passed passed, 0 failed, $skipped skipped: weston left no socket" >&2
  exit 77
fi
echo "$passed passed, 0 failed"
