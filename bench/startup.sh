#!/usr/bin/env bash
# Start-up time: from launch until the first window is shown, for the editor and for two Qt
# Widgets windows of the same size, all under one virtual display: an empty window, and a window
# with a menu bar and a label in the interface font, which pays what any window with Japanese
# text pays once (the font configuration and the CJK font). Prints the median of RUNS launches of
# each (default 15), run in turn, and the editor's ratio to each; the budget is 1.3 times the
# window with text.
#   bench/startup.sh [build-dir]
set -euo pipefail
BUILD=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || {
    echo "needs xvfb-run and xdotool"; exit 77; }
for program in tavro bench/bench_startup_minimal bench/bench_startup_text; do
    [ -x "$BUILD/$program" ] || {
        echo "build tavro, bench_startup_minimal and bench_startup_text in $BUILD first"; exit 1; }
done

export BUILD RUNS=${RUNS:-15} QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  # Milliseconds from launch until a viewable window with the given title exists. A program that
  # ends before its window shows stops the whole measurement.
  measure() {
    local title=$1; shift
    local t0 t1 pid
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed" >&2; kill $$; }
    done
    t1=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo $(( (t1 - t0) / 1000 ))
  }
  median() { sort -n | awk "{ a[NR] = \$1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf \"%.1f\", m / 1000 }"; }
  minimal=(); text=(); editor=()
  # Warm the caches.
  measure "^Minimal Qt window$" "$BUILD/bench/bench_startup_minimal" >/dev/null
  measure "^Qt window with text$" "$BUILD/bench/bench_startup_text" >/dev/null
  measure "^Tavro Ver 1\.84$" "$BUILD/tavro" >/dev/null
  for _ in $(seq "$RUNS"); do
    minimal+=("$(measure "^Minimal Qt window$" "$BUILD/bench/bench_startup_minimal")")
    text+=("$(measure "^Qt window with text$" "$BUILD/bench/bench_startup_text")")
    editor+=("$(measure "^Tavro Ver 1\.84$" "$BUILD/tavro")")
  done
  m=$(printf "%s\n" "${minimal[@]}" | median)
  t=$(printf "%s\n" "${text[@]}" | median)
  e=$(printf "%s\n" "${editor[@]}" | median)
  echo "runs: $RUNS"
  echo "empty Qt window:     median $m ms"
  echo "Qt window with text: median $t ms"
  echo "editor:              median $e ms"
  awk -v e="$e" -v m="$m" -v t="$t" "BEGIN {
    printf \"ratio to the empty window:     %.2f\n\", e / m
    printf \"ratio to the window with text: %.2f (budget 1.30: %s)\n\", e / t, e / t <= 1.3 ? \"within\" : \"over\"
  }"
'
