#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when everything is present.
# Usage: setup.sh            what the program needs to build and run
#        setup.sh --tests    that, and the tools the tests drive
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config mold
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev libqt6svg6 qt6-declarative-dev
  libxkbcommon-dev
  libplist-dev libminizip-dev libpng-dev libpulse-dev libglib2.0-dev dbus
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev flite1-dev
  fonts-lato fonts-dseg fonts-texgyre fonts-urw-base35 fonts-dotgothic16 fonts-opendin
  fonts-bebas-neue fonts-dejavu fontconfig
  fonts-quattrocento fonts-klaudia-berenika fonts-blankenburg fonts-fantasma fonts-ferrite-core
  fonts-jura fonts-sixtyfour fonts-kristi fonts-dancingscript fonts-leckerli-one fonts-tomsontalks
  fonts-comfortaa fonts-yanone-kaffeesatz
  libxcb1-dev libxcb-xfixes0-dev libxcb-shape0-dev libxcb-composite0-dev libxcb-xinput-dev libtimezonemap-data
  sound-theme-freedesktop python3
)
# Test tools stay off a user's desktop unless asked for: an X server of the
# tests' own with a window manager, tray and compositor, the tools that drive
# and grab it, the validators, a headless Wayland compositor with XWayland
# for the Wayland session test, a wall clock set ahead for one program, and
# the other window managers (with a terminal and wmctrl to stand in for the
# user's programs) under which the windows the program opens by itself are
# tried, since managers differ in focus and stacking.
TEST_PACKAGES=(
  openbox appstream desktop-file-utils libplist-utils sqlite3 pulseaudio-utils
  xvfb xauth tint2 xcompmgr xdotool x11-utils x11-apps x11-xserver-utils imagemagick libxml2-utils hsetroot
  weston xwayland libfaketime
  xterm wmctrl xfwm4 metacity fluxbox icewm jwm
)

with_tests=0
if [ "${1:-}" = "--tests" ]; then with_tests=1; fi
if ((with_tests)); then PACKAGES+=("${TEST_PACKAGES[@]}"); fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=0
apt_install() {
  if ((!updated)); then $SUDO apt-get update -qq; updated=1; fi
  $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! installed "$p"; then missing+=("$p"); fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_install "${missing[@]}"
fi

# The sound tests start a PulseAudio server of their own in a private runtime
# folder. Installing pulseaudio would take the place of a desktop's sound
# server (PipeWire's pipewire-pulse), so it comes only where none is
# installed or running, and never at the cost of removing a package; without
# it those tests skip.
if ((with_tests)) && ! installed pulseaudio; then
  runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
  if installed pipewire-pulse || [ -S "$runtime/pulse/native" ]; then
    echo "Not installing pulseaudio: a sound server is installed or running; the sound tests skip."
  elif ! apt_install --no-remove pulseaudio; then
    echo "Not installing pulseaudio: it would remove another package; the sound tests skip."
  fi
fi
