#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The command line, with no display at all: --version and --help print and exit 0, --help in
# Japanese when the locale's messages are Japanese and in English otherwise, either within 80
# columns and with the same rows of keys; an unknown option or an argument exits 2 after naming it, and a plain start without a desktop session, or
# with DISPLAY naming a display no server answers on, exits 1 with one clear line instead of
# Qt's abort.
# Usage: command_line.sh GAME VERSION
set -u
game=$1
version=$2
failures=0
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# Runs the game with no display, or with the one in $display, and with no locale variable but
# those in the array `locale`; sets out, err and status.
display=""
locale=()
run() {
  local o e
  o=$(mktemp) e=$(mktemp)
  (ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES \
     -u LANG -u LANGUAGE ${display:+DISPLAY=$display} "${locale[@]}" XDG_RUNTIME_DIR="$runtime" \
     "$game" "$@" >"$o" 2>"$e")
  status=$?
  out=$(cat "$o") err=$(cat "$e")
  rm -f "$o" "$e"
}

expect() {  # what: condition message
  if ! eval "$1"; then
    echo "FAIL: $2" >&2
    echo "  stdout: $out" >&2
    echo "  stderr: $err" >&2
    failures=$((failures + 1))
  fi
}

for option in --version -v; do
  run "$option"
  expect '[ "$status" = 0 ]' "$option exits 0, not $status"
  expect '[ "$out" = "radamio $version" ]' "$option prints the name and version"
  expect '[ -z "$err" ]' "$option writes nothing on standard error"
done

for option in --help -h; do
  run "$option"
  expect '[ "$status" = 0 ]' "$option exits 0, not $status"
  expect '[[ "$out" == Usage:*radamio* ]]' "$option starts with the usage line"
  for word in ラダミオ F1 F2 F4 Enter --version --help; do
    expect '[[ "$out" == *"$word"* ]]' "$option mentions $word"
  done
  expect '[[ "$out" != *platform* ]]' "$option keeps Qt's own options out of the list"
  expect '[ -z "$err" ]' "$option writes nothing on standard error"
done

# The rows of the key list: the lines that start in its first column, between its heading and
# the blank line after it.
key_rows() {  # HEADING
  printf '%s\n' "$out" | sed -n "/^$1\$/,/^\$/p" | grep -c '^  [^ ]'
}

# The widest line of the output after the usage line, which names the game as it was called, in
# terminal columns: wide and full-width characters take two.
widest() {
  printf '%s\n' "$out" | tail -n +2 | /usr/bin/python3 -c '
import sys, unicodedata
print(max(sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line.rstrip("\n"))
          for line in sys.stdin))'
}

locale=()
run --help
english_rows=$(key_rows Playing:)
expect '[ "$english_rows" -ge 6 ]' "the English help lists the keys, not $english_rows rows"
expect '[ "$(widest)" -le 80 ]' "the English help is $(widest) columns wide, not at most 80"

locale=(LANG=ja_JP.UTF-8)
run --help
expect '[ "$status" = 0 ]' "--help in Japanese exits 0, not $status"
expect '[ "$(head -n 1 <<<"$out")" = "使い方: $game [オプション]" ]' \
  "the Japanese help starts with the usage line"
for word in ラダミオ 遊び方: 左クリック 右クリック ヒント F1 F2 F4 Enter --version --help; do
  expect '[[ "$out" == *"$word"* ]]' "the Japanese help mentions $word"
done
expect '[ "$(key_rows 遊び方:)" = "$english_rows" ]' \
  "the Japanese help lists $(key_rows 遊び方:) rows of keys, the English one $english_rows"
expect '[ "$(widest)" -le 80 ]' "the Japanese help is $(widest) columns wide, not at most 80"
expect '[ -z "$err" ]' "the Japanese help writes nothing on standard error"
run --version
expect '[ "$out" = "radamio $version" ]' "--version in a Japanese locale is unchanged"

# The language of --help: LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty;
# Japanese when it starts with ja. "-" leaves a variable unset.
# LC_ALL | LC_MESSAGES | LANG | language
cases=(
  "-|-|ja_JP.UTF-8|ja"
  "-|-|ja|ja"
  "-|ja_JP.UTF-8|C.UTF-8|ja"
  "ja_JP.UTF-8|C|en_GB.UTF-8|ja"
  "|-|ja_JP.UTF-8|ja"
  "||ja_JP.UTF-8|ja"
  "C.UTF-8|-|ja_JP.UTF-8|en"
  "-|en_US.UTF-8|ja_JP.UTF-8|en"
  "-|-|de_DE.UTF-8|en"
  "-|-|-|en"
  "|||en"
)
for case in "${cases[@]}"; do
  IFS='|' read -r lc_all lc_messages lang language <<<"$case"
  locale=()
  [ "$lc_all" = - ] || locale+=("LC_ALL=$lc_all")
  [ "$lc_messages" = - ] || locale+=("LC_MESSAGES=$lc_messages")
  [ "$lang" = - ] || locale+=("LANG=$lang")
  run --help
  shown=en
  [[ "$out" == 使い方:* ]] && shown=ja
  expect '[ "$shown" = "$language" ]' "with ${locale[*]:-no locale variable}, --help is in $shown"
done
locale=()

run --bogus
expect '[ "$status" = 2 ]' "an unknown option exits 2, not $status"
expect '[ -z "$out" ]' "an unknown option prints nothing on standard output"
expect '[ "$err" = "radamio: Unknown option '"'"'bogus'"'"'.
Try '"'"'radamio --help'"'"' for more information." ]' "an unknown option is named, with the hint"

run extra
expect '[ "$status" = 2 ]' "an argument exits 2, not $status"
expect '[[ "$err" == *"'"'"'extra'"'"'"* ]]' "an argument is named"

run
expect '[ "$status" = 1 ]' "a start with no display exits 1, not $status"
expect '[ "$(printf "%s\n" "$err" | wc -l)" = 1 ]' "a start with no display says so in one line"
expect '[[ "$err" == *"needs a desktop session"* ]]' "the line says a desktop session is needed"
expect '[[ "$err" != *einstall* ]]' "no advice to reinstall"

# A display number that no X server uses: no socket and no lock file for it.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=":$number"
run
expect '[ "$status" = 1 ]' "a display no server answers on exits 1, not $status"
expect '[ "$err" = "radamio: could not open the display :$number: no X server or Wayland compositor answers there." ]' \
  "a display no server answers on is named in one line"
display=""

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "command line: every check passed"
