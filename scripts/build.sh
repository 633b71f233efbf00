#!/usr/bin/env bash
# Configures and builds into build/ (or $TEMPELO_BUILD_DIR). A configured
# folder is configured again only to turn the sanitizers on: the build itself
# configures again when a CMake file or the set of sources changed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TEMPELO_BUILD_DIR:-build}"
args=(-S . -B "$BUILD_DIR" -G Ninja)
configure=0
if [ ! -f "$BUILD_DIR/build.ninja" ]; then configure=1; fi
if [ "${TEMPELO_SANITIZE:-0}" = "1" ]; then
  args+=(-DTEMPELO_SANITIZE=ON)
  grep -q '^TEMPELO_SANITIZE:BOOL=ON$' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || configure=1
fi
if ((configure)); then cmake "${args[@]}" >/dev/null; fi
# Ninja itself: a build with nothing to do is over before cmake would have
# read its cache.
ninja -C "$BUILD_DIR" -j"${TEMPELO_JOBS:-$(nproc)}"
