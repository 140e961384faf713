# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the Windows edition's tests: wine in the run's prefix (WINEPREFIX, made by
# wine_prefix.sh), on a private X server with a window manager, everything stopped on exit.
# Sourcing it sets the trap; start_display [WIDTHxHEIGHT] starts Xvfb (1920x1080 unless told)
# and openbox and sets DISPLAY;
# game_window PID prints the game's window id once it is shown; game_ended waits for the game.

: "${WINEPREFIX:?the tests need the wine prefix of the run in WINEPREFIX}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
XVFB_PID=""
WM_PID=""
GAME_PID=""
WORK=$(mktemp -d)

stop_all() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap stop_all EXIT

start_display() {
  mkfifo "$WORK/displayfd"
  # -displayfd lets the server pick a free display and tell us its number; -noreset keeps it from
  # resetting, and refusing clients meanwhile, whenever its last client leaves.
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp -noreset 3>"$WORK/displayfd" 2>/dev/null &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$WORK/displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  exit 1
}

# Waits up to 60 s (wine starts its own services first) for the game's window and prints its id.
game_window() {
  local id=""
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name '^ラダミオ$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended before its window showed" >&2; return 1; }
    sleep 0.1
  done
  echo "no window titled ラダミオ appeared" >&2
  return 1
}

# Waits up to 10 s for the game to end and sets GAME_STATUS to its exit status. Not to be run in
# a subshell: only this shell can wait for the game.
game_ended() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      GAME_STATUS=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  echo "the game did not end" >&2
  return 1
}

# The colour at a pixel of a window, as r,g,b.
colour_at() {
  import -window "$1" -depth 8 -crop "1x1+$2+$3" txt:- 2>/dev/null | tail -n 1 |
    sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Waits up to 10 s for the pixel (x, y) of window $1 to show r,g,b $4.
wait_for_colour() {
  local got=""
  for _ in $(seq 1 100); do
    got=$(colour_at "$1" "$2" "$3")
    [ "$got" = "$4" ] && return 0
    sleep 0.1
  done
  echo "pixel ($2, $3) is $got, not $4" >&2
  return 1
}
