#!/usr/bin/env bash
# Sets up Tavro (packages, build) and starts the editor.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tavro_install
tavro_build tavro
exec "$TAVRO_BUILD/tavro" "$@"
