#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: install_check.sh BUILD_DIR
# Installs the build under a temporary DESTDIR with prefix /usr, as the .deb does, and checks
# what a desktop needs from it: valid entry and metainfo, the icons, and a binary that runs
# from anywhere with no run path of its own.
set -uo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
source "$(dirname "$0")/first_line.sh"
id=io.github.tivelo.Tivelo

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR=$tmp cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
usr=$tmp/usr

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

bin=$usr/bin/tivelo
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
png=$usr/share/icons/hicolor/48x48/apps/$id.png
svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
manpage=$usr/share/man/man1/tivelo.1
for file in "$bin" "$desktop" "$metainfo" "$png" "$svg" "$manpage"; do
    [[ -f $file ]] || fail "not installed: ${file#"$tmp"}"
done
[[ $failures -eq 0 ]] || exit 1

# desktop-file-validate exits 0 on mere warnings; those count too.
report=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $report ]] || fail "desktop-file-validate: $report"
# validate-tree is validate on every metainfo file, plus a check that each launchable is installed;
# --strict fails on warnings and infos too, which lintian and software centres report.
report=$(appstreamcli validate-tree --strict --no-net --explain "$tmp" 2>&1) || fail "appstreamcli validate-tree: $report"

# man exits 0 on groff's warnings; they come on standard error. lexgrog is what mandb and
# lintian read the page's NAME with.
report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[[ $? -eq 0 && -z $report ]] || fail "man -l tivelo.1: $report"
report=$(lexgrog "$manpage" 2>&1) || fail "lexgrog tivelo.1: $report"

# Everything goes by the one id: the icon the entry names, and the name Qt gives the desktop.
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=tivelo" "$desktop" || fail "the desktop entry does not run tivelo"
# grep reads to the end: stopping at the match, as -q does, would fail strings with SIGPIPE under pipefail.
strings -e l "$bin" | grep -x "$id" >/dev/null || fail "the binary does not set the desktop file name $id"

# PNG signature, then the IHDR chunk's width and height.
header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
[[ $header == 89504e470d0a1a0a0000000d494844520000003000000030 ]] \
    || fail "$id.png is not a 48x48 PNG (header $header)"
grep -q '<svg' "$svg" || fail "$id.svg is not an SVG"

# Qt comes from the system; a $ORIGIN run path would let a library beside the binary win.
runpath=$(readelf -d "$bin" | grep -E 'R(UN)?PATH')
[[ $runpath != *'$ORIGIN'* ]] || fail "installed binary has a run path with \$ORIGIN: $runpath"

line=$(first_line env QT_QPA_PLATFORM=offscreen "$bin")
[[ $line == "(1, 9)" ]] || fail "the installed game did not start from /: first line '$line'"

exit $((failures > 0))
