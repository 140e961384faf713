#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Windows edition under wine, played with real X input on its own display with a window
# manager, checked against the desktop edition: the start-up draws what the desktop edition draws
# (boxes and lines pixel for pixel, texts within the tolerance desktop_drawing explains); a typed
# 7 and a clicked 16 put their boards down; a typed 1 is refused with the desktop edition's
# message on the screen and in the message area's label; F1 opens the help box, Enter closes it;
# F4 ends the program with status 0. Screenshots and side-by-side pictures go to OUTPUT_DIR.
# Usage: play.sh RADAMIO.exe WINDOW_PROBE.exe DESKTOP_DRAWING OUTPUT_DIR
set -u
game=$1
probe=$2
desktop=$3
out=$4
source "$(dirname "$0")/wine_session.sh"
need_desktop_drawing "$desktop"
start_display
mkdir -p "$out"

fail() {
  echo "$*" >&2
  exit 1
}

# Waits up to 10 s for the probe to report `key=value`.
probe_says() {
  for _ in $(seq 1 40); do
    wine "$probe" state >"$WORK/state" 2>/dev/null
    grep -qxF "$1" "$WORK/state" && return 0
    sleep 0.25
  done
  cat "$WORK/state" >&2
  fail "the window does not report $1"
}

wine "$game" &
GAME_PID=$!
window=$(game_window) || exit 1

shows_desktop_drawing startup || fail "the start-up is not the desktop edition's drawing"
probe_says "title=ラダミオ"
probe_says "maximised=1"
probe_says "focus=Text1"
probe_says "text1_label=番号"
probe_says "message=置き方の番号は"
echo "start-up: the desktop edition's drawing, maximised, Text1 focused and named 番号"

# Frame cell (1, 1) spans 3750..4100 by 550..900 twips, (2, 2) 4100..4450 by 900..1250: at 96
# dpi their middles are pixels (261, 48) and (285, 71).
xdotool type --delay 50 "7"
xdotool key Return
wait_for_colour "$window" 261 48 "0,0,128" || fail "typing 7 and Enter put no dark blue board on cell (1, 1)"
probe_says "message= 7番号が押されました"
echo "typed 7: pattern 7 on the frame"

# Pattern 16's anchor cell is (8300, 6850)-(8650, 7200): its middle is pixel (565, 468).
xdotool mousemove --window "$window" 565 468 click 1
wait_for_colour "$window" 285 71 "0,128,128" || fail "clicking pattern 16 put no cyan board on cell (2, 2)"
echo "clicked 16: pattern 16 on the frame"

xdotool type --delay 50 "1"
xdotool key Return
probe_says 'message= 1番号が押されましたが 置けません\n別の番号を選んでください'
shows_desktop_drawing refused --type 7 --enter --click 8475,7025 --type 1 --enter ||
  fail "after typing 7, clicking 16 and typing 1 the window does not show the desktop edition's drawing"
echo "typed 1: refused with the desktop edition's message"

xdotool key F1
wine "$probe" box >"$WORK/box" || fail "F1 opened no message box"
help='6枚の色板を使って枠のなかを埋めて下さい\r同じ色板は2枚まで使えます\r左クリックで板をを置きます 右クリックで板を取り除きます'
grep -qxF "title=ラダミオ" "$WORK/box" || fail "the help box is not titled ラダミオ: $(cat "$WORK/box")"
grep -qxF "text=$help" "$WORK/box" || fail "the help box does not show the help: $(cat "$WORK/box")"
grep -qxF "owner=disabled" "$WORK/box" || fail "the help box is not modal: $(cat "$WORK/box")"
xdotool key Return
wine "$probe" no-box || fail "Enter did not close the help box"
echo "F1: the help box, modal, titled ラダミオ; Enter closed it"

probe_says "focus=Text1"
xdotool key F4
game_ended || exit 1
[ "$GAME_STATUS" = 0 ] || fail "F4 ended the game with status $GAME_STATUS, not 0"
echo "F4 ended the game with status 0"
