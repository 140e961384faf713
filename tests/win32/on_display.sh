#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine on a private X server with a window manager, and passes on
# its exit status.
# Usage: on_display.sh PROGRAM.exe [ARGUMENT...]
set -u
source "$(dirname "$0")/wine_session.sh"
start_display
wine "$@"
