#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvel need, when any is missing.
#   scripts/install-deps.sh            what building, running and testing need
#   scripts/install-deps.sh --viewer   that, and the VNC server that shows scripts/run.sh's virtual desktop
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-declarative-dev qt6-shadertools-dev qt6-tools-dev qt6-l10n-tools
  qt6-svg-dev qt6-image-formats-plugins
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qttest qml6-module-qt5compat-graphicaleffects
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth x11-xserver-utils x11-utils xdotool picom openbox trayer xclip imagemagick scrot dbus-daemon
  at-spi2-core zenity
  libgl-dev libx11-dev
  libxcb1-dev libxcb-shm0-dev libxcb-xinput-dev libxcb-keysyms1-dev libxcb-randr0-dev libxcb-xtest0-dev libxcb-shape0-dev libxcb-xkb-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
)

# Only for looking at the virtual desktop that scripts/run.sh starts when there is no display.
VIEWER_PACKAGES=(
  x11vnc
)
[[ "${1:-}" == --viewer ]] && PACKAGES+=("${VIEWER_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=()
[[ $(id -u) -eq 0 ]] || SUDO=(sudo)
echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
