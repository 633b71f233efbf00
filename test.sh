#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# TEMPELO_SANITIZE=1 ./test.sh builds with AddressSanitizer and UBSan into build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --tests
# That set-up covers the program's: the next ./run.sh checks no package.
run_build="${TEMPELO_BUILD_DIR:-build}"
mkdir -p "$run_build"
touch "$run_build/.packages-checked"
if [ "${TEMPELO_SANITIZE:-0}" = "1" ]; then export TEMPELO_BUILD_DIR="${TEMPELO_BUILD_DIR:-build-asan}"; fi
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${TEMPELO_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" "$@"
