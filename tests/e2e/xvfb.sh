# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests: a private Xvfb on a free display, stopped on exit.
# Sourcing it sets DISPLAY, and `game_window PID` prints the game's window id once it is mapped.

XVFB_PID=""
GAME_PID=""
stop_all() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap stop_all EXIT

start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # -displayfd lets the server pick a free display and tell us its number.
  Xvfb -displayfd 3 -screen 0 2560x2048x24 -dpi 96 -nolisten tcp 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# Waits up to 20 s for a visible window titled ラダミオ and prints its id.
game_window() {
  local id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name '^ラダミオ$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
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
