#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: package.sh BUILD_DIR
# Builds the game in BUILD_DIR in Release with Debian's hardening flags and makes
# BUILD_DIR/tivelo_VERSION_ARCH.deb from what `cmake --install` puts in place, finished as
# debhelper would: binary stripped, man page and changelog compressed, copyright beside them.
# The same sources give the same bytes in any folder: every time is the last commit's, and
# neither the source nor the build folder's path reaches the binary.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:?usage: package.sh BUILD_DIR}"
build=$(cd "$1" && pwd)
jobs=${JOBS:-2}

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct 2>/dev/null) \
        || SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/packaging/changelog" -STimestamp)
fi
# rcc stamps the pictures with it, dpkg-deb the archive's members.
export SOURCE_DATE_EPOCH

# dpkg-buildflags maps the folder it runs in (the sources) to "."; the build folder is mapped
# after it, so that wins for the generated sources inside it. No debug information: the binary
# is stripped and no debug package is made, yet the build id is a hash of it all, and moc's
# files name their headers by a path relative to the build folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP=-g
flags() { (cd "$src" && dpkg-buildflags --get "$1"); }
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS) -ffile-prefix-map=$build=build"
ldflags=$(flags LDFLAGS)

cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "$jobs" --target tivelo

# Laid out as debhelper does, where dpkg-shlibdeps looks for a package's files.
pkg=$build/deb
root=$pkg/debian/tivelo
rm -rf "$pkg"
umask 022
DESTDIR=$root cmake --install "$build" >/dev/null
usr=$root/usr
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$usr/bin/tivelo"
gzip -9n "$usr"/share/man/man*/*
doc=$usr/share/doc/tivelo
install -d "$doc"
install -m 644 "$src/packaging/copyright" "$doc/copyright"
gzip -9n <"$src/packaging/changelog" >"$doc/changelog.gz"
install -D -m 644 "$src/packaging/lintian-overrides" "$usr/share/lintian/overrides/tivelo"

# Qt's libraries are read off the binary. The font is only asked for by name, so nothing links
# to it and it is named here. dpkg-shlibdeps wants to run beside a debian/control, and to find
# the binary in a tree with a DEBIAN folder.
touch "$pkg/debian/control"
mkdir "$root/DEBIAN"
shlibs=$(cd "$pkg" && dpkg-shlibdeps -O debian/tivelo/usr/bin/tivelo)
depends="${shlibs#shlibs:Depends=}, fonts-comic-neue"

# As dpkg-gencontrol counts it: KiB per file, rounded up, and one for anything else.
size=$(find "$usr" -printf '%y %s\n' | awk '{ n += $1 == "f" ? int(($2 + 1023) / 1024) : 1 } END { print n }')
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
arch=$(dpkg --print-architecture)

sed -e "s/@VERSION@/$version/" -e "s/@ARCHITECTURE@/$arch/" -e "s/@MAINTAINER@/$(cache TIVELO_MAINTAINER)/" \
    -e "s/@INSTALLED_SIZE@/$size/" -e "s/@DEPENDS@/$depends/" "$src/packaging/control.in" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$root/DEBIAN/md5sums"

find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
chmod 755 "$usr/bin/tivelo"
find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
# One compressor thread: the split into blocks, and so the bytes, would follow the core count.
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$root" "$build/tivelo_${version}_${arch}.deb"
