#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# A screen reader's view of the real game: on an X server, session bus and AT-SPI registry of
# the test's own, an AT-SPI client reads the messages, the frame and the catalogue, and plays a
# whole game through the catalogue's buttons.
set -u
game=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/atspi.sh"
trap 'stop_atspi; stop_all' EXIT
start_xvfb
start_atspi || exit 1

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
focus_window "$window" || exit 1
/usr/bin/python3 "$here/accessible_game.py"
