#!/usr/bin/env bash
# Runs the tests that need no X server (CTest's tst_* entries, offscreen)
# once for each of several moments of the wall clock, through libfaketime:
# every test process starts its wall clock at the moment and lets it run on,
# while the steady clock, and so Qt's timers, stays true. Each test that
# fails is run again, alone, in the same zone: without libfaketime, then
# through it at the present moment; failing there too, it fails for the zone
# or for libfaketime itself (with a true steady clock, a wait on a condition
# with a time limit, such as QThread::wait(ms), returns at once), not for
# the moment. Known of libfaketime too: at a moment before the present it
# moves an absolute timerfd time by the difference, and the end of time the
# program arms to hear of clock settings overflows (tst_SystemEvents's
# kernelNoticeOfClockSettingIsArmed fails there, and passes plainly and at
# any later moment). File times stay true: all processes under one run share one
# lock of libfaketime's around each stat, and a decoder a test stops while
# it holds that lock stopped the whole run.
#
# Usage: scripts/tests-at-moments.sh [--jobs N] [MOMENT...] [-- CTEST-ARGS...]
#   MOMENT  "[ZONE ]YYYY-MM-DD HH:MM:SS", a local time in ZONE (a zone name
#           such as Europe/Berlin; without one, the machine's own zone).
#           Without moments: hours of the day, a minute's last seconds, New
#           Year's Eve, 29 February and both changes of summer time.
#   CTEST-ARGS  narrow or widen the run, e.g. -- -R 'tst_Clock'.
# Builds first (TEMPELO_JOBS applies); runs from $TEMPELO_BUILD_DIR or
# build/. Each moment's CTest output is kept in <build>/moments/. Exits
# non-zero when a test failed for the moment.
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
# Runs the failed test $name alone in the moment's $zone, with the
# variables given.
again() {
  env ${zone:+TZ=$zone} "$@" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$BUILD_DIR" -R "^${name//./\\.}\$" --output-on-failure >>"$log" 2>&1
}

logs="$BUILD_DIR/moments"
mkdir -p "$logs"
status=0
for moment in "${moments[@]}"; do
  zone="" when=$moment
  case "$moment" in
    */*\ *) zone=${moment%% *}; when=${moment#* } ;;
  esac
  log="$logs/$(printf '%s' "$moment" | tr -c 'A-Za-z0-9\n' '_').log"
  # The test programs inherit the library and the moment from CTest; each
  # process starts its own clock there.
  if env ${zone:+TZ=$zone} LD_PRELOAD="$library" FAKETIME="@$when" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
      QT_QPA_PLATFORM=offscreen \
      ctest --test-dir "$BUILD_DIR" -R '^tst_' -LE x11 -j"$jobs" --output-on-failure "${ctest_args[@]}" \
      >"$log" 2>&1; then
    printf '%-40s all passed\n' "$moment"
    continue
  fi
  failed=$(sed -n '/tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p')
  if [ -z "$failed" ]; then
    status=1
    printf '%-40s failed: see %s\n' "$moment" "$log"
    continue
  fi
  for name in $failed; do
    if ! again; then
      why="fails without libfaketime too"
      status=1
    elif ! again LD_PRELOAD="$library" FAKETIME=+0 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1; then
      why="fails through libfaketime at the present moment too"
    else
      why="the moment, unless it fails by chance"
      status=1
    fi
    printf '%-40s failed: %s (%s; %s)\n' "$moment" "$name" "$why" "$log"
  done
done
exit $status
