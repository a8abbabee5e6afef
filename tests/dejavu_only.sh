#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: dejavu_only.sh COMMAND [ARGUMENT...]
# Runs the command with a fontconfig of its own that offers the DejaVu faces and nothing else,
# as on a machine without Comic Neue; the system's aliases still name DejaVu Sans for "sans-serif".
set -euo pipefail
fonts=/usr/share/fonts/truetype/dejavu
[[ -f $fonts/DejaVuSans.ttf ]] || { echo "FAIL: no DejaVu Sans in $fonts (package fonts-dejavu-core)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$tmp/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
# A user's own font folders and settings stay out too.
FONTCONFIG_FILE=$tmp/fonts.conf HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data "$@"
