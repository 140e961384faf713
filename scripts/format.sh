#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Formats every C and C++ file of the game with Debian's clang-format and the project's
# .clang-format. With --check it changes nothing, names each file that is not formatted, and
# fails if there is one. Build folders and hidden folders are left out.
# Usage: format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
mapfile -d '' files < <(find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \
  -o -name '*.cxx' \) -print0 | sort -z)
if [ "${1:-}" = --check ]; then
  "$formatter" --dry-run --Werror "${files[@]}"
  echo "${#files[@]} files formatted as .clang-format says ($("$formatter" --version))"
else
  "$formatter" -i "${files[@]}"
  echo "formatted ${#files[@]} files"
fi
