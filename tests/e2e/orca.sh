#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Orca, the screen reader, with its default settings, speaks every message of a game played on
# the keyboard. Everything is the test's own: X server, home, session and accessibility buses,
# and a speech server that speaks through its dummy voice into ALSA's null device.
set -u
game=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/atspi.sh"
SPEECH_PID=""
stop_speech() { [ -n "$SPEECH_PID" ] && kill "$SPEECH_PID" 2>/dev/null; }
trap 'stop_speech; stop_atspi; stop_all' EXIT

start_xvfb
start_atspi || exit 1

speech=$A11Y_HOME/speech
mkdir -p "$speech/modules"
cat >"$speech/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
socket=$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$speech" --log-dir "$speech" \
  --communication-method unix_socket --socket-path "$socket" 2>"$speech/stderr" &
SPEECH_PID=$!
export SPEECHD_ADDRESS=unix_socket:$socket
# Orca would start a speech server of its own if ours were not listening yet.
for _ in $(seq 1 100); do
  [ -S "$socket" ] && break
  kill -0 "$SPEECH_PID" 2>/dev/null || { cat "$speech/stderr" >&2; exit 1; }
  sleep 0.1
done
[ -S "$socket" ] || { echo "the speech server did not start listening" >&2; exit 1; }

/usr/bin/python3 "$here/orca_speaks.py" "$game"
