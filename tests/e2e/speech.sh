# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the Orca tests, sourced after atspi.sh: `start_speech` starts a speech server of the
# test's own in its home, speaking through its dummy voice into ALSA's null device, and exports
# its address for Orca; `stop_speech` stops it.

SPEECH_PID=""

stop_speech() { [ -n "$SPEECH_PID" ] && kill "$SPEECH_PID" 2>/dev/null; }

start_speech() {
  local speech=$A11Y_HOME/speech
  mkdir -p "$speech/modules"
  cat >"$speech/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
  local socket=$XDG_RUNTIME_DIR/speechd.sock
  speech-dispatcher --run-single --timeout 0 --config-dir "$speech" --log-dir "$speech" \
    --communication-method unix_socket --socket-path "$socket" 2>"$speech/stderr" &
  SPEECH_PID=$!
  export SPEECHD_ADDRESS=unix_socket:$socket
  # Orca would start a speech server of its own if ours were not listening yet.
  for _ in $(seq 1 100); do
    [ -S "$socket" ] && return 0
    kill -0 "$SPEECH_PID" 2>/dev/null || { cat "$speech/stderr" >&2; return 1; }
    sleep 0.1
  done
  echo "the speech server did not start listening" >&2
  return 1
}
