#!/usr/bin/env bash
# Runs a test program on a private X display of its own (Xvfb, no window
# manager), through Qt's X11 platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work"
QT_QPA_PLATFORM=xcb "$@"
