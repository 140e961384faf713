#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The .exe as it is handed out: at most 500 kB; it needs no DLL but Windows' own; its header has
# no time stamp and asks for Windows 10 (OS and subsystem version 10.0), so that older Windows
# refuse it; it carries its icon at the sizes Windows shows, a version resource with the
# project's version, and the manifest (per-monitor DPI awareness v2, common controls 6, UTF-8).
# Usage: executable.sh RADAMIO.exe VERSION
set -u
exe=$1
version=$2
tools=x86_64-w64-mingw32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

size=$(stat -c %s "$exe")
[ "$size" -le 500000 ] || fail "the .exe is $size bytes, more than 500 kB"
echo "size: $size bytes"

# The DLLs every Windows has in its system folder; anything else would have to come along.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll"
system_dlls+=" ole32.dll oleacc.dll oleaut32.dll shcore.dll shell32.dll user32.dll uxtheme.dll "
"$tools-objdump" -p "$exe" >"$work/headers" || fail "objdump cannot read $exe"
sed -n 's/^\tDLL Name: //p' "$work/headers" | tr 'A-Z' 'a-z' >"$work/imports"
[ -s "$work/imports" ] || fail "no imports found in $exe"
while read -r dll; do
  case "$system_dlls" in *" $dll "*) ;; *) fail "the .exe needs $dll, which Windows does not have" ;; esac
done <"$work/imports"
echo "imports: $(tr '\n' ' ' <"$work/imports")"

grep -qE '^Time/Date\s+Thu Jan  1 00:00:00 1970$' "$work/headers" ||
  fail "the .exe's header carries a time stamp: $(grep '^Time/Date' "$work/headers")"
grep -qE '^Subsystem\s+00000002' "$work/headers" || fail "the .exe is not a windowed program"
for field in MajorOSystemVersion MajorSubsystemVersion; do
  grep -qE "^$field\s+10$" "$work/headers" ||
    fail "the .exe does not ask for Windows 10: $(grep "^$field" "$work/headers")"
done
for field in MinorOSystemVersion MinorSubsystemVersion; do
  grep -qE "^$field\s+0$" "$work/headers" || fail "the .exe's $(grep "^$field" "$work/headers")"
done
echo "header: windowed, Windows 10.0 and later, no time stamp"

"$tools-windres" -i "$exe" -O rc -o "$work/resources.rc" || fail "windres cannot read $exe"
IFS=. read -r major minor patch <<<"$version"
expect() { grep -qF -- "$1" "$work/resources.rc" || fail "the resources lack $2"; }
expect "FILEVERSION $major, $minor, $patch, 0" "the file version $version"
expect "VALUE \"ProductVersion\", \"$version\"" "the product version $version"
expect "VALUE \"FileDescription\", L\"\\x30e9\\x30c0\\x30df\\x30aa\"" "the description ラダミオ"
expect "RT_GROUP_ICON" "an icon"
for size in 020 024 030 040 050 060 100 000; do
  expect "\"\\$size\\$size\\000\\000\"" "an icon of $((8#$size)) pixels (0 is 256)"
done
expect 'PerMonitorV2' "per-monitor DPI awareness v2"
expect 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' "common controls 6"
expect '>UTF-8</activeCodePage>' "UTF-8 as the active code page"
echo "resources: the icon, version $version and the manifest"
