#!/bin/sh
# Installs the build into a throw-away prefix, checks the layout, then lets
# the installed login helper start the installed program and waits for that
# program to seed a fresh data folder from share/tempelo.
# Usage: check-install.sh <cmake> <build folder>
set -eu
cmake=$1
build=$2
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/Tempelo_PRO libexec/tempelo/TempeloHelperApp libexec/tempelo/tempelo-fetch; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f is not an installed program"
done
for f in share/tempelo/TempeloPRO.sqlite share/tempelo/help.zip \
    share/applications/com.quenford.TempeloPRO.desktop \
    share/metainfo/com.quenford.TempeloPRO.metainfo.xml \
    share/icons/hicolor/scalable/apps/com.quenford.TempeloPRO.svg; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done
ls "$prefix"/share/tempelo/ThemesImages/description_*.png >/dev/null 2>&1 || fail "no factory theme pictures"
# The menu starts the installed program wherever the install went, whether
# its bin folder is on PATH or not; the entry stays valid.
entry=$prefix/share/applications/com.quenford.TempeloPRO.desktop
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "$prefix/bin/Tempelo_PRO" ] || fail "the installed entry starts \"$exec_line\""

# A home of its own, so the run neither reads nor writes anybody's files and
# the single-instance guard meets no other program.
home=$work/home
mkdir -p "$home/runtime" "$home/site"
chmod 700 "$home/runtime"
data=$home/data/Tempelo/Tempelo_PRO
# A new help version on the site: the launch's check downloads it through
# the installed tempelo-fetch, and installs the archive.
mkdir -p "$home/site/help/horoluxpro"
printf 7 > "$home/site/help/horoluxpro/helpVersion.txt"
cp "$prefix/share/tempelo/help.zip" "$home/site/help/horoluxpro/help.zip"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen TEMPELO_URL_BASE=file://$home/site \
  "$prefix/libexec/tempelo/TempeloHelperApp" || fail "the helper ended with $?"

# The program holds its single-instance lock, whose first line is its process id.
for _ in $(seq 1 100); do
  if [ -s "$data/Tempelo_PRO.lock" ] && [ -s "$data/TempeloPRO.sqlite" ] \
      && ls "$data"/description_*.png >/dev/null 2>&1; then
    break
  fi
  sleep 0.2
done
[ -s "$data/Tempelo_PRO.lock" ] && pid=$(head -n 1 "$data/Tempelo_PRO.lock")
[ -n "$pid" ] || fail "the helper did not start the installed program"
[ -s "$data/TempeloPRO.sqlite" ] || fail "the program has no database"
# Only share/tempelo holds these pictures: their copies show the program found it.
ls "$data"/description_*.png >/dev/null 2>&1 || fail "the program did not copy the factory theme pictures"
for _ in $(seq 1 100); do
  grep -q '"LastHelpVersion": *"7"' "$home/config/Tempelo/Tempelo_PRO/defaults.json" 2>/dev/null && break
  sleep 0.2
done
grep -q '"LastHelpVersion": *"7"' "$home/config/Tempelo/Tempelo_PRO/defaults.json" 2>/dev/null \
  || fail "the installed program did not download the new help"
echo "installed layout works"
