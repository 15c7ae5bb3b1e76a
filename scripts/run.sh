#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and runs it: on the current X display, or, when DISPLAY is unset,
# on a virtual desktop that it starts and announces.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
bin=${QUORVEL_BUILD_DIR:-$top/build}/quorvel
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$bin" "$@"
fi
echo "No DISPLAY set: starting Quorvel on a virtual desktop (use 'DISPLAY=<shown display> xdotool …' or a VNC server to look at it)."
exec "$top/scripts/virtual-desktop.sh" "$bin" "$@"
