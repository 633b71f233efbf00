#!/usr/bin/env bash
# Runs a command as N shares side by side, each with TEMPELO_READ_SHARE=k/N,
# and fails when any share fails. The shares mostly wait for the screen to
# settle, so together they take one slot of the suite and a third of the time.
set -uo pipefail
shares=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tempelo-shares.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
pids=()
for ((k = 1; k <= shares; k++)); do
    TEMPELO_READ_SHARE="$k/$shares" "$@" >"$work/$k.log" 2>&1 &
    pids+=($!)
done
status=0
for ((k = 1; k <= shares; k++)); do
    wait "${pids[k - 1]}" || status=1
done
for ((k = 1; k <= shares; k++)); do
    echo "=== share $k of $shares"
    cat "$work/$k.log"
done
exit "$status"
