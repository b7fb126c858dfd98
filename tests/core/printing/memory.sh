#!/usr/bin/env bash
# Runs the print job under an address-space limit (prlimit --as, as ulimit -v sets it): a canvas
# the process cannot hold must be refused with a message before it is made, a smaller one must
# still print, and a job whose memory runs out while it is made (the budget switched off) must
# end with a message too, never with the program aborting.
set -uo pipefail

source "${TAVRO_SOURCE_DIR:?}/tests/common/scripttest.sh"
: "${TAVRO_BUILD_DIR:?}"
prog="$TAVRO_BUILD_DIR/tests/tavro_printmemory"
[ -x "$prog" ] || fail "$prog is missing"
command -v prlimit >/dev/null 2>&1 || skip "prlimit is not installed"

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# run <limit in bytes> <expected exit> <text the output must hold> <program arguments...>
run() {
  local limit=$1 want=$2 text=$3
  shift 3
  prlimit --as="$limit" "$prog" "$@" >"$out" 2>/dev/null
  local rc=$?
  [ "$rc" -eq "$want" ] || { cat "$out"; fail "'$*' under $limit bytes exited $rc, not $want"; }
  grep -qF -- "$text" "$out" || { cat "$out"; fail "'$*' under $limit bytes did not report: $text"; }
  echo "ok: $* under $limit bytes -> $(tail -1 "$out")"
}

# 124 x 124 cells at 5 cm, turned, monochrome: about 8.3 GB.
run 7000000000 2 "印刷する画像が大きすぎて作れません（22980 × 22980 ピクセル）" 124 4 2
run 8200000000 2 "印刷する画像が大きすぎて作れません（22980 × 22980 ピクセル）" 124 4 2
# The same map at 20-pixel cells fits.
run 7000000000 0 "printed 2520 2520" 124 0 2

# 60 x 60 cells at 5 cm, turned, about 2 GB, with nothing refused beforehand: wherever the
# memory runs out (the canvas, the grey copy, the page document) the job says so.
for limit in 1500000000 2000000000 2200000000; do
  run "$limit" 2 "印刷できませんでした" 60 4 2 --no-budget
done
echo "OK"
exit 0
