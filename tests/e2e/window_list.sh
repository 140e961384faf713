#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Launched the way a menu launches it, under xfwm4: the launcher hears that the window is up
# (its busy cursor ends), and the window manager's window list shows the window by its title
# ラダミオ and by its class, which is the desktop entry's StartupWMClass and what xfwm4's task
# switcher prints under the icon.
# Usage: window_list.sh GAME X_STARTUP DESKTOP_ENTRY
set -u
game=$1
listener=$2
entry=$3
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
work=$(mktemp -d)

# xfwm4 keeps its settings in xfconf, which the session bus starts when asked: a bus and a home
# of the test's own.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { echo "no session bus" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
BUS_PID=$(sed -n 2p <<<"$bus")
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
WM_PID=""
LISTENER_PID=""
trap 'kill $LISTENER_PID $WM_PID $BUS_PID 2>/dev/null; stop_all; rm -rf "$work"' EXIT
NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable >"$work/xfwm4.log" 2>&1 &
WM_PID=$!
for _ in $(seq 1 200); do
  wmctrl -m 2>/dev/null | grep -qx 'Name: Xfwm4' && break
  sleep 0.1
done
wmctrl -m 2>/dev/null | grep -qx 'Name: Xfwm4' || { echo "xfwm4 did not start" >&2; cat "$work/xfwm4.log" >&2; exit 1; }

# A launcher listens on the root window, then starts the game with its startup id.
"$listener" 30 >"$work/startup" &
LISTENER_PID=$!
for _ in $(seq 1 100); do
  grep -qx listening "$work/startup" 2>/dev/null && break
  sleep 0.1
done
grep -qx listening "$work/startup" || { echo "the listener did not start" >&2; exit 1; }
startup_id="window-list-test-$$"
DESKTOP_STARTUP_ID=$startup_id "$game" &
GAME_PID=$!
window=$(game_window) || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The listener ends by itself on the remove message, or after its 30 s.
wait "$LISTENER_PID"
LISTENER_PID=""
grep -qx "remove: ID=$startup_id" "$work/startup" ||
  fail "the launcher heard no end of the startup: $(cat "$work/startup")"
grep -qx 'StartupNotify=true' "$entry" || fail "the desktop entry does not ask for startup notification"

# wmctrl -lx: the window id, its desktop, instance.class, the host and the title.
hex=$(printf '0x%08x' "$window")
listed=$(wmctrl -lx | awk -v id="$hex" '$1 == id')
[ -n "$listed" ] || fail "xfwm4's window list lacks the window: $(wmctrl -lx)"
read -r _ _ instance_class _ title <<<"$listed"
[ "$title" = "ラダミオ" ] || fail "the window list shows the title '$title'"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
[ "$instance_class" = "radamio.$wm_class" ] ||
  fail "the window list shows the class '$instance_class', the entry's StartupWMClass is '$wm_class'"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "window list: $listed"
echo "startup notification: $(tr '\n' ' ' <"$work/startup")"
