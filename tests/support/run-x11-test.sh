#!/usr/bin/env bash
# Runs one test program on its own virtual X server.
set -euo pipefail
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb TEMPELO_TEST=1
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
