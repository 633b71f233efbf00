#!/usr/bin/env bash
# Idle cost of a clock face: runs Tempelo_PRO on a 1920x1080 virtual screen
# for a while and prints its CPU use (% of one core), the X server's, and its
# peak resident memory, and how often its threads woke (context switches a
# second, all threads): a count the machine's load hardly moves.
# --compare runs `xclock -update 1` at the same size too.
# Usage: bench/face-idle.sh [--type analog] [--compare] [--seconds N] [--set key=value]...
# --type takes any clock type that has a face (`tempelo-render types` lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${TEMPELO_BIN:-${TEMPELO_BUILD_DIR:-build}/bin}"
SECONDS_TO_RUN=60
COMPARE=0
TYPE=analog
SETS=()
while (($#)); do
  case "$1" in
    --compare) COMPARE=1 ;;
    --seconds) SECONDS_TO_RUN="$2"; shift ;;
    --set) SETS+=("$2"); shift ;;
    --type) TYPE="$2"; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# The type's window and settings key come from the program's own table.
row=$("$BIN/tempelo-render" types 2>/dev/null | awk -v t="$TYPE" '$1 == t')
if [ -z "$row" ]; then
  echo "unknown clock type $TYPE; types: $("$BIN/tempelo-render" types 2>/dev/null | awk '{print $1}' | paste -sd ' ')" >&2
  exit 2
fi
read -r _ WINDOW KEY FACE <<<"$row"
if [ "$FACE" != face ]; then
  echo "the $TYPE clock type has no face yet" >&2
  exit 2
fi

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
BIN="$1"; SECS="$2"; COMPARE="$3"; SETS="$4"; WINDOW="$5"; KEY="$6"
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }
hz=$(getconf CLK_TCK)
# This run's own server: other runs may have theirs on the same machine.
xpid=$(pgrep -f "^Xvfb ${DISPLAY%.*}( |$)" | head -n 1)
xpid=${xpid:-$(pgrep -n Xvfb)}
measure() { # pid seconds -> "app% x% wakeups/s"
  local pid=$1 secs=$2
  local a0 x0 w0 a1 x1 w1
  a0=$(ticks "$pid"); x0=$(ticks "$xpid"); w0=$(switches "$pid")
  sleep "$secs"
  a1=$(ticks "$pid"); x1=$(ticks "$xpid"); w1=$(switches "$pid")
  awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v s="$secs" -v hz="$hz" \
    'BEGIN { printf "%.2f %.2f %.0f\n", 100 * a / hz / s, 100 * x / hz / s, w / s }'
}
home=$(mktemp -d); runtime=$(mktemp -d); chmod 700 "$runtime"
export HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# The type's window opens; its settings may be pre-set, e.g. handsSecondAnimation=0.
mkdir -p "$home/.config/Tempelo/Tempelo_PRO"
python3 - "$home" "$WINDOW" "$KEY" "$SETS" <<'PY'
import json, os, sys
home, window, key, sets = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split()
prefs = {}
for s in sets:
    k, v = s.split('=', 1)
    prefs[k] = json.loads(v)
# A known last version: no welcome pages over the clock.
stored = {'kTPCurrentClockWindow': window, 'LastAppVersion': '2.4'}
if prefs:
    stored[key] = prefs
path = os.path.join(home, '.config', 'Tempelo', 'Tempelo_PRO', 'defaults.json')
json.dump(stored, open(path, 'w'))
PY
xcompmgr >/dev/null 2>&1 & comp=$!
"$BIN/Tempelo_PRO" >/dev/null 2>&1 & app=$!
sleep 5
read -r appcpu xcpu appwake < <(measure "$app" "$SECS")
peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
kill "$app"; wait "$app" 2>/dev/null || true
printf "clock window %s\n" "$WINDOW"
printf 'Tempelo_PRO  cpu %6s %%   X server %6s %%   peak RSS %d MB   wake-ups %s/s\n' "$appcpu" "$xcpu" $((peak / 1024)) "$appwake"
if [ "$COMPARE" = 1 ]; then
  side=$((1080 * 50 / 100 - 40))
  xclock -update 1 -geometry "${side}x${side}+0+0" >/dev/null 2>&1 & xc=$!
  sleep 3
  read -r xccpu xcx xcwake < <(measure "$xc" "$SECS")
  kill "$xc"; wait "$xc" 2>/dev/null || true
  printf 'xclock       cpu %6s %%   X server %6s %%                  wake-ups %s/s\n' "$xccpu" "$xcx" "$xcwake"
  awk -v a="$appcpu" -v b="$xccpu" -v xa="$xcpu" -v xb="$xcx" 'BEGIN {
    printf "ratio Tempelo_PRO / xclock: program %.2f, X server %.2f\n", (b > 0 ? a / b : 0), (xb > 0 ? xa / xb : 0) }'
fi
kill "$comp" 2>/dev/null || true
# CPU shares inflate on a busy machine; the load says how far to trust them.
printf 'load average %s on %s cores\n' "$(cut -d' ' -f1-3 /proc/loadavg)" "$(nproc)"
rm -rf "$home" "$runtime"
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$inner" "$(realpath "$BIN")" "$SECONDS_TO_RUN" "$COMPARE" "${SETS[*]:-}" "$WINDOW" "$KEY"
