# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the Windows edition's tests: wine in the run's prefix (WINEPREFIX, made by
# wine_prefix.sh), on a private X server with a window manager, everything stopped on exit.
# Sourcing it sets the trap; start_display [WIDTHxHEIGHT] starts Xvfb (1920x1080 unless told)
# and openbox and sets DISPLAY. The waits are the desktop tests' own (../e2e/xvfb.sh):
# game_window prints the game's window id once it is shown, game_ended waits for the game.

: "${WINEPREFIX:?the tests need the wine prefix of the run in WINEPREFIX}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WORK=$(mktemp -d)
# Wine starts its own services before the game's window shows.
GAME_WINDOW_SECONDS=60

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"

stop_more() {
  wineserver -k 2>/dev/null
  rm -rf "$WORK"
}

start_display() {  # [WIDTHxHEIGHT]
  start_xvfb "${1:-1920x1080}"
  start_window_manager || exit 1
}

# Waits up to 10 s for the pixel (x, y) of window $1 to show r,g,b $4.
wait_for_colour() {  # WINDOW X Y R,G,B
  wait_until 10 "pixel ($2, $3) showing $4" colour_is "$1" "$2" "$3" "$4"
}
