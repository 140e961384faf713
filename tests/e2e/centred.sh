#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Under a window manager that draws a title bar, the window restored from maximised has its
# drawing area, not its outer frame, centred on the screen.
set -u
game=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb

start_window_manager || exit 1

# Whether the window manager shows the window maximised both ways.
maximised() {
  local state
  state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
  [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
# Reads the drawing area's place and size; true once it is narrower than the screen.
restored() {
  read -r x y w h < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  [ "$w" -lt "$screen_w" ]
}

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
# The game maximises itself at start-up; restoring it before that would be undone by it.
wait_until 10 "the window's maximising" maximised || exit 1
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz || exit 1
# The screen as the window manager offers it: the root window, for openbox has no panel here.
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
wait_until 5 "the window's restoring" restored || exit 1
dx=$(( (2 * x + w) - screen_w )); dy=$(( (2 * y + h) - screen_h ))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  echo "the drawing area ${w}x${h} at ($x, $y) is not centred on the ${screen_w}x${screen_h} screen" >&2
  exit 1
fi
echo "the restored drawing area ${w}x${h} at ($x, $y) is centred on the ${screen_w}x${screen_h} screen"
