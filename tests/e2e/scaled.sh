# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by fullscreen.sh and screens.sh, after xsession.sh: the scene shown at a scale on the X
# server, sampled and played where its scaled widgets are, with the pad or without it. The script
# sets what the sampling and the clicks need:
#   PAD        pad or nopad
#   PAD_PLACE  beside or below, where the pad stands
#   SCALE      the scene's factor in the X server's pixels; OX OY its top-left corner on the screen
#   SHOTS_AS   the name the screenshots are kept under in TIVELO_E2E_SHOTS, when that is set
#   fail       the script's own, saying which case failed
load_scene

# A point "X Y" of the scene at scale 1, on the screen.
shown() {
    local x y
    read -r x y <<<"$1"
    awk -v f="$SCALE" -v ox="$OX" -v oy="$OY" -v x="$x" -v y="$y" \
        'BEGIN { printf "%d %d\n", ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
# A rectangle "X Y W H" of the scene at scale 1, on the screen, as WxH+X+Y for xs_count_colors.
region() {
    local x y w h
    read -r x y w h <<<"$1"
    awk -v f="$SCALE" -v ox="$OX" -v oy="$OY" -v w="$w" -v h="$h" -v x="$x" -v y="$y" \
        'BEGIN { printf "%dx%d+%d+%d\n", int(w * f), int(h * f), ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
click_at() {
    local x y
    read -r x y < <(shown "$1")
    xdotool mousemove "$x" "$y" click 1
}
# A pad key by its name (7, minus, check, ...).
press() {
    click_at "${KEY_CENTRE[$PAD_PLACE:$1]}"
}

shot_number=0
# Takes a screenshot (kept with TIVELO_E2E_SHOTS) and counts, into COUNTS, the pixels near the
# colour of each region given.
sample() {
    local shot=$XS_DIR/shot.png
    xs_screenshot "$shot"
    if [[ -n ${TIVELO_E2E_SHOTS:-} ]]; then
        mkdir -p "$TIVELO_E2E_SHOTS"
        cp "$shot" "$TIVELO_E2E_SHOTS/$SHOTS_AS-$((shot_number++)).png"
    fi
    mapfile -t COUNTS < <(xs_count_colors "$shot" 12% "$@")
}

area() {
    awk -v r="${1%%:*}" 'BEGIN { split(r, a, /[x+]/); print a[1] * a[2] }'
}

# What the scaled scene must show, each as a share of its region: the selected tile's white ring,
# the check button's green, the empty entry's white, and the pad's green check key and the white
# face of its 7. NAMES, REGIONS and SHARES; the script may add to them before check_shown.
controls() {
    NAMES=(ring b4 entry) SHARES=(25 90 95) REGIONS=(
        "$(region "${RING[1]}"):white"
        "$(region "$CHECK_FACE"):#72ff72"
        "$(region "$ENTRY_FACE"):white"
    )
    if [[ $PAD == pad ]]; then
        NAMES+=(check_key key_7) SHARES+=(90 90)
        REGIONS+=("$(region "${CHECK_KEY_FACE[$PAD_PLACE]}"):#12b03e" "$(region "${DIGIT_KEY_FACE[$PAD_PLACE]}"):white")
    fi
}

# Samples REGIONS, once the check button shows (the first frame at a new size may take a moment),
# and fails on any region under its share.
check_shown() {
    local i
    for ((i = 0; i < 40; i++)); do
        sample "${REGIONS[@]}"
        ((COUNTS[1] * 100 >= 90 * $(area "${REGIONS[1]}"))) && break
        sleep 0.1
    done
    for ((i = 0; i < ${#REGIONS[@]}; i++)); do
        ((COUNTS[i] * 100 >= $(area "${REGIONS[i]}") * SHARES[i])) ||
            fail "${NAMES[i]} at ${REGIONS[i]}: ${COUNTS[i]} of $(area "${REGIONS[i]}") pixels, under ${SHARES[i]}% (factor $SCALE)"
    done
}

# Types an answer and checks it: on the pad's keys, or typed and sent with the check button.
answer() {
    local text=$1 i c
    if [[ $PAD == pad ]]; then
        for ((i = 0; i < ${#text}; i++)); do
            c=${text:i:1}
            [[ $c == - ]] && c=minus
            press "$c"
        done
        press check
    else
        xdotool type -- "$text"
        click_at "$CHECK_CENTRE"
    fi
}

range=("" "(1, 9)" "(0, 20)")
# A wrong answer, its message shown in red, then the right one, at level 1 or 2, the one in play.
# No equation has 999 for its result (level 2 has 10x10=100).
play_level() {
    local level=$1 expected red i
    answer 999
    xs_read_line expected 5 "no answer judged after '999'"
    [[ $expected =~ ^-?[0-9]+$ ]] || fail "expected result '$expected' is not a number"
    xs_expect_line 999
    xs_expect_line "$BAD_LINE"
    red=$(region "$MESSAGE")
    for ((i = 0; i < 20; i++)); do
        sample "$red:#ff3333"
        ((COUNTS[0] > 0)) && break
        sleep 0.1
    done
    ((COUNTS[0] > 0)) || fail "no red message at $red"
    answer "$expected"
    xs_expect_line "$expected"
    xs_expect_line "$expected"
    xs_expect_line "${range[$level]}"
    xs_expect_line "${range[$level]}"
}

# A level chosen by a click on its scaled tile, and its range line.
choose_level() {
    click_at "${TILE_CENTRE[$1]}"
    xs_expect_line "${range[$1]}"
}
