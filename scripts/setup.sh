#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config mold
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-multimedia-dev qt6-speech-dev
  qt6-speech-flite-plugin qt6-svg-dev libqt6svg6 qt6-declarative-dev libxkbcommon-dev
  libplist-dev libplist-utils libzip-dev libpulse-dev libglib2.0-dev sqlite3 dbus
  fonts-lato fonts-dseg fonts-texgyre fonts-urw-base35 fonts-dotgothic16 fonts-opendin
  fonts-bebas-neue fonts-dejavu fontconfig
  fonts-quattrocento fonts-klaudia-berenika fonts-blankenburg fonts-fantasma fonts-ferrite-core
  fonts-jura fonts-sixtyfour fonts-kristi fonts-dancingscript fonts-leckerli-one fonts-tomsontalks
  fonts-comfortaa fonts-yanone-kaffeesatz
  libxcb1-dev libxcb-xfixes0-dev openbox libtimezonemap-data appstream desktop-file-utils
  sound-theme-freedesktop pulseaudio pulseaudio-utils
  python3 xvfb xauth tint2 xcompmgr xdotool x11-utils x11-apps imagemagick libxml2-utils
)
# Packages a caller needs besides (the tests' own tools).
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
