#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game played with switches in a real window, on the desktop that orca.sh makes (a private
# X server, session and accessibility bus, and Orca). A hand (switch_driver.py) follows the
# highlight as an assistive program does, through the AT-SPI state "selected", and presses the
# switch keys through XTest the moment the highlight is where it should be: no step waits a
# guessed time. The cases:
#   one      a whole game with one switch (Space) scanning by itself: a wrong answer, a right one
#            below zero at level 1, a level change, each checked on standard output, and the
#            highlights heard from Orca as they come;
#   two      the same with two switches, Space to move and Return to choose;
#   lockout  two switches: a second press within the lock-out is ignored, and the first press
#            that counts after it comes no sooner than the lock-out allows;
#   rounds   one switch: the highlight stops after the rounds with no press, stays stopped, and
#            the next press starts it again, choosing nothing;
#   keys     Space and Enter as switches beside digits typed on the keyboard into the entry.
# In every case the answer entry keeps the keyboard focus.
# Usage: switches.sh CASE PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage="usage: switches.sh one|two|lockout|rounds|keys PATH/TO/tivelo"
case=${1:?$usage}
game=${2:?$usage}
[[ $case =~ ^(one|two|lockout|rounds|keys)$ ]] || { echo "$usage" >&2; exit 1; }

# The desktop, its buses and Orca, from orca.sh, which cleans them up at exit; at 1024x768 the
# window with its pad shows at scale 1.
# shellcheck source-path=SCRIPTDIR source=orca.sh
source "$here/orca.sh" "$game" pad

HAND_PID=
stop_hand() {
    local status=$?
    stop_pids "$HAND_PID"
    HAND_PID=
    (exit "$status")
    cleanup
}
trap stop_hand EXIT

# Asks the hand to do something; REPLY holds what it says after "ok", or after "fail" where
# try_ask returns 1.
try_ask() {
    local line
    printf '%s\n' "$(IFS=$'\t'; echo "$*")" >&"${HAND[1]}"
    IFS= read -r -t 60 line <&"${HAND[0]}" || fail "the hand did not answer '$*': $(tail -n 5 "$XS_DIR/hand.err")"
    REPLY=${line#* }
    [[ $line == ok* ]]
}
ask() {
    try_ask "$@" || fail "the hand could not '$*': $REPLY"
}

# The hand on the switches, listening from before the game starts, and the game with switches.
start() {
    coproc HAND { exec /usr/bin/python3 "$here/switch_driver.py" 2>"$XS_DIR/hand.err"; }
    local first
    IFS= read -r -t 60 first <&"${HAND[0]}" || fail "the hand did not start: $(cat "$XS_DIR/hand.err")"
    [[ $first == "ok listening" ]] || fail "the hand did not start: $first"
    xs_start_game "$game" "$@"
    xs_expect_line "(1, 9)"
    xs_expect_line "(100, 30)"
    xs_focus
    ask start
}

# The entry's text, its focus and the equation shown, from the accessibility tree.
TEXT='' EQUATION='' RESULT=''
look() {
    ask state
    [[ $REPLY =~ ^text=(.*)\ focused=(yes|no)\ equation=(.*)$ ]] || fail "no state in '$REPLY'"
    TEXT=${BASH_REMATCH[1]}
    [[ ${BASH_REMATCH[2]} == yes ]] || fail "the answer entry lost the keyboard focus"
    EQUATION=${BASH_REMATCH[3]}
    [[ $EQUATION =~ ^(-?[0-9]+)([-+x:])([0-9]+)=$ ]] || fail "no equation shown: '$EQUATION'"
    local x=${BASH_REMATCH[1]} op=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]}
    case $op in
    +) RESULT=$((x + y)) ;;
    -) RESULT=$((x - y)) ;;
    x) RESULT=$((x * y)) ;;
    *) RESULT=$((x / y)) ;;
    esac
}

# The pad's row and key names of a character of an answer.
declare -A ROW=([7]="7 8 9" [8]="7 8 9" [9]="7 8 9" [4]="4 5 6" [5]="4 5 6" [6]="4 5 6"
    [1]="1 2 3" [2]="1 2 3" [3]="1 2 3" [-]="minus 0 erase" [0]="minus 0 erase")

# Chooses NAME: with one switch by pressing as it comes highlighted, in the first half of the
# interval it stays, with two by stepping to it.
SWITCHES=1 INTERVAL=600
pick() {
    if ((SWITCHES == 2)); then
        ask walk "$1" space
        ask choose "$1" Return
    else
        ask choose "$1" space $((INTERVAL / 2))
    fi
}

# Types TEXT on the pad by switches and checks it: each character's row, then its key; check.
answer() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        pick "${ROW[$c]}"
        [[ $c == - ]] && c=minus
        pick "$c"
    done
    pick check
}

