#!/usr/bin/env bash
# Installs what is missing, builds and starts Tempelo PRO. A start with nothing
# changed checks no package and configures nothing: the build finds nothing to
# do and the program starts at once.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR="${TEMPELO_BUILD_DIR:-build}"
# The packages stand as checked while neither the list nor the installed
# packages changed since.
checked="$BUILD_DIR/.packages-checked"
if [ ! -e "$checked" ] || [ scripts/setup.sh -nt "$checked" ] || [ /var/lib/dpkg/status -nt "$checked" ]; then
  ./scripts/setup.sh
  mkdir -p "$BUILD_DIR"
  touch "$checked"
fi
./scripts/build.sh
exec "$BUILD_DIR/bin/Tempelo_PRO"
