#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The real program with real X input: typing 3 and Enter puts pattern 3 on the frame, whose first
# cell then shows dark blue in a screenshot of the window; typing q ends the program with status 0.
# An optional second argument runs the game at that many device pixels a logical pixel.
set -u
game=$1
scale=${2:-1}
export QT_SCALE_FACTOR=$scale
source "$(dirname "$0")/xvfb.sh"
start_xvfb

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
wait_for_start_up_picture "$window" "$scale" || exit 1

# Frame cell (1, 1) spans 3750..4100 by 550..900 twips: at 96 dpi its middle is (261, 48)
# logical pixels; the screenshot is in device pixels.
cx=$((261 * scale))
cy=$((48 * scale))
before=$(colour_at "$window" $cx $cy)
if [ "$before" != "0,0,0" ]; then
  echo "cell (1, 1) is $before before the move, not black" >&2
  exit 1
fi

# Real input through the XTEST extension, to the window that has the input focus.
focus_window "$window" || exit 1
xdotool type --delay 50 "3" || exit 1
xdotool key Return || exit 1
if ! wait_until 5 "pattern 3's first cell" colour_is "$window" $cx $cy 0,0,128; then
  echo "cell (1, 1) is $(colour_at "$window" $cx $cy) after typing 3 and Enter, not dark blue (0,0,128)" >&2
  exit 1
fi

xdotool type "q" || exit 1
game_ended || exit 1
if [ "$GAME_STATUS" != 0 ]; then
  echo "q ended the game with status $GAME_STATUS, not 0" >&2
  exit 1
fi
echo "pattern 3 appeared at cell (1, 1); q ended the game with status 0"
