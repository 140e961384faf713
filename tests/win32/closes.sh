#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Windows edition under wine ends with status 0 within a second whenever its window is
# closed, whichever way: by the window manager (wmctrl -c, as its close button does), by Alt+F4
# through the window manager, by WM_CLOSE posted from another process, by the system menu's
# Close, and by WM_CLOSE while the help box is open.
# Usage: closes.sh RADAMIO.exe WINDOW_PROBE.exe
set -u
game=$1
probe=$2
source "$(dirname "$0")/wine_session.sh"
start_display

fail() {
  echo "$*" >&2
  exit 1
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }
game_gone() { ! game_running; }

# Starts the game and waits until its window is up with Text1 focused.
start_game() {
  wine "$game" &
  GAME_PID=$!
  window=$(game_window) || exit 1
  wait_until 10 "Text1 focused" probe_says "focus=Text1" || exit 1
}
probe_says() { wine "$probe" state 2>/dev/null | grep -qxF "$1"; }

# Closes the window with COMMAND... and checks that the game is gone within a second, status 0.
closes() {  # HOW COMMAND...
  local how=$1
  shift
  start_game
  "$@" || fail "$how: could not close the window"
  wait_until 1 "the game's end after $how" game_gone || fail "$how left the program running"
  game_ended || exit 1
  [ "$GAME_STATUS" = 0 ] || fail "$how ended the game with status $GAME_STATUS, not 0"
  echo "$how: ended within a second with status 0"
}

alt_f4() { xdotool key alt+F4; }
help_then_close() {
  xdotool key F1
  wine "$probe" box >/dev/null || return 1
  wine "$probe" close
}

closes "the window manager's close (wmctrl -c)" wmctrl -c ラダミオ
closes "Alt+F4 through the window manager" alt_f4
closes "WM_CLOSE from another process" wine "$probe" close
closes "the system menu's Close" wine "$probe" system-close
closes "WM_CLOSE with the help box open" help_then_close
