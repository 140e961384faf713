#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# A screen reader's view of the real game: on a private X server, session bus and AT-SPI
# registry of the test's own, an AT-SPI client finds the text box by its name and reads the
# message after a typed move, announced as a change of the message label's name.
set -u
game=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb

# A session bus of our own, and the accessibility bus and registry on it.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { echo "no session bus" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
BUS_PID=$(sed -n 2p <<<"$bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately &
LAUNCHER_PID=$!
trap 'kill $LAUNCHER_PID $BUS_PID 2>/dev/null; stop_all' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$game" &
GAME_PID=$!
window=$(game_window) || exit 1
focus_window "$window" || exit 1
/usr/bin/python3 "$here/read_messages.py" 3 " 3番号が押されました"
