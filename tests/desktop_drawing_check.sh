#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The desktop edition's drawing, as the Windows edition's tests compare with it, tells drawings
# apart: a screenshot of the same game passes; one message digit changed, or one board fewer,
# does not, and says so with its status for a difference, 1.
# Usage: desktop_drawing_check.sh [RUNNER...] DESKTOP_DRAWING
# RUNNER, valgrind with its options say, runs each drawing; its own errors must give a status
# other than 1.
set -u
desktop=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
refused=(--type 7 --enter --click 8475,7025 --type 1 --enter)
"${desktop[@]}" "${refused[@]}" --write "$work/refused.png" ||
  { echo "desktop_drawing cannot draw" >&2; exit 1; }

"${desktop[@]}" "${refused[@]}" --compare "$work/refused.png" 0,0 ||
  { echo "the same game does not compare the same" >&2; exit 1; }
for other in "--type 7 --enter --click 8475,7025 --type 3 --enter" "--type 7 --enter --type 1 --enter"; do
  # shellcheck disable=SC2086
  "${desktop[@]}" $other --compare "$work/refused.png" 0,0
  status=$?
  if [ "$status" != 1 ]; then
    echo "after $other the comparison with the drawing after ${refused[*]} ends with status" \
      "$status, not 1 (differs)" >&2
    exit 1
  fi
done
echo "the same game compares the same; a changed digit or a board fewer does not"
