#!/usr/bin/env bash
# Runs the tests that need no X server (CTest's tst_* entries, offscreen)
# once for each of several moments of the wall clock, through libfaketime:
# every test process starts its wall clock at the moment and lets it run on,
# while the steady clock, and so Qt's timers, stays true. A test that fails
# here and not in a plain run depends on the moment it runs.
#
# Usage: scripts/tests-at-moments.sh [--jobs N] [MOMENT...] [-- CTEST-ARGS...]
#   MOMENT  "[ZONE ]YYYY-MM-DD HH:MM:SS", a local time in ZONE (a zone name
#           such as Europe/Berlin; without one, the machine's own zone).
#           Without moments: hours of the day, a minute's last seconds, New
#           Year's Eve, 29 February and both changes of summer time.
#   CTEST-ARGS  narrow or widen the run, e.g. -- -R 'tst_Clock'.
# Builds first (TEMPELO_JOBS applies); runs from $TEMPELO_BUILD_DIR or
# build/. Each moment's CTest output is kept in <build>/moments/. Exits
# non-zero when any test failed at any moment.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TEMPELO_BUILD_DIR:-build}"
jobs=3
moments=()
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --) shift; ctest_args=("$@"); break ;;
    *) moments+=("$1"); shift ;;
  esac
done
if [ ${#moments[@]} -eq 0 ]; then
  moments=(
    "2026-12-18 00:30:30" "2026-12-18 07:30:30" "2026-12-18 13:30:30" "2026-12-18 22:30:30"
    "2026-12-18 13:59:57" "2026-12-31 23:59:50" "2028-02-29 12:30:30"
    "Europe/Berlin 2027-03-28 01:59:50" "America/New_York 2027-11-07 01:59:50"
  )
fi

library=""
for dir in /usr/lib/x86_64-linux-gnu /usr/lib/aarch64-linux-gnu /usr/lib64 /usr/lib; do
  if [ -e "$dir/faketime/libfaketimeMT.so.1" ]; then library=$dir/faketime/libfaketimeMT.so.1; break; fi
done
if [ -z "$library" ]; then
  echo "libfaketime is not installed (./test.sh installs it)" >&2
  exit 2
fi

./scripts/build.sh >/dev/null
logs="$BUILD_DIR/moments"
mkdir -p "$logs"
declare -A failedAt=()
status=0
for moment in "${moments[@]}"; do
  zone="" when=$moment
  case "$moment" in
    */*\ *) zone=${moment%% *}; when=${moment#* } ;;
  esac
  log="$logs/$(printf '%s' "$moment" | tr -c 'A-Za-z0-9\n' '_').log"
  # The test programs inherit the library and the moment from CTest; each
  # process starts its own clock there.
  if env ${zone:+TZ=$zone} LD_PRELOAD="$library" FAKETIME="@$when" FAKETIME_DONT_FAKE_MONOTONIC=1 \
      QT_QPA_PLATFORM=offscreen \
      ctest --test-dir "$BUILD_DIR" -R '^tst_' -LE x11 -j"$jobs" --output-on-failure "${ctest_args[@]}" \
      >"$log" 2>&1; then
    printf '%-40s all passed\n' "$moment"
  else
    status=1
    failed=$(sed -n '/tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' | tr '\n' ' ')
    printf '%-40s failed: %s(%s)\n' "$moment" "${failed:-see the log }" "$log"
    for name in $failed; do failedAt[$name]+="  $moment"$'\n'; done
  fi
done
if ((status)); then
  echo
  echo "Failed, with the moments they failed at:"
  for name in "${!failedAt[@]}"; do printf '%s\n%s' "$name" "${failedAt[$name]}"; done
fi
exit $status
