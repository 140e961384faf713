#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Windows edition against the bare Win32 program (bench/win32/bare.cpp), with the game's
# manifest and without, side by side under wine on a private Xvfb with openbox, with wine's
# server kept running as Windows' would be:
#   start-up, from starting the program until its window is up and painted (bench/win32/launch.cpp),
#   median of ROUNDS each, taken in turn;
#   the working set and its peak two seconds after start-up, medians;
#   put-down plus take-off in-process (bench/win32/moves.cpp);
#   the size of the .exe.
# Usage, from the project's root after make test (or a build-win configured with
# -DRADAMIO_BENCH=ON): bash bench/win32/measure.sh [BUILD_WIN_DIR] [ROUNDS]
# A wine prefix in WINEPREFIX is used; without one, a fresh one is made and removed again.
set -u
build=$(readlink -f "${1:-build-win}")
rounds=${2:-10}
work=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/prefix
  echo "making a wine prefix..."
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
XVFB=""
WM=""
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/displayfd" 2>/dev/null &
XVFB=$!
read -r -t 20 display <"$work/displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
wineserver --persistent

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bench=$build/bench/win32
# The first start of all loads wine's libraries from disk: one round each, not counted.
wine "$bench/radamio_launch.exe" 1 "$bench/radamio_bare_plain.exe" "$bench/radamio_bare.exe" \
  "$build/radamio.exe" >/dev/null 2>&1
wine "$bench/radamio_launch.exe" "$rounds" "$bench/radamio_bare_plain.exe" \
  "$bench/radamio_bare.exe" "$build/radamio.exe" >"$work/runs" 2>/dev/null
grep -q 'not idle' "$work/runs" && echo "some runs did not get to waiting for input in time" >&2

echo "== side by side under wine, medians of $rounds; the ratio is to the bare program with manifest"
printf '%-40s %12s %10s %10s %7s\n' "" "bare, plain" "bare" "radamio" "ratio"
names=("" "start-up to the window painted (ms)" "working set (kB)" "peak working set (kB)")
for column in 2 3 4; do
  p=$(awk -v c=$column '$1 == 1 { print $c }' "$work/runs" | median)
  b=$(awk -v c=$column '$1 == 2 { print $c }' "$work/runs" | median)
  g=$(awk -v c=$column '$1 == 3 { print $c }' "$work/runs" | median)
  awk -v n="${names[$((column - 1))]}" -v p="$p" -v b="$b" -v g="$g" \
    'BEGIN { printf "%-40s %12s %10s %10s %7.2f\n", n, p, b, g, g / b }'
done
echo "== in-process"
wine "$build/bench/win32/radamio_moves.exe" 2>/dev/null
echo "== size"
echo "radamio.exe: $(stat -c %s "$build/radamio.exe") bytes"
