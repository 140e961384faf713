#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The zip the Windows edition is handed out in: the build's zip holds the .exe, the README and the
# licence, in that order, each dated the release date with fixed permissions and no extra fields;
# packed again from copies with other times, another umask and another time zone, it comes out
# byte for byte the same.
# Usage: zip.sh BUILT.zip PACK_ZIP.sh RADAMIO.exe README.md LICENSE RELEASE_DATE
set -u
built=$1
pack=$2
exe=$3
readme=$4
license=$5
date=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

[ -f "$built" ] || fail "the build made no zip at $built"
python3 - "$built" "$exe" "$date" <<'PYTHON' || exit 1
import sys, zipfile
built, exe, date = sys.argv[1:4]
year, month, day = (int(part) for part in date.split("-"))
with zipfile.ZipFile(built) as z:
    names = [i.filename for i in z.infolist()]
    if names != ["radamio.exe", "README.md", "LICENSE.txt"]:
        sys.exit(f"the zip holds {names}")
    for i in z.infolist():
        if i.date_time != (year, month, day, 0, 0, 0):
            sys.exit(f"{i.filename} is dated {i.date_time}, not {date} midnight")
        if i.external_attr >> 16 != 0o100644 or i.extra:
            sys.exit(f"{i.filename} carries mode {oct(i.external_attr >> 16)} or extra fields")
    if z.read("radamio.exe") != open(exe, "rb").read():
        sys.exit("the zip's radamio.exe is not the one built")
PYTHON
echo "the zip holds radamio.exe, README.md and LICENSE.txt, dated $date"

mkdir -p "$work/copies"
cp "$exe" "$readme" "$license" "$work/copies/"
touch "$work/copies/"*
(umask 077 && TZ=Asia/Tokyo sh "$pack" "$work/again.zip" "$date" "$work/copies/$(basename "$exe")" \
  "$work/copies/$(basename "$readme")" "$work/copies/$(basename "$license")") ||
  fail "packing the zip again failed"
cmp "$built" "$work/again.zip" || fail "packed again, the zip differs"
echo "packed again from copies, the zip is the same, byte for byte"
