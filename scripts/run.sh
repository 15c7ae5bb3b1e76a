#!/usr/bin/env bash
# Installs what is missing, builds Quorvel (the program and its H.264 writer, nothing else: scripts/test.sh builds
# the tests) and runs it: on the current X display, or, when DISPLAY is unset, on a virtual desktop that it starts
# and serves to VNC viewers. Quitting Quorvel ends that desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n "${DISPLAY:-}" ]]; then
  "$top/scripts/install-deps.sh"
else
  "$top/scripts/install-deps.sh" --viewer
fi
"$top/scripts/build.sh" quorvel quorvel_ffmpeg
bin=${QUORVEL_BUILD_DIR:-$top/build}/quorvel
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$bin" "$@"
fi
echo "No DISPLAY set: starting Quorvel on a virtual desktop."
QUORVEL_VDESKTOP_VNC=1 exec "$top/scripts/virtual-desktop.sh" "$bin" "$@"
