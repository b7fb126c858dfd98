#!/usr/bin/env bash
# Sets up Tavro (packages, build) and runs every test headless. Fails on any failing test and
# when no test ran.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tavro_install
tavro_build
export QT_QPA_PLATFORM=offscreen
cd "$TAVRO_BUILD"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"
