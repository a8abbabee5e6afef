#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game in a real window on a private X server, as a child would: typing
# with no click first, Return, keypad Enter and the check button, every level through its
# tile and its Alt shortcut, right and wrong answers, and Ctrl+Q. It follows the game's
# diagnostic lines and checks what the screen shows: the message's colour, the green check
# button, the feedback picture and the marked level's tile.
# Usage: play.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

game=${1:?usage: play.sh PATH/TO/tivelo}
started=$(date +%s%N)
load_scene

# --- The range line each level writes.
RANGE=([1]="(1, 9)" [2]="(0, 20)" [3]="(0, 40)")

# --- Screen sampling (the window sits at the screen's origin). One screenshot gives every count
# the checks need: counts of pixels near a colour in the message, in either colour, each tile's
# white ring and star (only the marked tile wears them), a patch of the check button, and the
# feedback picture.
REGION_NAMES=(msg_red msg_green ring1 ring2 ring3 star1 star2 star3 b4_green fb_green fb_red fb_white)
REGIONS=(
    "$(xs_region "$MESSAGE"):#ff3333" "$(xs_region "$MESSAGE"):#10a337"
    "$(xs_region "${RING[1]}"):white" "$(xs_region "${RING[2]}"):white" "$(xs_region "${RING[3]}"):white"
    "$(xs_region "${STAR[1]}"):white" "$(xs_region "${STAR[2]}"):white" "$(xs_region "${STAR[3]}"):white"
    "$(xs_region "$CHECK_FACE"):#72ff72"
    "$(xs_region "$FEEDBACK"):#10a337" "$(xs_region "$FEEDBACK"):#f54747" "$(xs_region "$FEEDBACK"):white"
)
declare -A S
SHOT=

sample() {
    SHOT=$XS_DIR/shot.miff
    xs_screenshot "$SHOT"
    local counts i=0 n
    mapfile -t counts < <(xs_count_colors "$SHOT" 12% "${REGIONS[@]}")
    ((${#counts[@]} == ${#REGION_NAMES[@]})) || fail "could not sample the screenshot"
    for n in "${REGION_NAMES[@]}"; do
        S[$n]=${counts[i++]}
    done
}

# What the screen should show, as a test on the latest sample.
shows() {
    case $1 in
    message_good) ((S[msg_green] >= 300 && S[msg_red] < 20)) ;;
    message_bad) ((S[msg_red] >= 300 && S[msg_green] < 20)) ;;
    message_none) ((S[msg_red] < 20 && S[msg_green] < 20)) ;;
    b4_green) ((S[b4_green] >= 300)) ;;
    marked1 | marked2 | marked3)
        local want=${1#marked} i ring star
        for i in 1 2 3; do
            ring=${S[ring$i]} star=${S[star$i]}
            if ((i == want)); then
                ((ring >= 500 && star >= 200)) || return 1
            else
                ((ring < 20 && star < 20)) || return 1
            fi
        done ;;
    picture_good) ((S[fb_green] >= 300 && S[fb_white] >= 100 && S[fb_red] < 20)) ;;
    picture_bad) ((S[fb_red] >= 300 && S[fb_white] >= 100 && S[fb_green] < 20)) ;;
    picture_none) ((S[fb_red] < 20 && S[fb_green] < 20 && S[fb_white] < 20)) ;;
    *) fail "unknown screen state '$1'" ;;
    esac
}

# Waits, for at most 3 s, until every named state shows; the screen repaints after the
# output lines, so the first sample may still be the old picture.
wait_screen() {
    local deadline=$((SECONDS + 3)) state missing name counts kept
    while :; do
        sample
        missing=
        for state in "$@"; do
            shows "$state" || { missing=$state; break; }
        done
        [[ -z $missing ]] && return 0
        if ((SECONDS >= deadline)); then
            counts=
            for name in "${REGION_NAMES[@]}"; do counts+=" $name=${S[$name]}"; done
            kept=${TMPDIR:-/tmp}/tivelo-e2e-failure.png
            /usr/bin/convert "$SHOT" "$kept" 2>/dev/null || kept="(not kept)"
            fail "at level $level the screen does not show '$missing' within 3 s (pixel counts:$counts; screenshot: $kept)"
        fi
        sleep 0.05
    done
}

# --- Game state as the output tells it.
level=1
# At level 3 a division draws without writing a range line, so after a redraw there may
# be no line at all; the next line read settles which.
draw_pending=0
declare -A right=() wrong=()
divisions=0

# The line after a redraw: the new draw's range, or none at level 3 for a division.
after_redraw() {
    case $level in
    1 | 2) xs_expect_line "${RANGE[$level]}" ;;
    3) draw_pending=1 ;;
    esac
}

next_line() {
    local -n next_=$1
    xs_read_line next_ 5 "${2:-}"
    if ((draw_pending)); then
        draw_pending=0
        if [[ $next_ == "(0, 40)" || $next_ == "(0, 20)" ]]; then
            xs_read_line next_
        else
            divisions=$((divisions + 1))
        fi
    fi
}

# A click at a point "X Y" of the window.
click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove "$x" "$y" click 1
}

