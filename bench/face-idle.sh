#!/usr/bin/env bash
# Idle cost of a clock face: runs Tempelo_PRO on a 1920x1080 virtual screen
# (--screen WxH for another size; --set clockSize=95 for the largest face)
# for a while and prints its CPU use (% of one core) and the X server's, both
# from the scheduler's own per-thread accounts (nanoseconds: the 10 ms clock
# ticks of /proc/PID/stat miss short bursts), its peak resident memory, how
# often its threads woke (context switches a second, all threads), how many
# frames it painted a second and the CPU time of one frame.
# --compare runs `xclock -update 1` at the same size too, and the floor: a bare
# Qt widget repainting a small moving line 25 times a second (face-floor-bench,
# built with the benchmarks), in the same run. Each face's program, X server
# and compositor CPU a frame is given as a ratio to the floor's.
# --type all measures every type that has a face, one after the other.
# --no-compositor runs without a compositing manager.
# --wallpaper publishes a wallpaper on the root window first (hsetroot, a
# gradient), as a desktop's wallpaper setter does.
# --bare-desktop is a desktop as a plain window manager leaves it: openbox,
# no compositor, no wallpaper published (the root painted a plain colour, as
# xsetroot does), and each face with its background off, the hands and dials
# alone over the desktop.
# --state covered puts another window over the clock, --state unmapped
# takes its window off the screen: a face that cannot be seen paints nothing.
# Usage: bench/face-idle.sh [--type analog|all] [--compare] [--seconds N]
#                           [--no-compositor] [--state shown|covered|unmapped]
#                           [--floor-interval MS] [--set key=value]...
#                           [--wallpaper] [--bare-desktop] [--screen WxH]
# --type takes any clock type that has a face (`tempelo-render types` lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${TEMPELO_BIN:-${TEMPELO_BUILD_DIR:-build}/bin}"
SECONDS_TO_RUN=60
COMPARE=0
COMPOSITOR=1
STATE=shown
TYPE=analog
FLOOR_INTERVAL=40
WALLPAPER=0
BARE=0
SETS=()
SCREEN=1920x1080
while (($#)); do
  case "$1" in
    --compare) COMPARE=1 ;;
    --floor-interval) FLOOR_INTERVAL="$2"; shift ;;
    --no-compositor) COMPOSITOR=0 ;;
    --seconds) SECONDS_TO_RUN="$2"; shift ;;
    --screen) SCREEN="$2"; shift ;;
    --set) SETS+=("$2"); shift ;;
    --state) STATE="$2"; shift ;;
    --type) TYPE="$2"; shift ;;
    --wallpaper) WALLPAPER=1 ;;
    --bare-desktop) BARE=1; COMPOSITOR=0; WALLPAPER=0 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
case "$STATE" in shown|covered|unmapped) ;; *) echo "unknown state $STATE" >&2; exit 2 ;; esac
[[ "$SCREEN" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]] || { echo "unknown screen size $SCREEN (WxH)" >&2; exit 2; }

# The types' windows and settings keys come from the program's own table.
types=$("$BIN/tempelo-render" types 2>/dev/null | awk '$4 == "face"')
if [ "$TYPE" = all ]; then
  rows=$types
else
  rows=$(awk -v t="$TYPE" '$1 == t' <<<"$types")
  if [ -z "$rows" ]; then
    echo "unknown clock type $TYPE or one without a face; types: $(awk '{print $1}' <<<"$types" | paste -sd ' ')" >&2
    exit 2
  fi
