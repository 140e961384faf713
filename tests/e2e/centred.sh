#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Under a window manager that draws a title bar, the window restored from maximised has its
# drawing area, not its outer frame, centred on the screen.
set -u
game=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb

openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; stop_all' EXIT
sleep 1

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
sleep 0.5
wmctrl -r ラダミオ -b remove,maximized_vert,maximized_horz
# The screen as the window manager offers it: the root window, for openbox has no panel here.
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
for _ in $(seq 1 50); do
  read -r x y w h < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  [ "$w" -lt "$screen_w" ] && break
  sleep 0.1
done
dx=$(( (2 * x + w) - screen_w )); dy=$(( (2 * y + h) - screen_h ))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  echo "the drawing area ${w}x${h} at ($x, $y) is not centred on the ${screen_w}x${screen_h} screen" >&2
  exit 1
fi
echo "the restored drawing area ${w}x${h} at ($x, $y) is centred on the ${screen_w}x${screen_h} screen"
