#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Every performance figure of the game in one go, to compare one change with the last:
#   start-up instructions against the Qt floor (../shared/perf/instructions.sh, two rounds);
#   the Google Benchmark medians (start-up drawing, put-down plus take-off, hint, ticks);
#   the cursor's blink intervals; idle wake-ups and peak memory on a private Xvfb with openbox;
#   the time of a full-window repaint at 1920 x 1080 and at 3840 x 2160 with scale 2.
# Usage, from the project's root after make build: bash bench/measure.sh [BUILD_DIR]
set -u
build=$(readlink -f "${1:-build}")
perf=${PERF_DIR:-$(dirname "$0")/../../shared/perf}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== start-up instructions against the Qt floor"
if [ -x "$perf/instructions.sh" ]; then
  bash "$perf/instructions.sh" "$build/radamio" 2 | tail -n 3
else
  echo "(no $perf/instructions.sh here: set PERF_DIR)"
fi

echo "== benchmarks (medians of 5)"
QT_QPA_PLATFORM=offscreen "$build/bench/radamio_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median'

echo "== blink"
QT_QPA_PLATFORM=offscreen "$build/bench/radamio_blink" 20 2>/dev/null | tail -n 1

# A private X server of the given size, with a window manager; sets DISPLAY.
start_x() {
  exec 3>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "$1"x24 -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/displayfd")"
  : >"$work/displayfd"
  openbox >/dev/null 2>&1 &
  WM=$!
  sleep 1
}
stop_x() { kill "$WM" "$XVFB" 2>/dev/null; wait "$WM" "$XVFB" 2>/dev/null; }

# Voluntary context switches of every thread of a process.
switches() {
  local total=0 n
  for status in /proc/"$1"/task/*/status; do
    n=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$status")
    total=$((total + n))
  done
  echo "$total"
}

echo "== idle wake-ups over 10 s, and peak memory"
start_x 1920x1080
"$build/radamio" >/dev/null 2>&1 &
game=$!
sleep 4
before=$(switches "$game")
sleep 10
after=$(switches "$game")
awk -v a="$before" -v b="$after" 'BEGIN { printf "wake-ups per second: %.1f\n", (b - a) / 10 }'
awk '/^VmHWM/ { printf "peak resident memory: %d kB\n", $2 }' "/proc/$game/status"
kill "$game"
wait "$game" 2>/dev/null
stop_x

echo "== full-window repaint"
for setting in "1920x1080 QT_SCALE_FACTOR=1" "3840x2160 QT_SCALE_FACTOR=2"; do
  read -r size scale <<<"$setting"
  start_x "$size"
  env "$scale" "$build/bench/radamio_repaint" 2>/dev/null
  stop_x
done
