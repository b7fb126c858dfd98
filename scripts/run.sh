#!/usr/bin/env bash
# Installs what building and running the editor needs, builds it and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tavro_install "${tavro_run_packages[@]}"
tavro_build -DTAVRO_BENCH=OFF -- tavro
exec "$TAVRO_BUILD/tavro" "$@"
