#!/usr/bin/env bash
# Installs what is missing, builds the program, places it in its folder
# (QUENLAC_HOME, by default ~/Quenlac), creates the database there on the
# first run, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLAC_TESTS=OFF >/dev/null
cmake --build "$build" --target quenlac quenlac-setup
folder="${QUENLAC_HOME:-$HOME/Quenlac}"
"$build/app/quenlac-setup" --folder "$folder"
cp "$build/app/quenlac-setup" "$folder/"
exec "$folder/quenlac"
