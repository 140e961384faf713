# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests: a private Xvfb on a free display, a window manager when a test
# needs one, both stopped on exit; and bounded waits for what the tests need to see happen.
# Sourcing it sets the traps; start_xvfb sets DISPLAY, and `game_window` prints the game's window
# id once it is mapped.

XVFB_PID=""
WM_PID=""
GAME_PID=""
# A script that starts more, wine say, defines stop_more to stop it before the X server goes.
stop_all() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  declare -F stop_more >/dev/null && stop_more
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap stop_all EXIT

# Runs the command every tenth of a second until it succeeds, for at most SECONDS; then says
# what did not happen and fails.
wait_until() {  # SECONDS WHAT COMMAND...
  local seconds=$1 what=$2
  shift 2
  local try
  for ((try = 0; try < seconds * 10; try++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "$what did not happen within $seconds s" >&2
  return 1
}

start_xvfb() {  # [WIDTHxHEIGHT], 2560x2048 unless told
  local size=${1:-2560x2048}
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # -displayfd lets the server pick a free display and tell us its number. -noreset: an X server
  # resets when its last client leaves, and a client connecting meanwhile is refused; the waits
  # below connect and leave again and again before the game has connected.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# Waits up to GAME_WINDOW_SECONDS (20 unless set) for a visible window titled ラダミオ and prints
# its id; gives up at once if the game has ended before showing it.
game_window() {
  local id=""
  for _ in $(seq 1 $((${GAME_WINDOW_SECONDS:-20} * 10))); do
    id=$(xdotool search --onlyvisible --name '^ラダミオ$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
      echo "the game ended before its window appeared" >&2
      return 1
    fi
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

# Starts openbox and waits until it manages the screen: a window manager announces itself by
# setting _NET_SUPPORTING_WM_CHECK on the root window.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  wait_until 20 "the window manager's start" window_manager_running
}
# Openbox names its work area once it is ready to manage windows; _NET_SUPPORTING_WM_CHECK comes
# earlier, and a window mapped in between may never be framed.
window_manager_running() {
  kill -0 "$WM_PID" 2>/dev/null && xprop -root _NET_WORKAREA 2>/dev/null | grep -q CARDINAL
}

# Gives the window the input focus, and waits until the X server reports it there.
focus_window() {  # WINDOW
  xdotool windowfocus --sync "$1" || { echo "window $1 could not be given the focus" >&2; return 1; }
  wait_until 10 "the focus on window $1" has_focus "$1"
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The colour at a point of a window, in device pixels, as r,g,b.
colour_at() {  # WINDOW X Y
  import -window "$1" -depth 8 -crop "1x1+$2+$3" txt:- 2>/dev/null | tail -n 1 |
    sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
colour_is() { [ "$(colour_at "$1" "$2" "$3")" = "$4" ]; }  # WINDOW X Y R,G,B

# Waits until the start-up picture is on the screen: the frame's white border at the middle of
# its top edge, (5000, 522) twips, at 96 dpi (333, 35) logical pixels times the scale.
wait_for_start_up_picture() {  # WINDOW [SCALE]
  local scale=${2:-1}
  wait_until 10 "the start-up picture" colour_is "$1" $((333 * scale)) $((35 * scale)) 255,255,255
}
