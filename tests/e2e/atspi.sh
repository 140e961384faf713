# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the screen reader tests, sourced after xvfb.sh: `start_atspi` gives the test a home,
# a session bus and an AT-SPI bus of its own and exports what the game and its clients need;
# `stop_atspi` stops them and removes the home.

A11Y_HOME=""
BUS_PID=""
LAUNCHER_PID=""

stop_atspi() {
  [ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
  [ -n "$A11Y_HOME" ] && rm -rf "$A11Y_HOME"
}

start_atspi() {
  A11Y_HOME=$(mktemp -d "${TMPDIR:-/tmp}/radamio-a11y.XXXXXX") || return 1
  export HOME=$A11Y_HOME
  export XDG_CONFIG_HOME=$A11Y_HOME/config XDG_DATA_HOME=$A11Y_HOME/data
  export XDG_CACHE_HOME=$A11Y_HOME/cache XDG_RUNTIME_DIR=$A11Y_HOME/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || {
    echo "no session bus" >&2
    return 1
  }
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  BUS_PID=$(sed -n 2p <<<"$bus")
  # The accessibility bus, and the registry on it once a client asks.
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  LAUNCHER_PID=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
