#!/usr/bin/env bash
# Start-up time: from launch until the first window is shown, for the editor and for an empty
# Qt Widgets window of the same size, both under one virtual display. Prints the median of
# RUNS launches of each (default 15), run alternately.
#   bench/startup.sh [build-dir]
set -euo pipefail
BUILD=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || {
    echo "needs xvfb-run and xdotool"; exit 77; }
[ -x "$BUILD/tavro" ] && [ -x "$BUILD/bench/bench_startup_minimal" ] || {
    echo "build tavro and bench_startup_minimal in $BUILD first"; exit 1; }

export BUILD RUNS=${RUNS:-15} QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  # Milliseconds from launch until a viewable window with the given title exists.
  measure() {
    local title=$1; shift
    local t0 t1 pid
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do :; done
    t1=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo $(( (t1 - t0) / 1000 ))
  }
  median() { sort -n | awk "{ a[NR] = \$1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf \"%.1f\", m / 1000 }"; }
  minimal=(); editor=()
  measure "^Minimal Qt window$" "$BUILD/bench/bench_startup_minimal" >/dev/null  # warm the caches
  measure "^Tavro Ver 1\.84$" "$BUILD/tavro" >/dev/null
  for _ in $(seq "$RUNS"); do
    minimal+=("$(measure "^Minimal Qt window$" "$BUILD/bench/bench_startup_minimal")")
    editor+=("$(measure "^Tavro Ver 1\.84$" "$BUILD/tavro")")
  done
  m=$(printf "%s\n" "${minimal[@]}" | median)
  e=$(printf "%s\n" "${editor[@]}" | median)
  echo "runs: $RUNS"
  echo "minimal Qt window: median $m ms"
  echo "editor:            median $e ms"
  awk -v e="$e" -v m="$m" "BEGIN { printf \"ratio: %.2f\n\", e / m }"
'
