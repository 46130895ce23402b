# Shell helpers of the tests that run the real program under Xvfb. Source it.

# On a real display Qt talks to D-Bus, whose library leaves an allocation at
# exit: the sanitizer build is told to pass over it.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan-system-libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Polls a command every 0.1 s for at most $1 seconds. On time-out it says what
# it waited for, runs on_timeout when the script defines one, and fails.
wait_for() {
  local limit=$1; shift
  for ((i = 0; i < limit * 10; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  if declare -F on_timeout >/dev/null; then on_timeout; fi
  return 1
}

# Starts Xvfb on a free display and exports DISPLAY; $1 is a scratch folder,
# $2 the screen's size (1280x800 unless given). Fails when no display comes:
# what runs next would otherwise go on with an empty DISPLAY. On a loaded
# machine the server's start (its keymap compiled) can take a while.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${2:-1280x800}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  wait_for 30 test -s "$1/display" || { cat "$1/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(cat "$1/display")"
}
