#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The installed desktop entry as a menu reads it in each language, through GLib's
# GDesktopAppInfo, which GNOME's and Xfce's menus use: English wherever there is no Japanese
# translation, Japanese in a Japanese session, and searchable in both.
# Usage: menu_entry.sh BUILD_DIR DESKTOP_ID
set -u
build=$1
id=$2
source "$(dirname "$0")/checks.sh"
root=$work/root

install_into "$root" "$build"
entry=$root/usr/share/applications/$id.desktop

# Prints the name, generic name, comment and keywords a menu shows, one a line. GLib picks the
# translation from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as a session sets them, and shows no
# entry whose Exec it cannot find on the PATH.
read_entry() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" PATH="$root/usr/games:$PATH" \
    /usr/bin/python3 - "$entry" <<'EOF'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(info.get_name())
print(info.get_generic_name())
print(info.get_description())
print(";".join(info.get_keywords()))
EOF
}

# session locale | name | generic name | the comment's script | a keyword it must have
cases=(
  "C.UTF-8|Radamio|Puzzle|Latin|puzzle"
  "de_DE.UTF-8|Radamio|Puzzle|Latin|ラダミオ"
  "fr_FR.UTF-8|Radamio|Puzzle|Latin|tetromino"
  "ja_JP.UTF-8|ラダミオ|パズル|Japanese|テトロミノ"
)
for case in "${cases[@]}"; do
  IFS='|' read -r locale name generic script keyword <<<"$case"
  shown=$(read_entry "$locale") || { fail "$locale: GLib cannot read the entry"; continue; }
  mapfile -t got <<<"$shown"
  [ "${got[0]}" = "$name" ] || fail "$locale: the name is '${got[0]}', not '$name'"
  [ "${got[1]}" = "$generic" ] || fail "$locale: the generic name is '${got[1]}', not '$generic'"
  if [ "$script" = Latin ]; then
    grep -qP '^[\x20-\x7e]+$' <<<"${got[2]}" || fail "$locale: the comment is not English: ${got[2]}"
  else
    grep -qP '\p{Han}|\p{Katakana}|\p{Hiragana}' <<<"${got[2]}" ||
      fail "$locale: the comment is not Japanese: ${got[2]}"
  fi
  [[ ";${got[3]};" == *";$keyword;"* ]] || fail "$locale: the keywords lack $keyword: ${got[3]}"
  echo "$locale: ${got[0]} | ${got[1]} | ${got[2]} | ${got[3]}"
done

exit_on_failures
