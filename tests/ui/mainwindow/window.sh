#!/usr/bin/env bash
# The editor under a virtual display: its window appears with its caption, and Ctrl+Q ends it
# at once with exit code 0.
set -u
command -v xvfb-run >/dev/null || exit 77
command -v xdotool >/dev/null || exit 77
[ -x "${TAVRO_BIN:-}" ] || { echo "TAVRO_BIN not set"; exit 1; }

export TAVRO_BIN
# The tests run headless; this one needs the X display that xvfb-run provides.
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$TAVRO_BIN" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --name "^Tavro Ver 1\.84$" | head -n 1)
  if [ -z "$wid" ]; then
    echo "no window titled Tavro Ver 1.84"
    kill "$pid" 2>/dev/null
    exit 1
  fi
  xdotool windowfocus --sync "$wid"
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "still running 10 s after Ctrl+Q"
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
'
