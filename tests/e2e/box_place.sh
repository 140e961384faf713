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

openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; stop_all' EXIT
# Openbox names its work area once it is ready to manage windows; the check that a window manager
# is running comes earlier, and a window mapped in between may never be framed.
ready=""
for _ in $(seq 1 200); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q CARDINAL && { ready=1; break; }
  kill -0 "$WM_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "openbox did not start on $DISPLAY" >&2
  exit 1
fi
"$test_program"
