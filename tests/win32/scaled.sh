#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Windows edition under wine with Windows' display scaled to SCALE times 96 dpi: the
# start-up draws what the desktop edition draws at that many device pixels a pixel, boxes and
# lines pixel for pixel; a typed 3 puts its board down where the scaled frame has cell (1, 1);
# a typed q ends the program with status 0.
# Usage: scaled.sh RADAMIO.exe DESKTOP_DRAWING OUTPUT_DIR SCALE
set -u
game=$1
desktop=$2
out=$3
scale=$4
source "$(dirname "$0")/wine_session.sh"
need_desktop_drawing "$desktop"
mkdir -p "$out"

fail() {
  echo "$*" >&2
  exit 1
}

# Windows keeps its scaling as the screen's dots per inch; wine reads it from the same place.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    fail "cannot set the dpi to $1"
}
# The screen is large enough for all the game draws at that scale. Wine starts its desktop on
# the display first, then takes the setting for the programs that start after.
times() { awk -v a="$1" -v b="$scale" 'BEGIN { printf "%d", a * b }'; }
dpi=$(times 96)
start_display "$(times 1280)x$(times 720)"
set_dpi "$dpi"
trap 'set_dpi 96; stop_all' EXIT

wine "$game" &
GAME_PID=$!
window=$(game_window) || exit 1

shows_desktop_drawing "scaled-$scale" --scale "$scale" ||
  fail "at $scale times 96 dpi the start-up is not the desktop edition's drawing"
echo "start-up at $dpi dpi: the desktop edition's drawing at scale $scale"

# Frame cell (1, 1) has its middle at (3925, 725) twips.
x=$(((3925 * dpi + 720) / 1440))
y=$(((725 * dpi + 720) / 1440))
xdotool type --delay 50 "3"
xdotool key Return
wait_for_colour "$window" "$x" "$y" "0,0,128" || fail "typing 3 and Enter put no board on cell (1, 1)"
echo "typed 3: pattern 3 on cell (1, 1)"

xdotool type "q"
game_ended || exit 1
[ "$GAME_STATUS" = 0 ] || fail "q ended the game with status $GAME_STATUS, not 0"
echo "q ended the game with status 0"
