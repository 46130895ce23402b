#!/usr/bin/env bash
# On a Wayland session with an X server beside it (Plasma's with XWayland),
# the window opens on X, where it can be placed and kept on top: a headless
# weston stands for the session's compositor, Xvfb for its X server. With
# the X server gone, it opens on Wayland. $2 is Qt's folder of platform
# plugins: without the Wayland one, Qt would have nothing to choose but X and
# the test would prove nothing.
set -euo pipefail
program=$1
plugins=$2
source "$(dirname "$0")/xvfb-session.sh"

[ -e "$plugins/libqwayland-generic.so" ] || { echo "Qt's Wayland plugin is missing from $plugins: run scripts/setup" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The one reason to skip (ctest's SKIP_RETURN_CODE): no compositor to stand
# for the session.
weston --backend=headless-backend.so --socket=zr-wayland --no-config >"$work/weston.log" 2>&1 &
if ! wait_for 10 test -S "$XDG_RUNTIME_DIR/zr-wayland"; then
  cat "$work/weston.log" >&2
  echo "weston could not start: skipped" >&2
  exit 77
fi

unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=zr-wayland XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
"$program" >"$work/log" 2>&1 &
pid=$!
echo "waiting for the window on X"; wait_for 20 main_window
window=$(main_window)
echo "closing the window"; wait_for 20 close_main

# With the X display gone, Qt falls back on Wayland. The window is seen there
# in the client's side of the protocol: the main window's surface gets a
# buffer.
echo "with the X display gone, the window opens on Wayland"
WAYLAND_DEBUG=client DISPLAY=gone-display "$program" >"$work/log" 2>&1 &
pid=$!
shown_on_wayland() {
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id("com.vemorasoftware.zrtimer")' "$work/log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/log"
}
wait_for 20 shown_on_wayland
end_jobs "$pid"
echo "2 passed, 0 failed"
