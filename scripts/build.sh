#!/usr/bin/env bash
# Configures and builds into build/ (or $TEMPELO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TEMPELO_BUILD_DIR:-build}"
args=(-S . -B "$BUILD_DIR" -G Ninja)
if [ "${TEMPELO_SANITIZE:-0}" = "1" ]; then args+=(-DTEMPELO_SANITIZE=ON); fi
cmake "${args[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"${TEMPELO_JOBS:-$(nproc)}"
