#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The real program under a real X server: its window appears titled ラダミオ, and closing it
# through the window system ends the program with status 0.
set -u
game=$1
x_close=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
"$x_close" "$window" || exit 1
game_ended || exit 1
if [ "$GAME_STATUS" != 0 ]; then
  echo "the game ended with status $GAME_STATUS, not 0" >&2
  exit 1
fi
echo "window $window closed; exit status 0"
