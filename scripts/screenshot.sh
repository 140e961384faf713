#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Takes the screenshot the README and the AppStream metainfo show: the real window under a
# private X server, three boards put down by typed numbers, the cursor bar lit on the next cell.
# Usage: screenshot.sh GAME OUTPUT.png
set -eu
game=$(readlink -f "$1")
output=$2
source "$(dirname "$0")/../tests/e2e/xvfb.sh"
start_xvfb

"$game" &
GAME_PID=$!
window=$(game_window)
focus_window "$window"
for n in 4 10 14; do
  xdotool type --delay 30 "$n"
  xdotool key Return
done
# The bar blinks: wait until it shows white on its cell, (4, 3).
wait_until 3 "the lit cursor bar" colour_is "$window" 331 85 255,255,255
import -window "$window" -depth 8 -strip "png:$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