submit() {
    case $1 in
    Return | KP_Enter) xdotool key "$1" ;;
    b4) click "$CHECK_CENTRE" ;;
    *) fail "unknown way to submit '$1'" ;;
    esac
}

# Types an answer into the entry without clicking it and submits it; checks the lines the
# game writes and the message. The typed text coming back proves the entry had the keyboard.
EXPECTED=
answer() {
    local text=$1 how=$2
    xdotool type -- "$text"
    submit "$how"
    next_line EXPECTED "no answer judged after typing '$text' and $how; did the entry have the keyboard?"
    # Which results a level gives is for the rules' tests; here the line need only be a number.
    [[ $EXPECTED =~ ^-?[0-9]+$ ]] || fail "expected result '$EXPECTED' is not an integer"
    xs_expect_line "$text"
    if [[ $text == "$EXPECTED" ]]; then
        xs_expect_line "${RANGE[$level]}"
        after_redraw
        right[$level]=$((${right[$level]:-0} + 1))
        wait_screen message_good b4_green "marked$level" "${FEEDBACK_GOOD[@]}"
    else
        xs_expect_line "$BAD_LINE"
        wrong[$level]=$((${wrong[$level]:-0} + 1))
        wait_screen message_bad b4_green "marked$level" "${FEEDBACK_BAD[@]}"
    fi
}

# One equation: a wrong answer first, which tells the result, then more wrong forms of
# it, then the right one. A wrong answer must leave the equation as it was.
# Usage: round SUBMIT_WRONG SUBMIT_RIGHT [WRONG_FORM...]
round() {
    local how_wrong=$1 how_right=$2 form e
    shift 2
    answer x "$how_wrong"
    e=$EXPECTED
    for form in "$@"; do
        case $form in
        plus1) answer "$((e + 1))" "$how_wrong" ;;
        zero) answer "0$e" "$how_wrong" ;;        # "07" is not 7
        space) answer " $e" "$how_wrong" ;;       # nor is " 7"
        sign) answer "+$e" "$how_wrong" ;;        # nor "+7"
        *) fail "unknown wrong form '$form'" ;;
        esac
        [[ $EXPECTED == "$e" ]] || fail "the equation changed after a wrong answer ($e, then $EXPECTED)"
    done
    answer "$e" "$how_right"
}

# Settles a pending draw before a level change, whose own range line could be taken for
# it. The screen already shows the last action's outcome, so its handler has finished and
# any line it wrote is waiting in the pipe.
settle_draw() {
    ((draw_pending)) || return 0
    draw_pending=0
    local line
    if IFS= read -r -t 0.3 -u "$XS_OUT" line; then
        [[ $line == "(0, 40)" || $line == "(0, 20)" ]] || fail "unexpected line '$line' after a level 3 draw"
    else
        divisions=$((divisions + 1))
    fi
}

# Selects a level: by clicking its tile, or with a shortcut key.
select_level() {
    local n=$1 how=${2:-click}
    settle_draw
    # A half-typed answer goes with the old equation: the next answer's echo shows it gone.
    xdotool type -- 7
    if [[ $how == click ]]; then
        click "${TILE_CENTRE[n]}"
    else
        xdotool key "$how"
    fi
    level=$n
    after_redraw
    wait_screen message_none b4_green "marked$n" "${FEEDBACK_NONE[@]}"
}

FEEDBACK_GOOD=(picture_good) FEEDBACK_BAD=(picture_bad) FEEDBACK_NONE=(picture_none)

# --- The game.
xs_start_xvfb 800x600
xs_start_game "$game"
geometry=$(xdotool getwindowgeometry "$XS_WID")
[[ $geometry == *"Position: 0,0"* && $geometry == *"Geometry: ${SCENE_SIZE/ /x}"* ]] ||
    fail "the window is not ${SCENE_SIZE/ /x} at the screen's origin: $geometry"
[[ $(xprop -id "$XS_WID" _NET_WM_ICON) == *"Icon (48 x 48)"* ]] || fail "the window carries no 48x48 icon"
xs_expect_start
xs_focus
wait_screen message_none b4_green marked1 "${FEEDBACK_NONE[@]}"

# Level 1 from the start: no click before typing.
round Return KP_Enter plus1
round KP_Enter b4 zero
round b4 Return

select_level 2
round Return KP_Enter space
round b4 b4 sign

select_level 3
round Return Return
round KP_Enter KP_Enter
round b4 Return
round Return b4
round Return KP_Enter

select_level 1
round Return Return

select_level 2 alt+2
round Return Return
select_level 3 alt+3
round Return Return
select_level 1 alt+1
round Return Return

# Nothing may be written that the checks above did not account for.
settle_draw
xs_no_line 0.3 || fail "the game wrote more than the play accounts for"

xs_quit "after the play"

elapsed=$((($(date +%s%N) - started) / 1000000))
echo "e2e play passed in ${elapsed} ms"
for n in 1 2 3; do
    echo "  level $n: ${right[$n]:-0} right, ${wrong[$n]:-0} wrong answers"
done
echo "  level 3 divisions seen: $divisions"
