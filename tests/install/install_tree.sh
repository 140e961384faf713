#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# `cmake --install` into a temporary DESTDIR puts every file in its place; the desktop entry,
# the metainfo and the man pages pass the desktop's own validators, groff warns of nothing in
# either man page, and man shows the Japanese one for -L ja and the English one otherwise; the
# installed game runs.
# Usage: install_tree.sh BUILD_DIR VERSION APP_ID
set -u
build=$1
expected_version=$2
id=$3
source "$(dirname "$0")/checks.sh"
root=$work/root

install_into "$root" "$build"

share=$root/usr/share
expected=(
  usr/games/radamio
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man6/radamio.6.gz
  usr/share/man/ja/man6/radamio.6.gz
  usr/share/doc/radamio/copyright
  usr/share/doc/radamio/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || fail "$file is missing or empty"
done
[ -x "$root/usr/games/radamio" ] || fail "the game is not executable"
for size in 16 32 48 64 128 256; do
  got=$(file -b "$share/icons/hicolor/${size}x${size}/apps/$id.png")
  [[ "$got" == *"PNG image data, $size x $size"* ]] || fail "the $size px icon is: $got"
done

out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --no-color "$share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
echo "$out" | grep -qE '^(E|W):' && fail "appstreamcli validate: $out"
for page in man6 ja/man6; do
  out=$(zcat "$share/man/$page/radamio.6.gz" | groff -mandoc -ww -Kutf8 -Tutf8 -z 2>&1)
  [ -z "$out" ] || fail "groff on $page/radamio.6: $out"
done
# man as a player calls it, with the installed tree as its only path: the section headings tell
# the language of the page it shows.
# man -L LANGUAGE | a heading that page has | one it must not have
for case in "ja|キーとマウス|KEYS AND MOUSE" "C|KEYS AND MOUSE|キーとマウス"; do
  IFS='|' read -r language has lacks <<<"$case"
  page=$(MANPATH="$share/man" MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man -L "$language" radamio \
    2>"$work/man.err")
  [ -s "$work/man.err" ] && fail "man -L $language: $(cat "$work/man.err")"
  grep -q "^$has" <<<"$page" || fail "man -L $language does not show the heading $has"
  grep -q "^$lacks" <<<"$page" && fail "man -L $language shows the heading $lacks"
done
grep -q "^Copyright: 2026 The ラダミオ developers" "$share/doc/radamio/copyright" ||
  fail "the copyright file does not name the developers"
grep -q "^License: MIT" "$share/doc/radamio/copyright" || fail "the copyright file has no licence"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/radamio" --version)
[ "$version" = "radamio $expected_version" ] || fail "the installed game says: $version"

exit_on_failures
echo "installed ${#expected[@]} files; validators clean; $version"
