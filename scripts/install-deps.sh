#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Installs, with apt-get, every Debian package that building, running and testing the game needs.
set -euo pipefail

packages=(
  cmake make g++ clang-format python3
  qt6-base-dev qt6-wayland libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils x11-xserver-utils
  librsvg2-bin desktop-file-utils appstream groff-base lintian dpkg-dev file
  dbus at-spi2-core python3-pyatspi python3-gi orca speech-dispatcher
  clang libclang-rt-14-dev valgrind openbox wmctrl xfwm4 locales
  lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 nodejs
  chromium chromium-driver python3-selenium python3-pil
  googletest g++-mingw-w64-x86-64-posix wine wine64 icoutils zip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
