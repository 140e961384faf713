#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Orca, the screen reader, with its default settings, reads the page in Debian's Chromium, in a
# window: everything is the test's own, as for the window's Orca test: X server, home, session and
# accessibility buses, and a speech server that speaks through its dummy voice into ALSA's null
# device. Usage: orca.sh SITE_DIR
set -u
site=$1
e2e=$(dirname "$0")/../e2e
source "$e2e/xvfb.sh"
source "$e2e/atspi.sh"
source "$e2e/speech.sh"
trap 'stop_speech; stop_atspi; stop_all' EXIT

start_xvfb 1600x1000
start_atspi || exit 1
start_speech || exit 1

/usr/bin/python3 "$(dirname "$0")/orca_test.py" "$site"
