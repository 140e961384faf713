#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The core's suites built for Windows all pass under wine, death tests included (GoogleTest runs
# each in a new process of its own, as on Windows), and exactly the tests that pass on Linux pass
# there too. Without the Linux build's suites there is nothing to compare with: once the suites
# have passed under wine, the test is skipped (status 77).
# Usage: core_tests.sh CORE_TESTS.exe [LINUX_CORE_TESTS]
set -u
windows=$1
linux=${2:-}
source "$(dirname "$0")/wine_session.sh"

passed() { sed -n 's/^\[       OK \] \([^ ]*\).*/\1/p' "$1" | sort; }

wine "$windows" >"$WORK/windows.log" 2>&1
status=$?
if [ "$status" != 0 ]; then
  grep -E '^\[  FAILED  \]|Failure|error' "$WORK/windows.log" >&2
  echo "the core's tests failed under wine (status $status)" >&2
  exit 1
fi
passed "$WORK/windows.log" >"$WORK/windows.passed"
echo "under wine: $(wc -l <"$WORK/windows.passed") tests passed," \
  "$(grep -c '^\[  SKIPPED \] .* ms)$' "$WORK/windows.log") skipped"
if [ ! -x "$linux" ]; then
  echo "no Linux build of the core's tests (${linux:-none given}): the two lists were not compared"
  exit 77
fi
# The German number test makes its locale with Linux's localedef: it is built on Linux alone.
"$linux" --gtest_filter=-GermanNumbers.* >"$WORK/linux.log" 2>&1 ||
  { echo "the core's tests failed on Linux" >&2; exit 1; }
passed "$WORK/linux.log" >"$WORK/linux.passed"
if ! diff "$WORK/linux.passed" "$WORK/windows.passed" >"$WORK/difference"; then
  echo "the tests that pass differ between Linux (<) and wine (>):" >&2
  cat "$WORK/difference" >&2
  exit 1
fi
echo "the same $(wc -l <"$WORK/linux.passed") tests pass on Linux and under wine"
