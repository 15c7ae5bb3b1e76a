#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and runs every test (unit, QML, X11 and end-to-end) on a virtual desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${QUORVEL_BUILD_DIR:-$top/build}
cd "$build"
exec "$top/scripts/virtual-desktop.sh" ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@"
