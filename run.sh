#!/usr/bin/env bash
# Installs what is missing, builds and starts Tempelo PRO.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh
exec "${TEMPELO_BUILD_DIR:-build}/bin/Tempelo_PRO"
