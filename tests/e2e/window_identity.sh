#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The real window under a real X server carries the game's name as its window class, the one
# task switchers print and the desktop entry's StartupWMClass names, and the game's own icon in
# _NET_WM_ICON.
# Usage: window_identity.sh GAME WINDOW_CLASS
set -u
game=$1
window_class=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1

class=$(xprop -id "$window" WM_CLASS)
if [ "$class" != "WM_CLASS(STRING) = \"radamio\", \"$window_class\"" ]; then
  echo "the window class is: $class" >&2
  exit 1
fi

# _NET_WM_ICON holds, for each size, its width, its height and its pixels as ARGB cardinals.
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
for size in 16 32 48 64; do
  if ! grep -qE "(= |, )$size, $size, " <<<"$icon"; then
    echo "_NET_WM_ICON has no $size x $size icon: ${icon:0:200}" >&2
    exit 1
  fi
done
# The L board's light cyan, 0xff00ffff, is in the game's art and in no default icon of Qt's.
if ! grep -q "4278255615" <<<"$icon"; then
  echo "_NET_WM_ICON is not the game's icon" >&2
  exit 1
fi
echo "window $window: $class; _NET_WM_ICON with 16, 32, 48 and 64 px icons"
