#!/usr/bin/env bash
# Builds the map-reader fuzz target with clang and its sanitizers in a build folder of its own
# and runs it for 60 seconds on the map fixtures. Skipped without clang (except under CI).
# TAVRO_JOBS, when set, bounds the parallel jobs of that build (4 otherwise).
set -euo pipefail

: "${TAVRO_BUILD_DIR:?}" "${TAVRO_SOURCE_DIR:?}"
source "${TAVRO_SOURCE_DIR:?}/tests/common/scripttest.sh"
command -v clang++ >/dev/null 2>&1 || skip "clang++ not found"
out="$TAVRO_BUILD_DIR/fuzz-build"
seeds="$TAVRO_SOURCE_DIR/tests/core/files"

cmake -S "$TAVRO_SOURCE_DIR" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_FUZZ=ON -DTAVRO_BENCH=OFF >/dev/null
cmake --build "$out" --target fuzz_mapread --parallel "${TAVRO_JOBS:-4}"

corpus="$out/corpus"
mkdir -p "$corpus" "$out/artifacts"
cp "$seeds"/*.map "$corpus"/
# libFuzzer's own exit code for a crash is 77, which would read as skipped.
set +e
"$out/fuzz/fuzz_mapread" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -error_exitcode=1 -timeout_exitcode=1 -artifact_prefix="$out/artifacts/" "$corpus" >"$out/fuzz.log" 2>&1
status=$?
set -e
grep -E '^Done|ERROR|SUMMARY|stat::number_of_executed_units' "$out/fuzz.log" || tail -20 "$out/fuzz.log"
exit "$status"
