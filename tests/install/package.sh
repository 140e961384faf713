#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Debian package: CPack builds it, it lists the game's files with the right control fields,
# its unpacked game runs, and lintian finds no error in it.
# Usage: package.sh BUILD_DIR VERSION APP_ID
set -u
build=$(readlink -f "$1")
expected_version=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/radamio_"$expected_version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no radamio_${expected_version}_<arch>.deb was built" >&2; exit 1; }

info=$(dpkg-deb -I "$deb")
for field in "Package: radamio" "Version: $expected_version" "Section: games" "Priority: optional"; do
  grep -q "^ $field$" <<<"$info" || fail "the control file lacks '$field'"
done
depends=$(grep '^ Depends:' <<<"$info")
for dependency in fonts-ipafont-gothic libqt6widgets6 libc6; do
  [[ "$depends" == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/games/radamio ./usr/share/doc/radamio/copyright \
            ./usr/share/doc/radamio/changelog.gz ./usr/share/man/man6/radamio.6.gz \
            ./usr/share/applications/$id.desktop; do
  grep -q " $file$" <<<"$contents" || fail "the package lacks $file"
done
grep -q ' root/root ' <<<"$contents" || fail "the files are not owned by root"

dpkg-deb -x "$deb" "$work/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/games/radamio" --version)
[ "$version" = "radamio $expected_version" ] || fail "the unpacked game says: $version"

# The maintainer is the developers as a group, with no address of their own to give: lintian's
# malformed-contact could only be silenced by inventing one.
lint=$(lintian --suppress-tags malformed-contact "$deb" 2>&1 | grep -v '^running with root privileges')
echo "$lint"
grep -q '^E:' <<<"$lint" && fail "lintian reports errors"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "$(basename "$deb"): $(grep -c . <<<"$contents") entries; the unpacked game says $version"
