#!/usr/bin/env bash
# Installs what is missing, builds everything with the address and
# undefined-behaviour checkers, and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build-test"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Check -DQUENLAC_SANITIZE=ON -DQUENLAC_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
