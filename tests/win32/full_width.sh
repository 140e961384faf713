#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Windows edition under wine with numbers typed in full width as real X key events, as a
# keyboard in full-width mode types them: the digit row, minus, equals, full stop and the space
# bar give ０..９, －, ＋, ．and the ideographic blank. Each entry lands in Text1 as typed, and
# after its Enter the window shows what the desktop edition draws for the same entries: ４ and
# １０ put down, then １４．０ (14 put down), －３, ＋７, ２．５ and ５ between ideographic blanks.
# Usage: full_width.sh RADAMIO.exe WINDOW_PROBE.exe DESKTOP_DRAWING OUTPUT_DIR
set -u
game=$1
probe=$2
desktop=$3
out=$4
source "$(dirname "$0")/wine_session.sh"
skip_unless_built "$desktop"
start_display
mkdir -p "$out"

fail() {
  echo "$*" >&2
  exit 1
}

# Bound before wine starts, which gives each of these keys a virtual key of its own. Wine types
# nothing for a key it has no virtual key left for; a full stop bound on such a key (keycode 200
# on this server, say) never reaches the window, and １４．０ arrives as １４０.
xmodmap -e "keycode 19 = UFF10" -e "keycode 10 = UFF11" -e "keycode 11 = UFF12" \
  -e "keycode 12 = UFF13" -e "keycode 13 = UFF14" -e "keycode 14 = UFF15" -e "keycode 15 = UFF16" \
  -e "keycode 16 = UFF17" -e "keycode 17 = UFF18" -e "keycode 18 = UFF19" -e "keycode 20 = UFF0D" \
  -e "keycode 21 = UFF0B" -e "keycode 60 = UFF0E" -e "keycode 65 = U3000" ||
  fail "cannot bind the full-width keys"

probe_says() { wine "$probe" state 2>/dev/null | grep -qxF "$1"; }
# Presses the key of each character of TEXT, found by its Unicode keysym.
press_keys() {  # TEXT
  LC_ALL=C.UTF-8 grep -o . <<<"$1" | while IFS= read -r c; do
    xdotool key "$(LC_ALL=C.UTF-8 printf 'U%04X' "'$c")" || exit 1
  done
}

wine "$game" &
GAME_PID=$!
window=$(game_window) || exit 1
wait_until 10 "Text1 focused" probe_says "focus=Text1" || exit 1

steps=()
n=0
for entry in "４" "１０" "１４．０" "－３" "＋７" "２．５" "　５　"; do
  press_keys "$entry" || fail "cannot press the keys of $entry"
  wait_until 10 "Text1 holding $entry" probe_says "text1=$entry" ||
    fail "typing $entry as keys did not put it in Text1"
  xdotool key Return
  steps+=(--type "$entry" --enter)
  n=$((n + 1))
  shows_desktop_drawing "full-width-$n" "${steps[@]}" ||
    fail "after typing ${steps[*]} the window does not show the desktop edition's drawing"
  echo "typed $entry and Enter: the desktop edition's drawing"
done
