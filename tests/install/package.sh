#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Debian package: CPack builds it, it lists the game's files with the right control fields,
# its unpacked game runs, and lintian, pedantic, finds nothing but what is explained below.
# Usage: package.sh BUILD_DIR VERSION APP_ID
set -u
build=$(readlink -f "$1")
expected_version=$2
id=$3
source "$(dirname "$0")/checks.sh"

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
            ./usr/share/man/ja/man6/radamio.6.gz ./usr/share/applications/$id.desktop; do
  grep -q " $file$" <<<"$contents" || fail "the package lacks $file"
done
grep -q ' root/root ' <<<"$contents" || fail "the files are not owned by root"

dpkg-deb -x "$deb" "$work/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/games/radamio" --version)
[ "$version" = "radamio $expected_version" ] || fail "the unpacked game says: $version"

# lintian with all its tags, down to the pedantic ones. The two it still shows are known:
# - malformed-contact: the maintainer is the developers as a group, with no address of their own
#   to give; it could only be silenced by inventing one.
# - syntax-error-in-debian-changelog: the version has no Debian revision, so lintian takes the
#   package for a native one and reads changelog.gz as a Debian changelog; it is the project's
#   own CHANGELOG.md.
lint=$(lintian -I --pedantic "$deb" 2>&1 | grep -v '^running with root privileges')
echo "$lint"
unknown=$(grep -vE '^[EW]: radamio: (malformed-contact|syntax-error-in-debian-changelog) ' <<<"$lint" |
  grep -v '^$')
[ -z "$unknown" ] || fail "lintian: $unknown"

exit_on_failures
echo "$(basename "$deb"): $(grep -c . <<<"$contents") entries; the unpacked game says $version"
