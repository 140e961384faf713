#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The command line, with no display at all: --version and --help print and exit 0, an unknown
# option or an argument exits 2 after naming it, and a plain start without a desktop session, or
# with DISPLAY naming a display no server answers on, exits 1 with one clear line instead of
# Qt's abort.
# Usage: command_line.sh GAME VERSION
set -u
game=$1
version=$2
failures=0
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# Runs the game with no display, or with the one in $display; sets out, err and status.
display=""
run() {
  local o e
  o=$(mktemp) e=$(mktemp)
  (ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} \
     XDG_RUNTIME_DIR="$runtime" "$game" "$@" >"$o" 2>"$e")
  status=$?
  out=$(cat "$o") err=$(cat "$e")
  rm -f "$o" "$e"
}

expect() {  # what: condition message
  if ! eval "$1"; then
    echo "FAIL: $2" >&2
    echo "  stdout: $out" >&2
    echo "  stderr: $err" >&2
    failures=$((failures + 1))
  fi
}

for option in --version -v; do
  run "$option"
  expect '[ "$status" = 0 ]' "$option exits 0, not $status"
  expect '[ "$out" = "radamio $version" ]' "$option prints the name and version"
  expect '[ -z "$err" ]' "$option writes nothing on standard error"
done

for option in --help -h; do
  run "$option"
  expect '[ "$status" = 0 ]' "$option exits 0, not $status"
  expect '[[ "$out" == Usage:*radamio* ]]' "$option starts with the usage line"
  for word in ラダミオ F1 F2 F4 Enter --version --help; do
    expect '[[ "$out" == *"$word"* ]]' "$option mentions $word"
  done
  expect '[[ "$out" != *platform* ]]' "$option keeps Qt's own options out of the list"
  expect '[ -z "$err" ]' "$option writes nothing on standard error"
done

run --bogus
expect '[ "$status" = 2 ]' "an unknown option exits 2, not $status"
expect '[ -z "$out" ]' "an unknown option prints nothing on standard output"
expect '[ "$err" = "radamio: Unknown option '"'"'bogus'"'"'.
Try '"'"'radamio --help'"'"' for more information." ]' "an unknown option is named, with the hint"

run extra
expect '[ "$status" = 2 ]' "an argument exits 2, not $status"
expect '[[ "$err" == *"'"'"'extra'"'"'"* ]]' "an argument is named"

run
expect '[ "$status" = 1 ]' "a start with no display exits 1, not $status"
expect '[ "$(printf "%s\n" "$err" | wc -l)" = 1 ]' "a start with no display says so in one line"
expect '[[ "$err" == *"needs a desktop session"* ]]' "the line says a desktop session is needed"
expect '[[ "$err" != *einstall* ]]' "no advice to reinstall"

# A display number that no X server uses: no socket and no lock file for it.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=":$number"
run
expect '[ "$status" = 1 ]' "a display no server answers on exits 1, not $status"
expect '[ "$err" = "radamio: could not open the display :$number: no X server or Wayland compositor answers there." ]' \
  "a display no server answers on is named in one line"
display=""

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "command line: every check passed"
