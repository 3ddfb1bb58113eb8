#!/usr/bin/env bash
# Installs what is missing, builds the program, places it in its folder
# (QUENLAC_HOME, by default ~/Quenlac), creates the database there on the
# first run, and starts the program. The first administrator's password of a
# new database is printed last, after everything the set-up wrote, and the
# script says plainly when the program cannot start (no graphical desktop).
# CMAKE_BUILD_PARALLEL_LEVEL=N limits the build to N jobs at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLAC_TESTS=OFF >/dev/null
cmake --build "$build" --target quenlac quenlac-setup
folder="${QUENLAC_HOME:-$HOME/Quenlac}"
setup=$("$build/app/quenlac-setup" --folder "$folder")
cp "$build/app/quenlac-setup" "$folder/"

# What the set-up said, the administrator's password kept for the end.
password=$(printf '%s\n' "$setup" | grep '初始密碼' || true)
echo
printf '%s\n' "$setup" | grep -v '初始密碼' || true
if [ -n "$password" ]; then
  echo
  echo "============================================================"
  echo "$password"
  echo "請記下此密碼: 以 admin 登入時需要, 它不會再顯示, 也沒有存在任何地方。"
  echo "Note this password down: it is needed to sign in as admin and is shown only now."
  echo "============================================================"
fi
echo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "程式無法啟動: 找不到圖形桌面 (沒有 DISPLAY)。請在圖形桌面的終端機執行 $folder/quenlac"
  echo "The program cannot start: there is no graphical desktop (DISPLAY is not set)."
  echo "Start $folder/quenlac from a terminal on the desktop."
  exit 1
fi
status=0
"$folder/quenlac" || status=$?
if [ "$status" -ne 0 ]; then
  echo
  echo "程式未能啟動或異常結束 (結束代碼 $status)。若上方提到 display 或 xcb, 表示無法連上圖形桌面。"
  echo "The program could not start or ended abnormally (exit code $status); a message above about"
  echo "the display or xcb means it could not reach the graphical desktop. Start $folder/quenlac from"
  echo "a terminal on the desktop."
  exit "$status"
fi
