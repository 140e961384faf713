#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The real program under a real X server: its window appears titled ラダミオ, and closing it
# ends the program with status 0, whether the close comes as a window manager's close button
# sends it (WM_DELETE_WINDOW, from x_close) or from a running window manager (wmctrl -c).
set -u
game=$1
x_close=$2
source "$(dirname "$0")/xvfb.sh"
start_xvfb

# Starts the game, closes its window with COMMAND... and checks that it ended with status 0.
closes() {  # HOW COMMAND...
  local how=$1
  shift
  "$game" &
  GAME_PID=$!
  window=$(game_window) || exit 1
  "$@" || exit 1
  game_ended || exit 1
  if [ "$GAME_STATUS" != 0 ]; then
    echo "$how: the game ended with status $GAME_STATUS, not 0" >&2
    exit 1
  fi
  echo "window $window closed by $how; exit status 0"
}
delete_window() { "$x_close" "$window"; }

closes "WM_DELETE_WINDOW" delete_window
start_window_manager || exit 1
closes "the window manager (wmctrl -c)" wmctrl -c ラダミオ
