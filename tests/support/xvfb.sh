# Shell helpers of the tests that run the real program under Xvfb. Source it.

# On a real display Qt talks to D-Bus, whose library leaves an allocation at
# exit: the sanitizer build is told to pass over it.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan-system-libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Polls a command every 0.1 s, limit * 10 times (at least $1 seconds, more
# when each poll is slow on a busy machine); a command that fails, a read of
# the screen or a window that cannot be made yet among them, is "not yet".
# On time-out it says what it waited for and fails.
wait_for() {
  local limit=$1 i; shift
  for ((i = 0; i < limit * 10; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  return 1
}

# The display answers a client: the root window can be read.
display_answers() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null; }

# Starts Xvfb on a free display and exports DISPLAY once the display answers;
# sets xvfb to the server's process id. $1 is a scratch folder, $2 the
# screen's size (1280x800 unless given). Fails, with the server's log, when
# no display comes: what runs next would otherwise go on with an empty
# DISPLAY or one that refuses it. On a loaded machine the server's start (its
# keymap compiled) can take a while.
start_xvfb() {
  # -noreset: by default the server resets as its last client leaves, and
  # refuses connections meanwhile; the check below would be that client.
  Xvfb -displayfd 3 -screen 0 "${2:-1280x800}x24" -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  if wait_for 60 test -s "$1/display"; then
    export DISPLAY=":$(cat "$1/display")"
    wait_for 60 display_answers && return 0
  fi
  echo "--- the X server's log ($1/xvfb.log)" >&2
  cat "$1/xvfb.log" >&2
  return 1
}
