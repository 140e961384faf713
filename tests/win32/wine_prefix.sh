#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The wine prefix of one test run: `wine_prefix.sh create DIR` makes a fresh one (tens of
# seconds: wine sets up its Windows), `wine_prefix.sh remove DIR` stops its server and deletes it.
set -eu
command=$1
prefix=$2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
case "$command" in
  create)
    if [ -d "$prefix" ]; then
      wineserver -k 2>/dev/null || [ $? -eq 1 ]
      rm -rf "$prefix"
    fi
    wineboot --init
    wineserver --wait
    echo "made the wine prefix $prefix"
    ;;
  remove)
    if [ -d "$prefix" ]; then
      wineserver -k 2>/dev/null || [ $? -eq 1 ]
      rm -rf "$prefix"
    fi
    echo "removed the wine prefix $prefix"
    ;;
esac
