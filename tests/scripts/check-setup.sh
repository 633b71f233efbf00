#!/bin/sh
# The set-up script installs for ./run.sh only what the program needs, adds
# the test tools for ./test.sh, and never installs pulseaudio over another
# sound server. dpkg-query, apt-get and sudo are stand-ins that record what
# would have been installed.
# Usage: check-setup.sh <setup script>
set -eu
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin" "$work/runtime"
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for p; do :; done
case " $FAKE_INSTALLED " in *" $p "*) printf 'install ok installed' ;; *) exit 1 ;; esac
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$FAKE_LOG"
case "$*" in *--no-remove*pulseaudio*) [ -z "${FAKE_WOULD_REMOVE:-}" ] || exit 100 ;; esac
FAKE
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# Runs the script on a machine with the given packages; prints what it installed.
run() {
  log=$work/log
  : >"$log"
  PATH="$work/bin:$PATH" FAKE_LOG=$log XDG_RUNTIME_DIR=$work/runtime "$@" >/dev/null
  grep -E '(^| )install ' "$log" || true
}

test_tools="xvfb openbox tint2 xcompmgr xdotool imagemagick pulseaudio pulseaudio-utils"

# A fresh machine: the program's packages, no test tool.
out=$(FAKE_INSTALLED="" run bash "$setup")
echo "$out" | grep -qw qt6-base-dev || fail "run set-up does not install Qt: $out"
echo "$out" | grep -qw fonts-dseg || fail "run set-up does not install the fonts: $out"
for t in $test_tools; do
  echo "$out" | tr ' ' '\n' | grep -qx "$t" && fail "run set-up installs the test tool $t"
done

# The tests' set-up on a fresh machine: every test tool, pulseaudio on its own
# and only if nothing has to go for it.
out=$(FAKE_INSTALLED="" run bash "$setup" --tests)
for t in $test_tools; do
  echo "$out" | tr ' ' '\n' | grep -qx "$t" || fail "test set-up does not install $t"
done
echo "$out" | grep -q -- '--no-remove.*pulseaudio' || fail "pulseaudio is installed without --no-remove: $out"

# A desktop whose sound runs through PipeWire keeps it.
out=$(FAKE_INSTALLED="pipewire-pulse" run bash "$setup" --tests)
echo "$out" | tr ' ' '\n' | grep -qx pulseaudio && fail "pulseaudio installed beside pipewire-pulse"
echo "$out" | tr ' ' '\n' | grep -qx xvfb || fail "test tools left out beside pipewire-pulse"

# A sound server already answers on the user's runtime folder.
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' "$work/runtime/pulse-native" 2>/dev/null || true
mkdir -p "$work/runtime/pulse" && mv "$work/runtime/pulse-native" "$work/runtime/pulse/native"
out=$(FAKE_INSTALLED="" run bash "$setup" --tests)
echo "$out" | tr ' ' '\n' | grep -qx pulseaudio && fail "pulseaudio installed over a running sound server"
rm -rf "$work/runtime/pulse"

# apt would remove a package to install pulseaudio: the set-up goes on without it.
FAKE_INSTALLED="" FAKE_WOULD_REMOVE=1 run bash "$setup" --tests >/dev/null || fail "set-up failed when pulseaudio could not be installed"

# Everything present: nothing is installed, nothing updated.
all=$(sed -n '/^PACKAGES=(/,/^)/p; /^TEST_PACKAGES=(/,/^)/p' "$setup" | grep -v '[()]' | tr '\n' ' ')
: >"$work/log"
PATH="$work/bin:$PATH" FAKE_LOG=$work/log FAKE_INSTALLED="$all pulseaudio" bash "$setup" --tests >/dev/null
[ ! -s "$work/log" ] || fail "set-up ran apt-get with everything installed: $(cat "$work/log")"
echo "set-up package lists hold"
