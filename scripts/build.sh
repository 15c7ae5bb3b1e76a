#!/usr/bin/env bash
# Configures (once) and builds Quorvel into ./build (or $QUORVEL_BUILD_DIR).
#   scripts/build.sh              everything: the program, its H.264 writer, the tests, their tools and the benchmarks
#   scripts/build.sh TARGET...    only those targets and what they need, e.g. scripts/build.sh quorvel quorvel_ffmpeg
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVEL_BUILD_DIR:-$top/build}
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
