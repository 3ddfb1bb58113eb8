#!/usr/bin/env bash
# Builds the program in release and prints the timings of its heavy everyday
# work beside the same work done raw (see bench/bench.cpp and
# bench/rename/main.cpp), and for what a clerk waits for (a look-up, a window
# opening, a query) its aim too. Arguments go to both timing programs
# (--runs N, --scale N, --only CASE, --database DIR; bench/options.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLAC_TESTS=OFF -DQUENLAC_BENCH=ON >/dev/null
cmake --build "$build" --target quenlac-bench bench_rename
export QT_QPA_PLATFORM=offscreen
# Both run; the script fails when either did (a case that failed says so).
status=0
"$build/bench/quenlac-bench" "$@" || status=$?
[ "$status" -ne 2 ] || exit 2  # arguments it could not read: told once
"$build/bench/rename/bench_rename" "$@" || status=$?
exit "$status"
