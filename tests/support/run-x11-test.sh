#!/usr/bin/env bash
# Runs one test program on an X server of its own, with a temporary folder of
# its own. Tests run side by side (ctest -j, and several builds on one
# machine), so nothing here may be shared between two runs: the server picks
# a free display itself and reports it once it accepts connections, and
# screenshots and other temporary files land in the run's folder, kept and
# named when the test fails.
set -euo pipefail
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb TEMPELO_TEST=1

work=$(mktemp -d "${TMPDIR:-/tmp}/tempelo-x11.XXXXXX")
server=
test=
finish() {
    local status=$?
    if [ -n "$test" ]; then
        kill "$test" 2>/dev/null || true
        wait "$test" 2>/dev/null || true
    fi
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "run-x11-test: files of the failed run kept in $work" >&2
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server reads every cookie of its file whatever display it names; the
# clients' file gets the cookie under the display the server took.
cookie=$(mcookie)
touch "$work/server-auth" "$work/Xauthority"
xauth -q -f "$work/server-auth" add :0 . "$cookie"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$work/server-auth" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
display=
read -r -t 60 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "run-x11-test: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display" XAUTHORITY="$work/Xauthority"
# A test that weighs what the server spends finds it here.
export TEMPELO_X_SERVER_PID="$server"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

mkdir "$work/tmp"
export TMPDIR="$work/tmp"
# In the background, so that a stop from ctest reaches the traps at once.
"$@" &
test=$!
status=0
wait "$test" || status=$?
test=
exit "$status"
