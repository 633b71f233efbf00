#!/bin/sh
# The desktop entry and the AppStream metadata that the install ships pass
# the freedesktop validators (offline).
# Usage: validate-desktop-files.sh <folder holding them>
set -eu
folder=$1
desktop-file-validate "$folder/com.quenford.TempeloPRO.desktop"
appstreamcli validate --no-net "$folder/com.quenford.TempeloPRO.metainfo.xml"
