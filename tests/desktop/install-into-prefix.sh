#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds
# there: a valid desktop entry that starts the installed program, its icon at
# every theme size, valid AppStream metainfo naming the entry, and (under
# Xvfb) the window class the running program reports, which the entry names.
# Every wait polls with a bound; nothing depends on the machine's speed.
set -euo pipefail
build=$1
id=com.vemorasoftware.zrtimer
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Icon)" = "$id" ] || fail "the entry's icon is not $id"
[ -x "$prefix/bin/$(value Exec)" ] || fail "the entry's Exec is not the installed program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
for lang in de fr; do
  for key in Name GenericName Comment; do
    [ -n "$(value "$key\[$lang\]")" ] || fail "$key[$lang] missing"
  done
  for tag in name summary p; do
    grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "metainfo $tag in $lang missing"
  done
done

# Each icon is as large as the folder it stands in (PNG width and height).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(png_size "$icon")"
done

# The launcher groups the window under the entry by its class.
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xdotool >/dev/null; then
  source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
  start_xvfb "$work"
  export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
  mkdir -p "$XDG_CONFIG_HOME"
  PATH="$prefix/bin:$PATH" "$(value Exec)" >/dev/null 2>&1 &
  wait_for 20 xdotool search --onlyvisible --classname zrtimer
  window=$(xdotool search --onlyvisible --classname zrtimer | head -1)
  class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "[^"]*", "\([^"]*\)"/\1/')
  [ "$class" = "$(value StartupWMClass)" ] || fail "the window's class is $class, the entry says $(value StartupWMClass)"
fi
echo "1 passed, 0 failed"
