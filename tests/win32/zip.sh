#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The zip the Windows edition is handed out in: the build's zip holds the .exe, README.txt and the
# licence, in that order, each dated the release date with fixed permissions and no extra fields;
# packed again from copies with other times, another umask and another time zone, it comes out
# byte for byte the same. README.txt is written for Windows players: UTF-8 with a byte-order mark
# and CRLF line ends, no line wider than 80 columns, Japanese first and then English, each part
# with the key table the READMEs hold and with what the game needs, that it keeps nothing and how
# to remove it, and nothing about building or Linux.
# Usage: zip.sh BUILT.zip PACK_ZIP.sh RADAMIO.exe README.txt LICENSE RELEASE_DATE SOURCE_DIR
set -u
built=$1
pack=$2
exe=$3
readme=$4
license=$5
date=$6
source_dir=$7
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
    if names != ["radamio.exe", "README.txt", "LICENSE.txt"]:
        sys.exit(f"the zip holds {names}")
    for i in z.infolist():
        if i.date_time != (year, month, day, 0, 0, 0):
            sys.exit(f"{i.filename} is dated {i.date_time}, not {date} midnight")
        if i.external_attr >> 16 != 0o100644 or i.extra:
            sys.exit(f"{i.filename} carries mode {oct(i.external_attr >> 16)} or extra fields")
    if z.read("radamio.exe") != open(exe, "rb").read():
        sys.exit("the zip's radamio.exe is not the one built")
PYTHON
echo "the zip holds radamio.exe, README.txt and LICENSE.txt, dated $date"

python3 - "$built" "$source_dir" <<'PYTHON' || exit 1
import re, sys, unicodedata, zipfile
built, source = sys.argv[1:3]
data = zipfile.ZipFile(built).read("README.txt")
if not data.startswith(b"\xef\xbb\xbf"):
    sys.exit("README.txt has no byte-order mark")
if re.search(rb"(?<!\r)\n|\r(?!\n)", data) or not data.endswith(b"\r\n"):
    sys.exit("README.txt has a line that does not end in CRLF")
lines = data[3:].decode("utf-8").split("\r\n")[:-1]
for line in lines:
    width = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
    if width > 80:
        sys.exit(f"README.txt has a line {width} columns wide: {line}")
japanese = re.compile("[\u3040-\u30ff\u4e00-\u9fff]")
if not japanese.search(lines[0]):
    sys.exit(f"README.txt does not open in Japanese: {lines[0]}")

# The Japanese part ends at the rule of dashes; the English part follows it.
rule = next((i for i, line in enumerate(lines) if re.fullmatch("-{20,}", line)), None)
if rule is None:
    sys.exit("README.txt has no rule between its Japanese and its English part")
parts = {"Japanese": "\n".join(lines[:rule]), "English": "\n".join(lines[rule + 1:])}
if japanese.search(parts["English"].replace("ラダミオ", "").replace("５, １２", "")):
    sys.exit("the English part of README.txt has Japanese beyond the game's name")

def key_rows(path, heading):
    """The rows of the README's key table: keys and what they do, without code spans."""
    rows, section = [], False
    for line in open(path, encoding="utf-8"):
        if line.startswith("## "):
            section = line.strip() == heading
        elif section and line.startswith("| ") and not line.startswith("| Do ") \
                and not line.startswith("| 操作 "):
            cells = [c.strip().replace("`", "") for c in line.split("|")[1:3]]
            rows.append(cells)
    return rows

tables = {"Japanese": key_rows(f"{source}/README.ja.md", "## 遊び方"),
          "English": key_rows(f"{source}/README.md", "## The game")}
for language, text in parts.items():
    if len(tables[language]) < 6:
        sys.exit(f"the {language} README's key table has {len(tables[language])} rows")
    for keys, action in tables[language]:
        if f"\n  {keys}\n      {action}\n" not in text:
            sys.exit(f"the {language} part of README.txt lacks the row {keys} / {action}")
    for needed in ("Windows 10", "Windows 11", "radamio.exe", "LICENSE.txt", "MIT"):
        if needed not in text:
            sys.exit(f"the {language} part of README.txt does not mention {needed}")
if re.search(r"\b(linux|debian|cmake|apt|apt-get|make|build|sudo)\b", data.decode("utf-8"), re.I):
    sys.exit("README.txt speaks of building or of Linux")
print(f"README.txt: {len(lines)} lines, Japanese first, CRLF, with both key tables")
PYTHON

mkdir -p "$work/copies"
cp "$exe" "$readme" "$license" "$work/copies/"
touch "$work/copies/"*
(umask 077 && TZ=Asia/Tokyo sh "$pack" "$work/again.zip" "$date" "$work/copies/$(basename "$exe")" \
  "$work/copies/$(basename "$readme")" "$work/copies/$(basename "$license")") ||
  fail "packing the zip again failed"
cmp "$built" "$work/again.zip" || fail "packed again, the zip differs"
echo "packed again from copies, the zip is the same, byte for byte"
