#!/usr/bin/env bash
# Installs what building and testing Tavro needs (Debian packages only), then configures and
# builds in build/. Sourced by run.sh and test.sh.
set -euo pipefail

TAVRO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TAVRO_BUILD="$TAVRO_ROOT/build"

tavro_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev qt6-translations-l10n
  libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth xdotool x11-utils openbox
  cups cups-client cups-ipp-utils printer-driver-cups-pdf poppler-utils
  clang
)

tavro_install() {
  local missing=()
  for p in "${tavro_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tavro_build [target ...]: configures, then builds the targets named (everything by default).
tavro_build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S "$TAVRO_ROOT" -B "$TAVRO_BUILD" -G Ninja -DTAVRO_WERROR=$werror
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$TAVRO_BUILD" --parallel "${targets[@]}"
}
