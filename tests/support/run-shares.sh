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
failed=()
for ((k = 1; k <= shares; k++)); do
    if ! wait "${pids[k - 1]}"; then
        status=1
        failed+=("$k")
    fi
done
# Passing shares first and failing ones last, then what failed once more:
# a log cut in its middle still shows why.
for ((k = 1; k <= shares; k++)); do
    [[ " ${failed[*]} " == *" $k "* ]] && continue
    echo "=== share $k of $shares"
    cat "$work/$k.log"
done
for k in "${failed[@]}"; do
    echo "=== share $k of $shares (failed)"
    cat "$work/$k.log"
done
for k in "${failed[@]}"; do
    echo "=== share $k of $shares failed; its failures and its last lines:"
    grep -E -A3 '^(FAIL!|XPASS|QFATAL)|Received signal|ERROR:|AddressSanitizer|runtime error' "$work/$k.log" | head -40
    tail -n 8 "$work/$k.log"
done
exit "$status"
