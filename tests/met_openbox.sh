#!/usr/bin/env bash
# Runs a test program on a display of its own: Xvfb with the openbox window
# manager, which frames windows the way desktop window managers do. The
# screen is 1280 x 800 unless TELGBOEK_SCHERM says otherwise ("1024x600").
set -euo pipefail
tmp=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${TELGBOEK_SCHERM:-1280x800}x24" -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"
# The window manager is ready once it has announced itself on the root
# window. On a loaded machine that can take a while; one that ended is
# started once more.
wm_klaar() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for poging in 1 2; do
  HOME="$tmp" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    wm_klaar && break
    kill -0 "$wm" 2>/dev/null || break # it ended
    sleep 0.1
  done
  wm_klaar && break
  echo "openbox did not start (attempt $poging):" >&2
  cat "$tmp/openbox.log" >&2
  kill "$wm" 2>/dev/null || true
done
wm_klaar || exit 1
QT_QPA_PLATFORM=xcb "$@"