fi

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
BIN="$1"; SECS="$2"; COMPARE="$3"; SETS="$4"; COMPOSITOR="$5"; STATE="$6"; ROWS="$7"; FLOOR_INTERVAL="$8"; WALLPAPER="$9"
BARE="${10}"
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
# Per thread: "thread cpu-ns switches". A thread that ends (an idle pool
# thread, after half a minute) takes its counts with it, so two of these are
# compared thread by thread: one that ended is left out rather than read as
# a fall, one that began counts from nothing.
threads() {
  local t ns sw
  for t in /proc/"$1"/task/*; do
    read -r ns _ <"$t/schedstat" 2>/dev/null || continue
    sw=$(awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' "$t/status" 2>/dev/null) || continue
    echo "${t##*/} $ns $sw"
  done
}
grown() { # before after column -> what the threads alive at the end added
  awk -v col="$3" 'NR == FNR { was[$1] = $col; next } { n += $col - ($1 in was ? was[$1] : 0) } END { printf "%.0f\n", n }' \
    <(echo "$1") <(echo "$2")
}
mono_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }
# This run's own server: other runs may have theirs on the same machine.
xpid=$(pgrep -f "^Xvfb ${DISPLAY%.*}( |$)" | head -n 1)
xpid=${xpid:-$(pgrep -n Xvfb)}
# The compositor composes every frame a program sends: its CPU is the frame's too.
comp_ns() { if [ -n "$comp" ]; then cpu_ns "$comp"; else echo 0; fi; }
measure() { # pid seconds -> "app% x% wakeups/s app-ns t0 t1 x-ns compositor-ns"
  local pid=$1 secs=$2
  local p0 x0 c0 t0 p1 x1 c1 t1 a w
  t0=$(mono_ns); p0=$(threads "$pid"); x0=$(cpu_ns "$xpid"); c0=$(comp_ns)
  sleep "$secs"
  p1=$(threads "$pid"); x1=$(cpu_ns "$xpid"); c1=$(comp_ns); t1=$(mono_ns)
  a=$(grown "$p0" "$p1" 2); w=$(grown "$p0" "$p1" 3)
  awk -v a="$a" -v x=$((x1 - x0)) -v c=$((c1 - c0)) -v w="$w" -v t=$((t1 - t0)) -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "%.2f %.2f %.0f %.0f %s %s %.0f %.0f\n", 100 * a / t, 100 * x / t, w * 1e9 / t, a, t0, t1, x, c }'
}
frames_in() { # log t0 t1 -> frames painted between the two instants
  awk -v a="$2" -v b="$3" '$1 >= a && $1 < b { n++ } END { print n + 0 }' "$1" 2>/dev/null || echo 0
}
per_frame() { # ns frames -> microseconds a frame, or - without frames
  awk -v ns="$1" -v n="$2" 'BEGIN { if (n > 0) printf "%.0f", ns / 1000 / n; else printf "-" }'
}
export QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
if [ "$WALLPAPER" = 1 ]; then hsetroot -add '#3a6b8c' -add '#d9c27a' -gradient 30 >/dev/null; fi
if [ "$BARE" = 1 ]; then
  openbox --sm-disable >/dev/null 2>&1 & wm=$!
  # A plain root that no wallpaper property names.
  hsetroot -solid '#2a6f97' >/dev/null
  xprop -root -remove _XROOTPMAP_ID || true
  xprop -root -remove ESETROOT_PMAP_ID || true
  sleep 1
fi
comp=
if [ "$COMPOSITOR" = 1 ]; then xcompmgr >/dev/null 2>&1 & comp=$!; fi
side=$((SCREEN_HEIGHT * 50 / 100 - 40))
while read -r TYPE WINDOW KEY _; do
  [ -n "$TYPE" ] || continue
  home=$(mktemp -d); runtime=$(mktemp -d); chmod 700 "$runtime"
  export HOME="$home" XDG_RUNTIME_DIR="$runtime"
  # The type's window opens; its settings may be pre-set, e.g. handsSecondAnimation=0.
  mkdir -p "$home/.config/Tempelo/Tempelo_PRO"
  python3 - "$home" "$WINDOW" "$KEY" "$SETS" "$BARE" <<'PY'
