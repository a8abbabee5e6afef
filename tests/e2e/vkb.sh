#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game under Qt Virtual Keyboard, the platform keyboard here, on a private 1024x768 X server:
# its numbers layout comes up at start with no tap on the entry, and again after an answer; keys
# pressed on it are judged as typed ones. With --keypad the game's pad takes its place and the
# platform keyboard stays closed, a tap in the entry too, while a real keyboard types there.
# Ctrl+Q ends the game as the platform keyboard comes up, and right after a tap beside the pad.
# Usage: vkb.sh PATH/TO/tivelo
# With TIVELO_E2E_SHOTS=DIR the screenshots taken are kept there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

game=${1:?usage: vkb.sh PATH/TO/tivelo}
load_scene
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforminputcontexts/libqtvirtualkeyboardplugin.so ]] ||
    fail "Qt Virtual Keyboard is not installed (scripts/install-deps.sh test)"
export QT_IM_MODULE=qtvirtualkeyboard

# The platform keyboard docks along the bottom of the screen in a window of its own. Its numbers layout
# at 1024x768, as Qt 6.4 draws it: digits in the middle, minus on the left, Enter and hide on
# the right.
declare -A KEY=(
    [7]="532 495" [8]="611 495" [9]="690 495"
    [4]="532 574" [5]="611 574" [6]="690 574"
    [1]="532 653" [2]="611 653" [3]="690 653"
    [0]="611 732" [-]="413 653" [enter]="769 732" [hide]="769 640"
)
# A strip of its background, left of the keys, and the dark faces of 7 and 0: a letters layout
# has keys there instead, and a closed platform keyboard shows the game.
LAYOUT=("180x40+20+560:#263238" "40x20+512+465:#000a12" "40x20+591+702:#000a12")

keyboard_window() {
    local wid
    # The game's other visible window; it has no WM_NAME, only the program's class.
    for wid in $(xdotool search --onlyvisible --class '^tivelo$' 2>/dev/null || true); do
        [[ $wid != "$XS_WID" ]] && echo "$wid" && return 0
    done
    return 0
}

shot_number=0
numbers_layout_shows() {
    local shot=$XS_DIR/shot.png counts
    [[ -n $(keyboard_window) ]] || return 1
    xs_screenshot "$shot"
    if [[ -n ${TIVELO_E2E_SHOTS:-} ]]; then
        mkdir -p "$TIVELO_E2E_SHOTS"
        cp "$shot" "$TIVELO_E2E_SHOTS/vkb-$((shot_number++)).png"
    fi
    mapfile -t counts < <(xs_count_colors "$shot" 5% "${LAYOUT[@]}")
    ((counts[0] >= 7000 && counts[1] >= 700 && counts[2] >= 700))
}

now_ms() {
    echo $((${EPOCHREALTIME//[^0-9]/} / 1000))
}

# The longest the platform keyboard took to show in this run, from when it was due.
SHOWN_MS=0
wait_keyboard() {
    local i start
    start=$(now_ms)
    for ((i = 0; i < 60; i++)); do
        if numbers_layout_shows; then
            (($(now_ms) - start > SHOWN_MS)) && SHOWN_MS=$(($(now_ms) - start))
            return 0
        fi
        sleep 0.1
    done
    fail "$1"
}

# The platform keyboard stays closed for three times as long as it took at most to show when asked
# for, and at least a second: no event answers "it will not come".
stays_closed() {
    local until
    until=$(($(now_ms) + (SHOWN_MS * 3 > 1000 ? SHOWN_MS * 3 : 1000)))
    while (($(now_ms) < until)); do
        [[ -z $(keyboard_window) ]] || fail "$1"
        sleep 0.1
    done
}

wait_no_keyboard() {
    local i
    for ((i = 0; i < 40; i++)); do
        [[ -z $(keyboard_window) ]] && return 0
        sleep 0.1
    done
    fail "$1"
}

tap_keys() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        # shellcheck disable=SC2086 # "x y"
        xdotool mousemove ${KEY[${text:i:1}]} click 1
    done
}

xs_start_xvfb 1024x768
xs_start_game "$game"
xs_expect_start
# Made active as a desktop does it; nothing touches the entry.
xs_focus
wait_keyboard "no numbers layout at start"

# A wrong answer on the platform keyboard's keys tells the result; the platform keyboard stays.
tap_keys 100
# shellcheck disable=SC2086
xdotool mousemove ${KEY[enter]} click 1
xs_read_line expected 5 "no answer judged after 1, 0, 0 and Enter on the platform keyboard"
[[ $expected =~ ^-?[0-9]+$ ]] || fail "expected result '$expected' is not a number"
xs_expect_line 100
xs_expect_line "$BAD_LINE"
wait_keyboard "the numbers layout is gone after an answer"

# Closed, it comes back with the next answer, typed on a real keyboard this time.
# shellcheck disable=SC2086
xdotool mousemove ${KEY[hide]} click 1
wait_no_keyboard "the platform keyboard's hide key did not close it"
xdotool type -- 99
xdotool key Return
xs_expect_line "$expected"
xs_expect_line 99
xs_expect_line "$BAD_LINE"
wait_keyboard "the numbers layout did not come back after an answer"

# The right result on the platform keyboard's keys, minus included, judged as typed.
tap_keys "$expected"
# shellcheck disable=SC2086
xdotool mousemove ${KEY[enter]} click 1
xs_expect_line "$expected"
xs_expect_line "$expected"
xs_expect_line "(1, 9)"
xs_expect_line "(1, 9)"
wait_keyboard "the numbers layout is gone after a right answer"
xs_no_line 0.3 || fail "the game wrote more than the play accounts for"
xs_quit "with the platform keyboard"

# A new game, after the one before has ended.
start_again() {
    exec {XS_OUT}<&-
    rm -f "$XS_DIR/game.out"
    xs_start_game "$game" "$@"
    xs_expect_start
    xs_focus
}

# Ctrl+Q as the platform keyboard comes up with the window made active: its window, still up as
# the game's closes, must not keep the game running.
start_again
xs_quit "as the platform keyboard comes up"

# With the pad, the platform keyboard is never asked for.
start_again --keypad
stays_closed "the platform keyboard shows beside the pad"
# Nor does a tap in the entry bring it, and a real keyboard types into the entry as without the pad.
# shellcheck disable=SC2086 # "X Y"
xdotool mousemove $ENTRY_CENTRE click 1
stays_closed "the platform keyboard shows beside the pad after a tap in the entry"
xdotool type -- 100
xdotool key Return
xs_read_line expected 5 "no answer judged after 100 typed beside the pad"
[[ $expected =~ ^-?[0-9]+$ ]] || fail "expected result '$expected' is not a number"
xs_expect_line 100
xs_expect_line "$BAD_LINE"
xs_quit "with the pad"

# Ctrl+Q straight after the first tap in the entry, while Qt Virtual Keyboard would be making
# its keyboard, ends the game too.
start_again --keypad
# shellcheck disable=SC2086 # "X Y"
xdotool mousemove $ENTRY_CENTRE click 1
xs_quit "with the pad, straight after a tap in the entry"
echo "e2e vkb passed; the platform keyboard took at most $SHOWN_MS ms to show, and stayed closed beside the pad"
