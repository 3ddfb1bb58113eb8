#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only when some
# are missing (xvfb and xdotool: the tests on a private X display; the input
# methods fcitx5 and ibus with chewing, a session bus, openbox and xprop: the
# tests of what the clerk types there through each input method, with a
# window manager and without; libx11-dev: the bells the tests hear there;
# libssl-dev: the allocator the checked tests give OpenSSL).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache qt6-base-dev qt6-base-dev-tools libqt6printsupport6
          libsqlcipher-dev libssl-dev sqlcipher libsodium-dev mdbtools-dev libcups2-dev libx11-dev cups cups-client cups-filters poppler-utils libgl-dev libxcb1-dev fonts-arphic-uming fonts-arphic-ukai
          qt6-translations-l10n xvfb xdotool
          fcitx5 fcitx5-chewing fcitx5-frontend-qt6 ibus ibus-chewing dbus-daemon dbus-bin openbox x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
