#!/usr/bin/env bash
# Runs a test program on a private X display of its own (Xvfb, no window
# manager), through Qt's X11 platform. When it fails, the X server's log is
# printed after its own output.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work"
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
if ((status != 0)); then
  echo "--- the X server's log" >&2
  cat "$work/xvfb.log" >&2
fi
exit "$status"
