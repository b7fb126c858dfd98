#!/usr/bin/env bash
# Installs what building and running the editor needs and what the tests and benchmarks need
# besides, checks the format of the sources, builds everything and runs every test headless.
# Fails on a format difference, on any failing test and when no test ran.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Benchmarks; the format check; clang for the fuzz target; the window test's X server, window
# manager and X tools; the print test's CUPS daemon, PDF printer, IPP tools and PDF tools.
tavro_test_packages=(
  libbenchmark-dev
  clang-format
  clang
  xvfb xauth xdotool x11-utils openbox
  cups cups-client cups-ipp-utils printer-driver-cups-pdf poppler-utils
)
tavro_install "${tavro_run_packages[@]}" "${tavro_test_packages[@]}"

"$TAVRO_ROOT/scripts/check-format.sh"
tavro_build -DTAVRO_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd "$TAVRO_BUILD"
ctest --output-on-failure --no-tests=error --parallel "${TAVRO_JOBS:-$(nproc)}"
