#!/usr/bin/env bash
# Runs the given test programs' desktop tests on a real X server (Xvfb, 1024 x 768) under
# the openbox window manager with Qt's xcb platform, then ends both.
# Usage: xsitzung.sh PROGRAM... ; exit 77 (skipped) where no X server can start.
set -uo pipefail

if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "ÜBERSPRUNGEN: Xvfb oder openbox fehlt (scripts/setup installiert beide)."
  exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "ÜBERSPRUNGEN: kein X-Server startbar:"
  cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it has claimed the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "FEHLER: openbox meldet sich nicht:"
  cat "$work/openbox.log"
  exit 1
fi

export QT_QPA_PLATFORM=xcb
status=0
for program in "$@"; do
  echo "== $(basename "$program") auf $DISPLAY"
  "$program" --gtest_filter='Desktop*' || status=1
done
exit $status
