# Sourced by the scripts that run the real program under Xvfb: a private
# display with a window manager, a scratch folder as the settings home, and
# bounded polling. Nothing depends on the machine's speed.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# Polls a command every 0.1 s for at most $1 seconds.
wait_for() {
  local limit=$1; shift
  for ((i = 0; i < limit * 10; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  cat "$work/log" >&2 2>/dev/null || true
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
wait_for 10 test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &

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
