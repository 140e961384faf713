#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Runs the box placement test (box_place_test.cpp) under a private Xvfb with openbox, a window
# manager that frames the boxes with a title bar, as a desktop does.
# Usage: box_place.sh BOX_PLACE_TEST
set -u
test_program=$1
source "$(dirname "$0")/xvfb.sh"
start_xvfb

start_window_manager || exit 1
"$test_program"
