#!/usr/bin/env bash
# On a Wayland session with an X server beside it (Plasma's with XWayland),
# the window opens on X, where it can be placed and kept on top: a headless
# weston stands for the session's compositor, Xvfb for its X server. With
# the X server gone, it opens on Wayland, whether the compositor is named by
# its socket's name or path, or the launcher hands a connection down
# (WAYLAND_SOCKET). An X display named only by Qt's -display option, or after
# a platform no plugin answers to, is opened too. $2 is Qt's folder of
# platform plugins: without the Wayland one, Qt would have nothing to choose
# but X and the test would prove nothing.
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
x_display=$DISPLAY

# The window is seen on X by the window manager, on Wayland in the client's
# side of the protocol: the main window's surface gets a buffer.
shown_on_x() { main_window; }
shown_on_wayland() {
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id("com.vemorasoftware.zrtimer")' "$work/log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/log"
}
shown_or_ended() { "shown_on_$1" || ! kill -0 "$pid"; }

# Runs the command that follows with a connection to the compositor handed
# down, as a launcher does: WAYLAND_SOCKET names its descriptor.
with_wayland_socket() {
  exec perl -MIO::Socket::UNIX -MFcntl -e '
    my $connection = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Peer => shift) or die "connect: $!";
    fcntl($connection, F_SETFD, 0) or die "fcntl: $!";
    $ENV{WAYLAND_SOCKET} = fileno($connection);
    exec @ARGV or die "exec: $!";' "$XDG_RUNTIME_DIR/zr-wayland" "$@"
}

passed=0
# opens_on x|wayland COMMAND...: the program, run by that command, shows its
# main window there; it is then ended.
opens_on() {
  local where=$1
  shift
  echo "the window opens on $where: $*"
  : >"$work/log"
  WAYLAND_DEBUG=client "$@" >"$work/log" 2>&1 &
  pid=$!
  wait_for 20 shown_or_ended "$where"
  "shown_on_$where" >/dev/null || { echo "the window did not open on $where: $*" >&2; return 1; }
  end_jobs "$pid"
  passed=$((passed + 1))
}

opens_on x "$program"
opens_on wayland env DISPLAY=gone-display "$program"
opens_on wayland env DISPLAY=gone-display WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/zr-wayland" "$program"
opens_on wayland with_wayland_socket env -u WAYLAND_DISPLAY -u DISPLAY "$program"
opens_on x env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY= "$program" -display "$x_display"
opens_on x env "QT_QPA_PLATFORM=bogus;xcb" "$program"
echo "$passed passed, 0 failed"
