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

# A test that compares with the desktop edition is skipped (status 77) without its build.
need_desktop_drawing() {  # DESKTOP_DRAWING
  [ -x "$1" ] && return 0
  echo "no desktop build to compare with ($1 is missing): skipped"
  exit 77
}

# Waits up to 10 s for the game's window ($window) to show what the desktop edition
# ($desktop, the desktop_drawing tool) draws given ARGUMENTS; the screenshot and a side-by-side
# picture go to $out as NAME.png and NAME-side-by-side.png. Fails with the tool's verdict.
shows_desktop_drawing() {  # NAME [ARGUMENT...]
  local name=$1
  shift
  for _ in $(seq 1 40); do
    import -window "$window" -depth 8 "$out/$name.png"
    "$desktop" "$@" --compare "$out/$name.png" 0,0 --side-by-side "$out/$name-side-by-side.png" \
      >"$WORK/verdict" 2>&1 && return 0
    sleep 0.25
  done
  cat "$WORK/verdict" >&2
  echo "the window does not show the desktop edition's drawing ($out/$name.png)" >&2
  return 1
}

# Waits up to 10 s for the pixel (x, y) of window $1 to show r,g,b $4.
wait_for_colour() {  # WINDOW X Y R,G,B
  wait_until 10 "pixel ($2, $3) showing $4" colour_is "$1" "$2" "$3" "$4"
}
