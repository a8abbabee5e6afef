#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: package_check.sh SOURCE_DIR
# Runs `make package` twice, in two build folders at different paths, and checks that the two
# source packages and the two .deb files are the same bytes, and that lintian has nothing to
# say about the source package or the .deb, pedantic and informational tags included.
set -uo pipefail
src=${1:?usage: package_check.sh SOURCE_DIR}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
one=$tmp/one
two=$tmp/second/build-folder

for build in "$one" "$two"; do
    make -C "$src" --no-print-directory package PKG_BUILD="$build" JOBS=2 >"$tmp/log" 2>&1 \
        || { cat "$tmp/log" >&2; echo "FAIL: make package PKG_BUILD=$build" >&2; exit 1; }
done
debs=("$one"/tivelo_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: no one .deb in $one: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
other=$two/${deb##*/}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for file in "$one"/tivelo_*.dsc "$one"/tivelo_*.tar.xz; do
    cmp -s "$file" "$two/${file##*/}" || fail "the two builds' ${file##*/} differ"
done
if ! cmp -s "$deb" "$other"; then
    fail "the two builds differ: $(sha256sum "$deb" "$other")"
    # Which member, and which file in it, to start looking from.
    for member in control.tar.xz data.tar.xz; do
        cmp -s <(ar p "$deb" "$member") <(ar p "$other" "$member") || echo "  $member differs" >&2
    done
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") >&2
    diff <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/tivelo | sha256sum) \
        <(dpkg-deb --fsys-tarfile "$other" | tar -xO ./usr/bin/tivelo | sha256sum) >/dev/null \
        || echo "  usr/bin/tivelo differs" >&2
fi

# Tags are lines "X: package ..."; lintian's own notes (running as root, ...) are not.
dsc=("$one"/tivelo_*.dsc)
[[ -f ${dsc[0]} ]] || fail "no source package in $one"
# The source package is written for the oldest release it builds on, Debian 12: its policy
# version, debhelper compat level and the fields its dpkg needs. A newer release's lintian only
# says that these are old or, with its newer dpkg, redundant; the binary gets every tag.
release_relative=out-of-date-standards-version,package-uses-old-debhelper-compat-version,redundant-priority-optional-field,redundant-rules-requires-root-no-field
# An older lintian refuses to run at all when told to suppress a tag it does not know.
suppress=$(tr , '\n' <<<"$release_relative" | grep -Fx -f <(lintian-explain-tags --list-tags) | paste -sd ,)
# Status 1 is tags found; above it, lintian did not run through.
report=$(lintian --pedantic -I --tag-display-limit 0 ${suppress:+--suppress-tags "$suppress"} "${dsc[0]}" 2>&1)
[[ $? -le 1 ]] || fail "lintian did not check the source package: $report"
deb_report=$(lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1)
[[ $? -le 1 ]] || fail "lintian did not check the .deb: $deb_report"
report+=$'\n'$deb_report
tags=$(grep -E '^[EWIPX]: ' <<<"$report")
[[ -z $tags ]] || fail "lintian --pedantic -I:"$'\n'"$tags"

exit $((failures > 0))
