#!/bin/sh
# ./run.sh checks the packages and configures the build only when something
# asks for it: the first start, a changed package list, a build folder never
# configured or the sanitizers asked for; any other start goes straight to
# the build and the program; after ./test.sh, whose set-up covers the
# program's, it checks no package either. The scripts run in a copy of the
# tree with stand-ins for the set-up, cmake, ninja, ctest and the program
# that record their calls, and whatever the caller's environment asks (the
# sanitizers, another build folder) reaches them only where a step says so.
# Usage: check-run.sh <source tree>
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$work/tree
mkdir -p "$tree/scripts" "$work/bin"
cp "$source/run.sh" "$source/test.sh" "$tree/"
cp "$source/scripts/build.sh" "$tree/scripts/"
log=$work/log
printf '#!/bin/sh\necho setup >>"%s"\n' "$log" >"$tree/scripts/setup.sh"
# cmake configures by writing build.ninja and the cache; ninja builds the program.
cat >"$work/bin/ninja" <<FAKE
#!/bin/sh
echo build >>"$log"
mkdir -p "\$2/bin"
printf '#!/bin/sh\necho program >>"$log"\n' >"\$2/bin/Tempelo_PRO"
chmod +x "\$2/bin/Tempelo_PRO"
FAKE
cat >"$work/bin/cmake" <<FAKE
#!/bin/sh
echo "configure \$*" >>"$log"
while [ \$# -gt 0 ]; do
  case "\$1" in -B) dir=\$2 ;; -DTEMPELO_SANITIZE=ON) sanitize=1 ;; esac
  shift
done
mkdir -p "\$dir"
touch "\$dir/build.ninja"
[ -z "\${sanitize:-}" ] || echo 'TEMPELO_SANITIZE:BOOL=ON' >"\$dir/CMakeCache.txt"
FAKE
printf '#!/bin/sh\necho ctest >>"%s"\n' "$log" >"$work/bin/ctest"
chmod +x "$tree/"*.sh "$tree/scripts/"*.sh "$work/bin/cmake" "$work/bin/ninja" "$work/bin/ctest"

# Runs a script of the tree (run.sh, test.sh) with the variables given;
# prints the steps it took on one line.
steps() {
  script=$1
  shift
  : >"$log"
  env -u TEMPELO_SANITIZE -u TEMPELO_BUILD_DIR PATH="$work/bin:$PATH" "$@" "$tree/$script" >/dev/null \
    || fail "$script failed"
  tr '\n' ' ' <"$log" | sed 's/ -S [^ ]* -B [^ ]* -G Ninja//g; s/ $//'
}
start() { steps run.sh "$@"; }
expect() {
  [ "$1" = "$2" ] || fail "$3: the steps were \"$1\", not \"$2\""
}

expect "$(start)" "setup configure build program" "a fresh tree"
expect "$(start)" "build program" "nothing changed"
sleep 1
touch "$tree/scripts/setup.sh"
expect "$(start)" "setup build program" "the package list changed"
rm "$tree/build/build.ninja"
expect "$(start)" "configure build program" "an unconfigured build folder"
expect "$(start TEMPELO_SANITIZE=1)" "configure -DTEMPELO_SANITIZE=ON build program" "the sanitizers asked for"
expect "$(start TEMPELO_SANITIZE=1)" "build program" "the sanitizers already on"

# The tests' set-up leaves the mark run.sh reads, with or without the
# sanitizers (whose build has a folder of its own).
rm -rf "$tree/build" "$tree/build-asan"
expect "$(steps test.sh)" "setup configure build ctest" "the tests"
expect "$(start)" "build program" "a start after the tests"
rm -rf "$tree/build" "$tree/build-asan"
expect "$(steps test.sh TEMPELO_SANITIZE=1)" "setup configure -DTEMPELO_SANITIZE=ON build ctest" \
  "the tests with the sanitizers"
expect "$(start)" "configure build program" "a start after the tests with the sanitizers"
echo "run.sh does only what changed asks for"
