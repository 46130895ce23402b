#!/usr/bin/env bash
# Without a session bus given (DBUS_SESSION_BUS_ADDRESS unset or empty), on a
# machine where dbus-launch would start one for the display, the real program
# starts none and looks for none: through a countdown to its band, the Help
# menu's web page and Quit it has no child process, and it leaves nothing
# behind, neither dbus-launch nor dbus-daemon; a bus that listens where one is
# usually looked for (the runtime folder's "bus") gets no connection from it.
# The browser is started with the environment the timer was given. Every wait
# polls with a bound; nothing depends on the machine's speed.
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb-session.sh"
command -v dbus-launch >/dev/null || { echo "dbus-launch is missing: run scripts/setup" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The browser: writes down the environment it was started with.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
cat /proc/\$\$/environ >"$work/browser.part" && mv "$work/browser.part" "$work/browser"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# The script's processes other than its own children (the X server, the
# window manager, the program): one that the program started, or one that
# outlived its parent.
not_own_children() {
  local id fields
  for id in $(processes_marked "$run_mark"); do
    fields=($(stat_fields "$id")) || continue
    [ "${fields[1]}" = "$$" ] || echo "$id"
  done
  return 0
}
nothing_else() { [ -z "$(not_own_children)" ]; }
# Fails, naming them, when such processes are still there 10 s after $1: a
# process that ends by itself, the browser, ends within it.
nothing_else_after() {
  local end=$((SECONDS + 10))
  until nothing_else; do
    if ((SECONDS >= end)); then
      echo "after $1, these are still there:" >&2
      described $(not_own_children) >&2
      return 1
    fi
    sleep 0.2
  done
}
# The environment of process $1 as it was started, one variable a line, sorted.
environment_of() { tr '\0' '\n' <"/proc/$1/environ" | sort; }
# Calls the method $1 of the runtime folder's bus, with the arguments that follow.
runtime_bus() {
  local method=$1
  shift
  dbus-send --bus="unix:path=$XDG_RUNTIME_DIR/bus" --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus "org.freedesktop.DBus.$method" "$@"
}
# The program has a connection to the runtime folder's bus.
connected_to_runtime_bus() {
  local name
  for name in $(runtime_bus ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    runtime_bus GetConnectionUnixProcessID "string:$name" 2>/dev/null | grep -qx " *uint32 $pid" && return 0
  done
  return 1
}

cases=("unset" "empty" "unset, with a bus in the runtime folder")
for case in "${cases[@]}"; do
  echo "the session bus's variable $case"
  variable=(-u DBUS_SESSION_BUS_ADDRESS)
  [ "$case" = empty ] && variable=(DBUS_SESSION_BUS_ADDRESS=)
  if [[ $case == *"runtime folder" ]]; then
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$work/runtime-bus.log" 2>&1 &
    wait_for 20 runtime_bus ListNames
  fi
  rm -f "$work/browser"
  env "${variable[@]}" "$program" "[SetHours=0,SetMinutes=0,SetSeconds=2,Start]" >"$work/log" 2>&1 &
  pid=$!
  echo "waiting for the window"; wait_for 20 main_window
  window=$(main_window)
  given=$(environment_of "$pid")
  echo "waiting for the band"; wait_for 20 band_shown
  nothing_else_after "the countdown's end"
  if [[ $case == *"runtime folder" ]] && connected_to_runtime_bus; then
    echo "the program connected to the bus in the runtime folder" >&2
    exit 1
  fi
  echo "clicking the band"; click_band

  echo "the web site, from the Help menu"
  choose_help_item "$window" 0.375
  wait_for 20 test -s "$work/browser"
  if ! diff <(echo "$given") <(tr '\0' '\n' <"$work/browser" | sort) >&2; then
    echo "the browser's environment (>) is not the timer's (<)" >&2
    exit 1
  fi

  echo "Quit"; wait_for 20 quit_by_key "$window" "$pid"
  wait "$pid"
  nothing_else_after "Quit"
done
echo "${#cases[@]} passed, 0 failed"
