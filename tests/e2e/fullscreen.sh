#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game with --fullscreen on a private X server of the given size, with or without the
# number pad: the window covers the screen, the scene is scaled by one factor and centred, the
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
pad=${2:?usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo}
game=${3:?usage: fullscreen.sh WIDTHxHEIGHT pad|nopad PATH/TO/tivelo}
fail() { xs_fail "[$size $pad] $*"; }

screen_w=${size%x*} screen_h=${size#*x}
# The scene is laid out for 800x600, and the pad for 224 px beside it (NumberPad::SIZE).
scene_w=800 options=(--fullscreen)
if [[ $pad == pad ]]; then
    scene_w=$((800 + 224)) options+=(--keypad)
fi
# The factor and corner the game must use: the largest that fits, centred.
read -r FACTOR ORIGIN_X ORIGIN_Y < <(awk -v W="$screen_w" -v H="$screen_h" -v w="$scene_w" 'BEGIN {
    f = W / w; if (H / 600 < f) f = H / 600
    printf "%.6f %d %d\n", f, int((W - int(w * f + 0.5)) / 2), int((H - int(600 * f + 0.5)) / 2) }')

# A point of the scene at scale 1 (from the top-left), as shown.
shown() {
    awk -v f="$FACTOR" -v ox="$ORIGIN_X" -v oy="$ORIGIN_Y" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
# A region WxH+X+Y of the scene at scale 1, as shown, for xs_count_colors.
region() {
    awk -v f="$FACTOR" -v ox="$ORIGIN_X" -v oy="$ORIGIN_Y" -v w="$1" -v h="$2" -v x="$3" -v y="$4" \
        'BEGIN { printf "%dx%d+%d+%d\n", int(w * f), int(h * f), ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
click_at() {
    local x y
    read -r x y < <(shown "$1" "$2")
    xdotool mousemove "$x" "$y" click 1
}

# Key centres of the pad at scale 1 (NumberPad's table: 64x80 keys, 8 px apart, rows 14 apart).
declare -A KEY_X KEY_Y
pad_key() { KEY_X[$1]=$((800 + 8 + $2 * 72 + 32)) KEY_Y[$1]=$((72 + $3 * 94 + 40)); }
pad_key 7 0 0; pad_key 8 1 0; pad_key 9 2 0
pad_key 4 0 1; pad_key 5 1 1; pad_key 6 2 1
pad_key 1 0 2; pad_key 2 1 2; pad_key 3 2 2
pad_key minus 0 3; pad_key 0 1 3; pad_key erase 2 3
KEY_X[check]=$((800 + 8 + 104)) KEY_Y[check]=$((72 + 4 * 94 + 40))

press() { click_at "${KEY_X[$1]}" "${KEY_Y[$1]}"; }
pad_type() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        [[ $c == - ]] && c=minus
        press "$c"
    done
}

shot_number=0
sample() {
    local shot=$XS_DIR/shot.png
    xs_screenshot "$shot"
    if [[ -n ${TIVELO_E2E_SHOTS:-} ]]; then
        mkdir -p "$TIVELO_E2E_SHOTS"
        cp "$shot" "$TIVELO_E2E_SHOTS/fullscreen-$size-$pad-$((shot_number++)).png"
    fi
    mapfile -t COUNTS < <(xs_count_colors "$shot" 12% "$@")
}

# Types an answer and checks it, on the pad or with the keyboard and the check button.
answer() {
    local text=$1
    if [[ $pad == pad ]]; then
        pad_type "$text"
        press check
    else
        xdotool type -- "$text"
        click_at 614 497
    fi
}

range=("" "(1, 9)" "(0, 20)")
play_level() {
    local level=$1 expected
    # A wrong answer tells the result; a right one follows. No level's result reaches 999
    # (100 is 10x10 at level 2).
    answer 999
    xs_read_line expected 5 "no answer judged after '999'"
    [[ $expected =~ ^-?[0-9]+$ ]] || fail "expected result '$expected' is not a number"
    xs_expect_line 999
    xs_expect_line "[color=ff3333]Bad :([/color]"
    answer "$expected"
    xs_expect_line "$expected"
    xs_expect_line "$expected"
    xs_expect_line "${range[$level]}"
    xs_expect_line "${range[$level]}"
}

xs_start_xvfb "$size"
xs_start_game "$game" "${options[@]}"
xs_expect_line "(1, 9)"
geometry=$(xdotool getwindowgeometry "$XS_WID")
[[ $geometry == *"Position: 0,0"* && $geometry == *"Geometry: ${screen_w}x${screen_h}"* ]] ||
    fail "the window does not cover the screen: $geometry"
xs_expect_line "(100, 30)"
xs_focus
echo "screen $size, $pad: factor $FACTOR, scene at $ORIGIN_X,$ORIGIN_Y"

# Where the scaled scene must show, each as a share of its region: the selected tile's white
# ring, the check button's green, the empty answer entry's white; the margins beside the
# scene in the background's darkest blue; the pad's green check key and a digit key's face.
names=(ring b4 entry) regions=(
    "$(region 140 14 240 184):white"
    "$(region 20 20 475 440):#72ff72"
    "$(region 100 40 450 260):white"
) shares=(25 90 95)
if ((ORIGIN_X > 0)); then
    names+=(margin) regions+=("$((ORIGIN_X - 1))x$screen_h+0+0:#041220") shares+=(100)
elif ((ORIGIN_Y > 0)); then
    names+=(margin) regions+=("${screen_w}x$((ORIGIN_Y - 1))+0+0:#041220") shares+=(100)
fi
if [[ $pad == pad ]]; then
    names+=(check_key digit_key) regions+=("$(region 150 6 837 512):#12b03e" "$(region 10 8 820 80):white")
    shares+=(90 90)
fi
# The first frame at the full size may take a moment.
for ((i = 0; i < 40; i++)); do
    sample "${regions[@]}"
    ((COUNTS[1] > 0)) && break
    sleep 0.1
done
for ((i = 0; i < ${#regions[@]}; i++)); do
    area=$(awk -v r="${regions[i]%%:*}" 'BEGIN { split(r, a, /[x+]/); print a[1] * a[2] }')
    ((COUNTS[i] * 100 >= area * shares[i])) ||
        fail "${names[i]} at ${regions[i]}: ${COUNTS[i]} of $area pixels, under ${shares[i]}%"
done

# A game played where the scaled widgets are: levels 1 and 2, through their scaled tiles.
play_level 1
if [[ $pad == pad ]]; then
    # Erase on the pad: "5" typed and taken back leaves nothing to check.
    press 5
    press erase
    press check
    xs_read_line expected 5 "no answer judged after an erased 5"
    xs_expect_line ""
    xs_expect_line "[color=ff3333]Bad :([/color]"
fi
click_at 490 110
xs_expect_line "(0, 20)"
play_level 2
# The shortcuts work as in the window.
xdotool key alt+1
xs_expect_line "(1, 9)"

# F11 gives the window back at the size it is laid out for.
xs_key_plain F11
for ((i = 0; i < 50; i++)); do
    geometry=$(xdotool getwindowgeometry "$XS_WID")
    [[ $geometry == *"Geometry: ${scene_w}x600"* ]] && break
    sleep 0.1
done
[[ $geometry == *"Geometry: ${scene_w}x600"* ]] || fail "F11 did not give the window back at ${scene_w}x600: $geometry"
xs_no_line 0.3 || fail "the game wrote more than the play accounts for"
xs_quit "after the play"
echo "e2e fullscreen $size $pad passed"