# Level 1 afresh, by its tile, until its equation has a result below zero.
negative_at_level_one() {
    local tries
    look
    for ((tries = 0; RESULT >= 0; tries++)); do
        ((tries < 60)) || fail "level 1 drew no subtraction below zero in 60 tries"
        pick Levels
        pick "Level 1"
        xs_expect_line "(1, 9)"
        look
    done
}

# A wrong answer, a right one below zero at level 1 and level 2, each with its lines.
play() {
    look
    # 9, or 8: a key or two of its row are passed over first.
    local wrong=$((RESULT == 9 ? 8 : 9))
    answer "$wrong"
    xs_expect_line "$RESULT"
    xs_expect_line "$wrong"
    xs_expect_line "[color=ff3333]Bad :([/color]"
    negative_at_level_one
    answer "$RESULT"
    xs_expect_line "$RESULT"
    xs_expect_line "$RESULT"
    xs_expect_line "(1, 9)"
    xs_expect_line "(1, 9)"
    pick Levels
    pick "Level 2"
    xs_expect_line "(0, 20)"
    look
    [[ -z $TEXT ]] || fail "the entry should be empty after a level change: '$TEXT'"
}

case $case in
one)
    # A short interval, which the hand needs but a few milliseconds of to press in.
    start --switches 1 --scan-interval "$INTERVAL" --switch-lockout 0
    play
    # Heard as highlighted where the highlight stayed its time, passed over: rows, a key, check,
    # a tile. What the hand chooses as soon as it is highlighted may go unheard: what comes of it
    # is said instead.
    for said in '7 8 9' '4 5 6' '1 2 3' 'minus 0 erase' '7' 'check' 'Level 1'; do
        grep -a -q "SPEECH OUTPUT: '$(literally "$said")\\.\\?'" "$LOG" || fail "Orca never said '$said' as it was highlighted"
    done
    ;;
two)
    SWITCHES=2
    start --switches 2 --switch-lockout 0
    play
    ;;
lockout)
    lockout=1000 period=100
    start --switches 2 --switch-lockout "$lockout"
    ask wait '7 8 9'
    # Two presses at once, as a shaking hand gives them, then one every 100 ms for 2.5 s.
    ask tap space "$period" 25
    IFS='|' read -ra moves <<<"$REPLY"
    ((${#moves[@]} >= 3)) || fail "the highlight should have moved at least three times: $REPLY"
    # One step for the two presses, then one each time the lock-out has passed: never sooner,
    # and by the next press after it, give or take the time a key takes to arrive.
    [[ ${moves[0]} =~ ^[0-9]+:4\ 5\ 6$ && ${moves[1]} == *':1 2 3' && ${moves[2]} == *':minus 0 erase' ]] ||
        fail "two presses at once should move one step, each later one that counts one more: $REPLY"
    for ((i = 1; i < ${#moves[@]}; i++)); do
        gap=$((${moves[i]%%:*} - ${moves[i - 1]%%:*}))
        ((gap >= lockout - 50 && gap <= lockout + period + 300)) ||
            fail "the highlight moved $gap ms after the move before; the lock-out is $lockout ms: $REPLY"
    done
    echo "moves, in ms from the first press: $REPLY"
    ;;
rounds)
    start --switches 1 --scan-interval 300 --scan-rounds 2 --switch-lockout 0
    # Stopped, for five times its interval.
    ask wait - 30
    ! try_ask wait '7 8 9' 1.5 || fail "the stopped scan went on by itself"
    # A press wakes it on the top row, from where it goes two rounds and stops again.
    ask seen
    ask press space
    ask wait '7 8 9'
    ask wait - 30
    ask seen
    round='7 8 9|4 5 6|1 2 3|minus 0 erase|check|Levels'
    [[ $REPLY == "$round|$round|-" ]] || fail "two rounds from the top row, then a stop; the highlight went: $REPLY"
    look
    [[ -z $TEXT ]] || fail "the press that woke the scan chose something: the entry holds '$TEXT'"
    ;;
keys)
    SWITCHES=2
    start --switches 2 --switch-lockout 0
    ask wait '7 8 9'
    look
    # Digits from the keyboard, then Space and Enter as the switches: into 4 5 6, then its 4.
    # (The keypad's Enter is Orca's own "where am I", which Orca keeps.)
    xdotool type 12
    ask walk '4 5 6' space
    ask choose '4 5 6' Return
    ask wait 4
    xdotool type 3
    ask choose 4 Return
    # Return chose the 4: no answer was sent, and Space typed nothing.
    pick check
    xs_expect_line "$RESULT"
    xs_expect_line 1234
    xs_expect_line "[color=ff3333]Bad :([/color]"
    ;;
esac
look
echo "e2e switches $case passed"
