#!/usr/bin/env bash
# What run.sh and test.sh share: installing Debian packages that are missing, and configuring and
# building in build/. Sourced by both.
set -euo pipefail

TAVRO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TAVRO_BUILD="$TAVRO_ROOT/build"

# What building and running the editor needs: the compiler and build tools, Qt 6 with its
# Japanese translation of the standard buttons, the CUPS client library and the interface font.
tavro_run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libcups2-dev
  fonts-ipafont-gothic
)

# tavro_install package ...: installs those of the packages that are missing (as root directly,
# through sudo otherwise).
tavro_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tavro_build [cmake option ...] [-- target ...]: configures with the options, then builds the
# targets named (everything by default). Warnings are errors under CI. TAVRO_JOBS, when set,
# bounds the parallel jobs (of the build and of the tests).
tavro_build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  for t in "$@"; do targets+=(--target "$t"); done
  cmake -S "$TAVRO_ROOT" -B "$TAVRO_BUILD" -G Ninja -DTAVRO_WERROR=$werror "${options[@]}"
  cmake --build "$TAVRO_BUILD" --parallel ${TAVRO_JOBS:-} "${targets[@]}"
}
