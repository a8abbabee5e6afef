#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the picture of the game for the documentation on a private X server: level 2
# selected and a right answer just given, so every part of the screen is in use.
# Usage: screenshot.sh PATH/TO/tivelo OUTPUT.png
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/xsession.sh
source "$here/../tests/e2e/xsession.sh"

game=${1:?usage: screenshot.sh PATH/TO/tivelo OUTPUT.png}
output=${2:?usage: screenshot.sh PATH/TO/tivelo OUTPUT.png}

xs_start_xvfb 800x600
xs_start_game "$game"
xs_expect_start
xs_focus

# Level 2's tile, then its white ring along the tile's bottom edge.
xdotool mousemove 490 110 click 1 mousemove 799 599
xs_expect_line "(0, 20)"
xs_wait_for_pixels 140x14+420+184 white 500

# A wrong answer tells the result; the right one follows.
xs_answer_wrong
xs_answer_right "(0, 20)"
xs_wait_for_pixels 288x126+0+434 '#10a337' 300

mkdir -p "$(dirname "$output")"
# Without the time stamps, a picture of the same screen is the same file.
/usr/bin/import -window "$XS_WID" -define png:exclude-chunks=date,time "$output" ||
    xs_fail "could not take the screenshot"
size=$(/usr/bin/identify -format '%wx%h' "$output")
[[ $size == 800x600 ]] || xs_fail "the screenshot is $size, not 800x600"
echo "Wrote $output ($size)"