import json, os, sys
home, window, key, sets, bare = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split(), sys.argv[5] == '1'
prefs = {}
if bare:
    # The digital face's image fill without a picture draws no background.
    prefs = {'backgroundType': 2, 'backgroundImagePath': ''} if window == 'digitalWindow' else {'backgroundIsEnabled': False}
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
  frames="$home/frames"
  TEMPELO_FRAME_LOG="$frames" "$BIN/Tempelo_PRO" >/dev/null 2>&1 & app=$!
  sleep 5
  cover=
  if [ "$STATE" != shown ]; then
    win=$(xdotool search --all --pid "$app" --onlyvisible --name . 2>/dev/null | head -n 1 || true)
    if [ -z "$win" ]; then echo "no clock window found" >&2; kill "$app"; exit 1; fi
    if [ "$STATE" = covered ]; then
      xlogo -geometry "${SCREEN_WIDTH}x${SCREEN_HEIGHT}+0+0" >/dev/null 2>&1 & cover=$!
    else
      xdotool windowunmap "$win"
    fi
    sleep 2
  fi
  read -r appcpu xcpu appwake appns t0 t1 xns compns < <(measure "$app" "$SECS")
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
  [ -z "$cover" ] || kill "$cover"
  kill "$app"; wait "$app" 2>/dev/null || true
  n=$(frames_in "$frames" "$t0" "$t1")
  printf "clock %s (window %s, %s)\n" "$TYPE" "$WINDOW" "$STATE"
  awk -v n="$n" -v ns="$appns" -v t0="$t0" -v t1="$t1" -v c="$appcpu" -v x="$xcpu" -v p=$((peak / 1024)) -v w="$appwake" 'BEGIN {
    printf "Tempelo_PRO  cpu %6.2f %%   X server %6.2f %%   peak RSS %d MB   wake-ups %s/s   frames %.1f/s   %s us/frame\n",
      c, x, p, w, n * 1e9 / (t1 - t0), (n > 0 ? sprintf("%.0f", ns / 1000 / n) : "-") }'
  printf '             a frame: program %s us   X server %s us   compositor %s us\n' \
    "$(per_frame "$appns" "$n")" "$(per_frame "$xns" "$n")" "$(per_frame "$compns" "$n")"
  if [ "$COMPARE" = 1 ]; then
    xclock -update 1 -geometry "${side}x${side}+0+0" >/dev/null 2>&1 & xc=$!
    sleep 3
    read -r xccpu xcx xcwake _ _ _ < <(measure "$xc" "$SECS")
    kill "$xc"; wait "$xc" 2>/dev/null || true
    printf 'xclock       cpu %6s %%   X server %6s %%                  wake-ups %s/s\n' "$xccpu" "$xcx" "$xcwake"
    awk -v a="$appcpu" -v b="$xccpu" -v xa="$xcpu" -v xb="$xcx" 'BEGIN {
      printf "ratio Tempelo_PRO / xclock: program %.2f, X server %.2f\n", (b > 0 ? a / b : 0), (xb > 0 ? xa / xb : 0) }'
    floorlog="$home/floor-frames"
    TEMPELO_FRAME_LOG="$floorlog" "$BIN/face-floor-bench" "$side" "$FLOOR_INTERVAL" >/dev/null 2>&1 & fl=$!
    sleep 3
    read -r flcpu flx flwake flns ft0 ft1 flxns flcompns < <(measure "$fl" "$SECS")
    flpeak=$(awk '/VmHWM/ {print $2}' "/proc/$fl/status")
    kill "$fl"; wait "$fl" 2>/dev/null || true
    fn=$(frames_in "$floorlog" "$ft0" "$ft1")
    awk -v n="$fn" -v t0="$ft0" -v t1="$ft1" -v c="$flcpu" -v x="$flx" -v p=$((flpeak / 1024)) -v w="$flwake" 'BEGIN {
      printf "Qt floor     cpu %6.2f %%   X server %6.2f %%   peak RSS %d MB   wake-ups %s/s   frames %.1f/s\n",
        c, x, p, w, n * 1e9 / (t1 - t0) }'
    printf '             a frame: program %s us   X server %s us   compositor %s us\n' \
      "$(per_frame "$flns" "$fn")" "$(per_frame "$flxns" "$fn")" "$(per_frame "$flcompns" "$fn")"
    awk -v a="$appns" -v n="$n" -v x="$xns" -v c="$compns" -v fa="$flns" -v fn="$fn" -v fx="$flxns" -v fc="$flcompns" 'BEGIN {
      r = "-"; rx = "-"; rc = "-"
      if (n > 0 && fn > 0) {
        if (fa > 0) r = sprintf("%.2f", (a / n) / (fa / fn))
        if (fx > 0) rx = sprintf("%.2f", (x / n) / (fx / fn))
        if (fx + fc > 0) rc = sprintf("%.2f", ((x + c) / n) / ((fx + fc) / fn))
      }
      printf "ratio a frame, Tempelo_PRO / Qt floor: program %s, X server %s, X server with compositor %s\n", r, rx, rc }'
  fi
  rm -rf "$home" "$runtime"
done <<<"$ROWS"
[ -z "$comp" ] || kill "$comp" 2>/dev/null || true
[ "$BARE" = 0 ] || kill "$wm" 2>/dev/null || true
# CPU shares inflate on a busy machine; the load says how far to trust them.
printf 'load average %s on %s cores\n' "$(cut -d' ' -f1-3 /proc/loadavg)" "$(nproc)"
INNER
chmod +x "$inner"
SCREEN_WIDTH=${SCREEN%x*} SCREEN_HEIGHT=${SCREEN#*x} \
  xvfb-run -a -s "-screen 0 ${SCREEN}x24 -nolisten tcp" "$inner" "$(realpath "$BIN")" "$SECONDS_TO_RUN" "$COMPARE" "${SETS[*]:-}" "$COMPOSITOR" "$STATE" "$rows" "$FLOOR_INTERVAL" "$WALLPAPER" "$BARE"
