#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a make target needs and that are missing.
# Usage: install-deps.sh run|test|...
set -euo pipefail

# The game's faces: its own, and those of the languages whose letters it lacks.
faces=(fonts-comic-neue fonts-sil-andika fonts-open-sans fonts-smc-manjari
    fonts-arphic-gkai00mp fonts-arphic-bkai00mp)
build=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools "${faces[@]}" gettext)
declare -A needs=(
    [run]="${build[*]}"
    [images]="${build[*]} imagemagick"
    [test]="${build[*]} fonts-opendyslexic libgtest-dev desktop-file-utils appstream binutils xvfb xdotool x11-utils imagemagick lintian reuse man-db groff-base build-essential dpkg-dev debhelper
        openbox wmctrl x11-xkb-utils xkb-data qt6-gtk-platformtheme fonts-dejavu-core
        weston qt6-wayland xclip python3 python3-xlib x11-xserver-utils
        qt6-translations-l10n tesseract-ocr tesseract-ocr-pol tesseract-ocr-deu espeak-ng
        tesseract-ocr-ron tesseract-ocr-rus tesseract-ocr-ell tesseract-ocr-chi-sim tesseract-ocr-mal
        orca speech-dispatcher-espeak-ng python3-pyatspi at-spi2-core dbus dbus-daemon dbus-bin procps brltty brltty-x11
        qt6-virtualkeyboard-plugin qml6-module-qtquick qml6-module-qtquick-virtualkeyboard qml6-module-qtquick-layouts
        qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-controls
        qml6-module-qtquick-templates qml6-module-qt-labs-folderlistmodel
        gnome-shell pipewire wireplumber python3-gi"
    [screenshot]="${build[*]} xvfb xdotool x11-utils imagemagick"
    [package]="${build[*]} build-essential dpkg-dev debhelper appstream"
    [autopkgtest]="autopkgtest"
    [po]="gettext appstream"
    [bench]="${build[*]} xvfb libx11-dev libxdamage-dev xdotool python3"
    [memcheck]="${build[*]} libgtest-dev valgrind"
    [tidy]="${build[*]} libgtest-dev clang-tidy"
)

target=${1:?usage: install-deps.sh TARGET}
[[ -n ${needs[$target]+x} ]] || { echo "install-deps.sh: unknown target '$target'" >&2; exit 1; }

missing=()
for package in ${needs[$target]}; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
