#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Packs the Windows edition's zip so that the same files always give the same bytes: members in a
# fixed order, each dated midnight UTC of the release date with fixed permissions, and none of
# the extra fields that carry a packer's owner or clock.
# Usage: pack_zip.sh OUTPUT.zip YYYY-MM-DD radamio.exe README.txt LICENSE
set -eu
output=$1
date=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$3" "$stage/radamio.exe"
cp "$4" "$stage/README.txt"
cp "$5" "$stage/LICENSE.txt"
chmod 644 "$stage"/*
TZ=UTC touch -d "$date 00:00:00" "$stage"/*
rm -f "$output"
(cd "$stage" && TZ=UTC zip -X -D -q -9 packed.zip radamio.exe README.txt LICENSE.txt)
mv "$stage/packed.zip" "$output"
