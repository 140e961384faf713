#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# `appstreamcli search` finds the installed game, by English words in a German session and by
# Japanese ones in a Japanese session, and shows its name in the session's language; a word
# that has nothing to do with it finds nothing.
# Usage: software_search.sh BUILD_DIR DESKTOP_ID
set -u
build=$1
id=$2
source "$(dirname "$0")/checks.sh"

# appstreamcli reads installed metadata from the system's own folders only. A private mount
# namespace lays the installed tree's share folder over /usr/share and empties the catalogs, so
# that it reads the game and nothing else, leaving the system as it is.
if ! unshare --map-root-user --mount true 2>/dev/null; then
  echo "SKIP: the kernel gives this user no private mount namespace" >&2
  exit 77
fi

install_into "$work/root" "$build"
# The sessions' locales, generated into a folder of ours: without them appstreamcli reads and
# prints Japanese as question marks.
mkdir "$work/locales"
for locale in ja_JP de_DE; do
  localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" >"$work/localedef.log" 2>&1 ||
    { cat "$work/localedef.log" >&2; exit 1; }
done

# Prints what appstreamcli finds for TERM in a session of LOCALE; its own cache goes to ours.
search() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" LOCPATH="$work/locales" HOME="$work" \
    XDG_DATA_HOME="$work/data" unshare --map-root-user --mount bash -c '
      set -e
      mount --bind "$1/usr/share" /usr/share
      for catalog in /var/lib/swcatalog /var/cache/swcatalog /var/cache/app-info /var/lib/flatpak; do
        if [ -d "$catalog" ] && [ ! -L "$catalog" ]; then mount -t tmpfs none "$catalog"; fi
      done
      exec appstreamcli search --no-color --cachepath "$2" "$3"' search \
    "$work/root" "$work/cache" "$2" 2>&1
}

# session locale | search term | the name it shows, or nothing when the term must find nothing
cases=(
  "ja_JP.UTF-8|パズル|ラダミオ"
  "ja_JP.UTF-8|ラダミオ|ラダミオ"
  "de_DE.UTF-8|puzzle|Radamio"
  "de_DE.UTF-8|tetromino|Radamio"
  "de_DE.UTF-8|ラダミオ|Radamio"
  "de_DE.UTF-8|spreadsheet|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r locale term name <<<"$case"
  found=$(search "$locale" "$term")
  echo "== LANG=$locale appstreamcli search $term"
  echo "$found"
  if [ -z "$name" ]; then
    grep -q "$id" <<<"$found" && fail "$locale: '$term' finds the game"
    continue
  fi
  grep -qx "Identifier: $id \[desktop-application\]" <<<"$found" ||
    fail "$locale: '$term' does not find $id"
  grep -qx "Name: $name" <<<"$found" || fail "$locale: '$term' does not show the name $name"
done

exit_on_failures
