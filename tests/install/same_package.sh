#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Debian package built twice from one build is the same, byte for byte, with nothing set by
# hand: every time in it, of the package's members, of the files in both archives and in the
# gzip headers, is the time of the source tree's last commit (of its release date, where git
# knows no commit of it), not the time of the build.
# Usage: same_package.sh BUILD_DIR SOURCE_DIR RELEASE_DATE
set -u
build=$(readlink -f "$1")
source_dir=$2
release_date=$3
source "$(dirname "$0")/checks.sh"

packages=()
for run in first second; do
  (cd "$build" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$work/$run" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; exit 1; }
  deb=$(ls "$work/$run"/*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || { echo "FAIL: the $run run built no package" >&2; exit 1; }
  packages+=("$deb")
done
sums=$(sha256sum "${packages[@]}")
echo "$sums"
[ "$(cut -d' ' -f1 <<<"$sums" | sort -u | wc -l)" -eq 1 ] || fail "the two packages differ"

if epoch=$(git -C "$source_dir" log -1 --format=%ct -- . 2>/dev/null) && [ -n "$epoch" ]; then
  from="the last commit"
else
  epoch=$(date -u -d "$release_date" +%s)
  from="the release date"
fi

# Every time in the package, one "place time" a line: the ar members', each gzip header's (0
# means none) and each archived file's.
/usr/bin/python3 - "${packages[0]}" >"$work/times" <<'EOF'
import gzip, io, sys, tarfile
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"!<arch>\n", "not an ar archive"
offset = 8
while offset < len(data):
    header = data[offset:offset + 60]
    name = header[:16].decode().strip().rstrip("/")
    size = int(header[48:58])
    print("ar:%s %d" % (name, int(header[16:28])))
    body = data[offset + 60:offset + 60 + size]
    if name.endswith(".tar.gz"):
        with gzip.GzipFile(fileobj=io.BytesIO(body)) as unzipped:
            archive = unzipped.read()
            print("gzip:%s %d" % (name, unzipped.mtime))
        for member in tarfile.open(fileobj=io.BytesIO(archive)):
            print("%s:%s %d" % (name, member.name, member.mtime))
    offset += 60 + size + size % 2
EOF
[ -s "$work/times" ] || fail "no times read from the package"
while read -r place time; do
  [[ "$place" == gzip:* && "$time" == 0 ]] && continue
  [ "$time" = "$epoch" ] || fail "$place carries $time, not $epoch from $from"
done <"$work/times"

exit_on_failures
echo "$(wc -l <"$work/times") times in the package, all $epoch ($from)"
