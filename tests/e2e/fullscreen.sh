#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game with --fullscreen on a private X server of the given size, with or without the
# pad: the window covers the screen, the scene is scaled by one factor and centred, the
# pad stands beside it, and a game is played by clicks where the scaled widgets are shown (on
# the pad's keys, or by typing and the check button without it). Alt+1 works as in the window,
# and F11 gives the window back.
# Usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo
# With TIVELO_E2E_SHOTS=DIR the screenshots taken are kept there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

size=${1:?usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo}
PAD=${2:?usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo}
game=${3:?usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo}
fail() { xs_fail "[$size $PAD] $*"; }
SHOTS_AS=fullscreen-$size-$PAD
# shellcheck source-path=SCRIPTDIR source=scaled.sh
source "$here/scaled.sh"

screen_w=${size%x*} screen_h=${size#*x}
# Both screens are landscape: the pad stands beside the scene.
PAD_PLACE=beside options=(--fullscreen)
read -r laid_w laid_h <<<"${LAID_OUT[nopad]}"
if [[ $PAD == pad ]]; then
    read -r laid_w laid_h <<<"${LAID_OUT[beside]}"
    options+=(--keypad)
fi
# The factor and corner the game must use: the largest that fits, centred.
read -r SCALE OX OY < <(awk -v W="$screen_w" -v H="$screen_h" -v w="$laid_w" -v h="$laid_h" 'BEGIN {
    f = W / w; if (H / h < f) f = H / h
    printf "%.6f %d %d\n", f, int((W - int(w * f + 0.5)) / 2), int((H - int(h * f + 0.5)) / 2) }')

xs_start_xvfb "$size"
xs_start_game "$game" "${options[@]}"
xs_expect_line "(1, 9)"
geometry=$(xdotool getwindowgeometry "$XS_WID")
[[ $geometry == *"Position: 0,0"* && $geometry == *"Geometry: ${screen_w}x${screen_h}"* ]] ||
    fail "the window does not cover the screen: $geometry"
xs_expect_line "(100, 30)"
xs_focus
echo "screen $size, $PAD: factor $SCALE, scene at $OX,$OY"

# Where the scaled scene must show, and the margins beside it in the background's darkest blue.
controls
if ((OX > 0)); then
    NAMES+=(margin) REGIONS+=("$((OX - 1))x$screen_h+0+0:$DARKEST_BLUE") SHARES+=(100)
elif ((OY > 0)); then
    NAMES+=(margin) REGIONS+=("${screen_w}x$((OY - 1))+0+0:$DARKEST_BLUE") SHARES+=(100)
fi
check_shown

# A game played where the scaled widgets are: levels 1 and 2, through their scaled tiles.
play_level 1
if [[ $PAD == pad ]]; then
    # Erase on the pad: "5" typed and taken back leaves nothing to check.
    press 5
    press erase
    press check
    xs_read_line expected 5 "no answer judged after an erased 5"
    xs_expect_line ""
    xs_expect_line "$BAD_LINE"
fi
choose_level 2
play_level 2
# The shortcuts work as in the window.
xdotool key alt+1
xs_expect_line "(1, 9)"

# F11 gives the window back at the size it is laid out for.
xs_key_plain F11
for ((i = 0; i < 50; i++)); do
    geometry=$(xdotool getwindowgeometry "$XS_WID")
    [[ $geometry == *"Geometry: ${laid_w}x$laid_h"* ]] && break
    sleep 0.1
done
[[ $geometry == *"Geometry: ${laid_w}x$laid_h"* ]] || fail "F11 did not give the window back at ${laid_w}x$laid_h: $geometry"
xs_no_line 0.3 || fail "the game wrote more than the play accounts for"
xs_quit "after the play"
echo "e2e fullscreen $size $PAD passed"
