#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Orca, the screen reader, with its default settings, speaks every message of a game played on
# the keyboard. Everything is the test's own: X server, home, session and accessibility buses,
# and a speech server that speaks through its dummy voice into ALSA's null device.
set -u
game=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/atspi.sh"
source "$here/speech.sh"
trap 'stop_speech; stop_atspi; stop_all' EXIT

start_xvfb
start_atspi || exit 1
start_speech || exit 1

/usr/bin/python3 "$here/orca_speaks.py" "$game"
