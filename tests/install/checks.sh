# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Shared by the install and package tests: a work folder removed on exit, failures counted and
# named as they are found, and the build installed into a folder as a packager installs it.
# Sourcing it sets `work`; `fail WHAT` counts a failure; `install_into ROOT BUILD_DIR` installs
# the build under ROOT/usr, or stops the test with cmake's output; `exit_on_failures` ends the
# test with status 1 if anything failed.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

install_into() {  # ROOT BUILD_DIR
  DESTDIR="$1" cmake --install "$2" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; exit 1; }
}

exit_on_failures() { if [ "$failures" -gt 0 ]; then exit 1; fi; }
