#!/usr/bin/env bash
# Installs what is missing, builds everything (the program, the tests and their tools, the benchmarks) and runs
# every test (unit, QML, X11 and end-to-end) on a virtual desktop,
# then the unit tests again under AddressSanitizer and UBSan (QUORVEL_SKIP_SANITIZERS=1 leaves that pass out).
# Extra arguments go to ctest, e.g. ./scripts/test.sh -L unit
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${QUORVEL_BUILD_DIR:-$top/build}
(cd "$build" && "$top/scripts/virtual-desktop.sh" ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@")

# The second build doubles the build time: on a small machine the pass is left out to keep the run short.
if [[ "${QUORVEL_SKIP_SANITIZERS:-0}" != 1 && $# -eq 0 && $(nproc) -lt 4 ]]; then
  echo "== sanitizer pass left out on $(nproc) cores (QUORVEL_SKIP_SANITIZERS=0 and 4 or more cores run it)"
elif [[ "${QUORVEL_SKIP_SANITIZERS:-0}" != 1 && $# -eq 0 ]]; then
  asan=${QUORVEL_ASAN_BUILD_DIR:-$top/build-asan}
  echo "== unit tests under AddressSanitizer and UBSan"
  [[ -f "$asan/build.ninja" ]] || cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON >/dev/null
  cmake -S "$top" -B "$asan" >/dev/null
  mapfile -t targets < <(cd "$asan" && ctest -N -L unit | sed -n 's/^ *Test *#[0-9]*: //p')
  cmake --build "$asan" --parallel "$(nproc)" --target "${targets[@]}"
  # Leak reports are left out: Qt keeps some allocations for the life of the process, and a recording thread
  # that outlives the shutdown wait is deliberately never deleted.
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure --timeout 300 -j "$(nproc)" -L unit)
fi
