#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game by ear: the real Orca screen reader runs against the real window on a
# private X server, with a private session and accessibility bus, and the player knows only
# what Orca says. Orca logs every utterance as a "SPEECH OUTPUT:" line, so no speech server
# is needed. Checked: the equation when the window gets the focus, a wrong answer, a right
# one, a wrong one by the check button, Alt+2, Space on the selected tile after Tab, and Alt+1.
# With "pad", the game shows its pad instead, and is played on it through Orca's flat
# review alone: each key found by the name Orca says, pressed with Orca's left click, and the
# check key heard to bring the outcome as Enter does.
# Usage: orca.sh PATH/TO/tivelo [pad]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

game=${1:?usage: orca.sh PATH/TO/tivelo [pad]}
mode=${2:-keys}
load_scene
started=$(date +%s%N)
WAIT=10   # seconds for each awaited utterance; Orca takes well under one

for tool in orca unshare /usr/bin/python3 dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh test)" >&2; exit 1; }
done

BUS_PID='' LAUNCHER_PID='' REGISTRY_PID='' ORCA_PID='' LOG=''

# The game first, while the buses it talks to are up; then Orca, the accessibility bus (the
# launcher's own children with it), the session bus; xsession.sh stops the X server.
cleanup() {
    local status=$? pid children=()
    set +e
    stop_pids "$XS_GAME_PID"
    XS_GAME_PID=
    stop_orca
    stop_pids "$REGISTRY_PID"
    if [[ -n $LAUNCHER_PID ]]; then
        mapfile -t children < <(pgrep -P "$LAUNCHER_PID" || true)
        stop_pids "$LAUNCHER_PID"
        for pid in "${children[@]}"; do
            kill "$pid" 2>/dev/null || true
        done
    fi
    stop_pids "$BUS_PID"
    REGISTRY_PID='' LAUNCHER_PID='' BUS_PID=''
    (exit "$status")
    xs_cleanup
}

# Where Orca has ended, its own words: its standard output and error, and the end of its log.
fail() {
    local status
    set +e
    echo "FAIL: $*" >&2
    if [[ -n $ORCA_PID ]] && ! kill -0 "$ORCA_PID" 2>/dev/null; then
        wait "$ORCA_PID"
        status=$?
        ORCA_PID=
        echo "--- Orca ended with status $status; its standard output and error:" >&2
        tail -n 30 "$XS_DIR/orca.err" >&2
        echo "--- the end of Orca's log:" >&2
        tail -n 30 "$LOG" >&2
    elif [[ -n $LOG && -s $LOG ]]; then
        echo "--- Orca said (last utterances):" >&2
        grep -a "SPEECH OUTPUT" "$LOG" | tail -n 15 >&2
        if [[ -s $XS_DIR/orca.err ]]; then
            echo "--- Orca's standard output and error:" >&2
            tail -n 10 "$XS_DIR/orca.err" >&2
        fi
    fi
    xs_fail "see above"
}

# --- Utterances. SPOKEN holds all so far; those before NEXT are accounted for.
SPOKEN=()
NEXT=0
HEARD=

read_log() {
    [[ -f $LOG ]] || return 0
    # Flat review's utterances end in a list of attributes, the others in one.
    mapfile -t SPOKEN < <(sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *\[\?{.*$/\1/p" "$LOG")
}

# An utterance that no check asked for: never a role said on its own, never an equation said
# besides the utterance that should carry it, so that each is heard once.
passed_over() {
    [[ ! $1 =~ ^(notification|status bar|alert|announcement)\.?$ ]] || fail "Orca said the bare role '$1' before $2"
    [[ ! $1 =~ $EQUATION_WORDS ]] || fail "Orca said '$1' besides $2"
}

# Orca 48 and later read the focused entry afresh when its name changes, here to the next
# equation: Orca 48 just before the announcement that carries that equation, which cuts it
# short, Orca 51 just after it, or after the echo of a key pressed meanwhile. For the Ith
# utterance: 0 for such a reading, 2 while nothing has come after it yet, 1 otherwise.
renamed_entry() {
    local i=$1 equation j
    [[ ${SPOKEN[i]} =~ ^($EQUATION_WORDS)\.?$ ]] || return 1
    equation=${BASH_REMATCH[1]}
    # After the announcement, past the echo of a key or two.
    for ((j = i - 1; j >= 0 && j >= i - 3; j--)); do
        [[ ${SPOKEN[j]%.} == *" $equation" ]] && return 0
    done
    ((i + 1 < ${#SPOKEN[@]})) || return 2
    [[ ${SPOKEN[i + 1]%.} == *" $equation" ]]
}

# Waits for an utterance after the accounted ones that matches the extended regular
# expression, and accounts for it and for everything before it; HEARD is its text. Orca 43 and
# 48 end a sentence with a full stop, Orca 51 does not, and writes "Bad :(" as "Bad:("; Orca 48
# calls a push button a button: the patterns allow for each.
# With "next" as a third argument it must be the very next utterance.
hear() {
    local pattern=$1 what=$2 strict=${3:-} deadline=$((SECONDS + WAIT)) i last status
    while :; do
        read_log
        last=${#SPOKEN[@]}
        [[ -n $strict ]] && ((last > NEXT + 1)) && last=$((NEXT + 1))
        for ((i = NEXT; i < last; i++)); do
            if [[ ${SPOKEN[i]} =~ $pattern ]]; then
                HEARD=${SPOKEN[i]}
                NEXT=$((i + 1))
                return 0
            fi
            status=0
            renamed_entry "$i" || status=$?
            ((status == 0)) && continue
            ((status == 2)) && break
            passed_over "${SPOKEN[i]}" "$what"
        done
        if [[ -n $strict ]] && ((last > NEXT)); then
            fail "Orca said '${SPOKEN[NEXT]}' where it should say $what"
        fi
        ((SECONDS < deadline)) || fail "Orca did not say $what within $WAIT s"
        kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca exited"
        sleep 0.05
    done
}

# An equation as Orca speaks it, and the words for it.
EQUATION_WORDS='[0-9]+ (plus|minus|times|divided by) [0-9]+ equals'

# The entry as it takes the focus: named by the equation, in words, then its role. HEARD is
# the equation, for take_equation.
hear_entry() {
    hear "^($EQUATION_WORDS) text\\.?\$" "the focused entry, named by the equation" "${1:-}"
    HEARD=${BASH_REMATCH[1]}
}
EQUATION='' RESULT=''

# Reads the equation out of the last utterance heard and works out its result.
take_equation() {
    [[ $HEARD =~ ([0-9]+)\ (plus|minus|times|divided\ by)\ ([0-9]+)\ equals\.?$ ]] ||
        fail "no equation in '$HEARD'"
    local x=${BASH_REMATCH[1]} op=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]}
    EQUATION="$x $op $y equals"
    case $op in
    plus) RESULT=$((x + y)) ;;
    minus) RESULT=$((x - y)) ;;
    times) RESULT=$((x * y)) ;;
    *) RESULT=$((x / y)) ;;
    esac
}

# The form of a regular expression that matches TEXT literally.
literally() {
    # shellcheck disable=SC2016 # the characters to escape, not an expansion
    printf '%s' "$1" | sed 's/[][\.*^$()+?{}|/]/\\&/g'
}

# Types TEXT into the window a key at a time, each once Orca has echoed the one before, as a
# child types. With accessibility on, Qt holds every key until Orca has seen it, and a key that
# Orca is too busy to answer for in time may be lost.
type_by_ear() {
    local text=$1 i c echo
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        echo=$(literally "$c")
        [[ $c == - ]] && echo='(-|minus|dash)'
        xdotool type -- "$c"
        hear "^$echo ?\$" "the echo of the key '$c'"
    done
}

# Orca's flat review, on the keyboard's keypad with Num Lock off: previous and next line, the line
# itself, its start, next item, left click. Each key is held a moment, as a hand does: Orca 51
# acts on a press once the events before it are read, and when the key's release is among them
# it takes the press for a new command and starts the review afresh from the focus.
HOLD=0.15
review_key() {
    xs_key_plain "$1" "$HOLD"
    hear '' "something after $1" next
    # Orca 43 and 51 echo the left click's key once the click is done; the review's answer follows.
    if [[ $HEARD =~ ^(slash\ ?|/)$ ]]; then
        hear '' "something after $1" next
    fi
}

# The pad's rows as flat review says them; the top one follows the level tiles on their line.
declare -A PAD_ROW=([7]="7 8 9" [8]="7 8 9" [9]="7 8 9" [4]="4 5 6" [5]="4 5 6" [6]="4 5 6"
    [1]="1 2 3" [2]="1 2 3" [3]="1 2 3" [minus]="minus 0 erase" [0]="minus 0 erase"
    [erase]="minus 0 erase" [check]="check")

# Finds the pad key Orca calls NAME by flat review and has Orca click it: for a row above the
# answer entry, up to the top line (the level row's) and down to the row; for one below it, down
# to the bottom line (the check key's) and up to the row; then along the row. Past the top or the
# bottom Orca 43 says something and Orca 48 and 51 nothing, so a walk begins with the line the
# review stands on, and stops on the last line. Flat review puts the entry's caret where it
# passes through the entry's text, so an answer is typed on one side of it (see one_side).
press_by_ear() {
    local name=$1 row=${PAD_ROW[$1]} i end='Level:*' there=KP_Home back=KP_Prior
    if [[ $name != [4-9] ]]; then
        end='*check' there=KP_Prior back=KP_Home
    fi
    review_key KP_Up
    for ((i = 0; i < 12; i++)); do
        # shellcheck disable=SC2053 # end is a pattern
        [[ $HEARD == $end ]] && break
        review_key "$there"
    done
    for ((i = 0; i < 12; i++)); do
        [[ $HEARD == *"$row" ]] && break
        review_key "$back"
    done
    [[ $HEARD == *"$row" ]] || fail "flat review found no line ending in '$row'"
    # From the line's first item on.
    review_key KP_Begin
    for ((i = 0; i < 12; i++)); do
        [[ $HEARD == "$name" ]] && break
        review_key KP_Right
    done
    [[ $HEARD == "$name" ]] || fail "flat review found no key Orca calls '$name'"
    xs_key_plain KP_Divide "$HOLD"
}

# The lines of an answer, typed as TEXT, to the equation last taken: a wrong one's, or a right
# one's at level 1.
expect_answer_lines() {
    xs_expect_line "$RESULT"
    xs_expect_line "$1"
    if [[ $1 == "$RESULT" ]]; then
        xs_expect_line "(1, 9)"
        xs_expect_line "(1, 9)"
    else
        xs_expect_line "$BAD_LINE"
    fi
}

# A result typed with the keys of one side of the entry: 0 to 3 and minus, or 4 to 9.
one_side() {
    [[ $1 =~ ^-?[0-3]+$ || $1 =~ ^[4-9]+$ ]]
}

type_on_pad() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        [[ $c == - ]] && c=minus
        press_by_ear "$c"
    done
}

# Starts Orca, with any further arguments as its options, on the desktop below and waits until
# it speaks. Orca refuses to start beside any other process of the user named orca (another
# test's Orca, the user's own screen reader), so it runs in a PID namespace of its own, where
# it sees none; where not root, a user namespace maps the user to itself, as the session bus
# checks who connects. ORCA_PID is unshare's, which lives as long as Orca does. Orca writes its
# log block-buffered; run with the log line-buffered, it can be followed live.
# shellcheck disable=SC2120 # options for the callers that need them
start_orca() {
    local namespace=(unshare --pid --fork --mount-proc --kill-child)
    ((EUID == 0)) || namespace+=(--map-current-user)
    "${namespace[@]}" true 2>"$XS_DIR/unshare.err" ||
        fail "no PID namespace for Orca: $(cat "$XS_DIR/unshare.err")$( ((EUID == 0)) ||
            echo " (does this machine let users make user namespaces?)")"
    LOG=$XS_DIR/orca.log
    "${namespace[@]}" /usr/bin/python3 -c '
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$LOG" -u "$XS_DIR/orca-prefs" -d braille "$@" </dev/null >"$XS_DIR/orca.err" 2>&1 &
    ORCA_PID=$!
    hear '^Screen reader on\.?$' '"Screen reader on."'
}

# Orca is the first process of its namespace, unshare's child: it is asked to end, and unshare
# ends with it, unshare itself ignoring SIGTERM while it waits. Should Orca not end, unshare is
# killed and --kill-child takes the namespace down.
stop_orca() {
    local orca
    [[ -n $ORCA_PID ]] || return 0
    orca=$(pgrep -P "$ORCA_PID" || true)
    [[ -z $orca ]] || stop_pids "$orca"
    stop_pids "$ORCA_PID"
    ORCA_PID=
}

# --- A desktop of its own: X server, session bus, accessibility bus and registry, Orca.
if [[ $mode == pad ]]; then
    xs_start_xvfb 1024x768
else
    xs_start_xvfb 800x600
fi
trap cleanup EXIT
export HOME=$XS_DIR/home XDG_CONFIG_HOME=$XS_DIR/config XDG_DATA_HOME=$XS_DIR/data XDG_CACHE_HOME=$XS_DIR/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XS_DIR/orca-prefs"
# Orca's settings, where a test gives its own (its voice, for another language).
[[ -z ${ORCA_SETTINGS:-} ]] || cp "$ORCA_SETTINGS" "$XS_DIR/orca-prefs/user-settings.conf"
# No settings daemon, no speech server: Orca's log is the speech.
export GSETTINGS_BACKEND=memory SPEECHD_CMD=/nonexistent
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

dbus-daemon --session --nofork --print-address=3 3>"$XS_DIR/bus.address" </dev/null >/dev/null 2>"$XS_DIR/bus.err" &
BUS_PID=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $XS_DIR/bus.address ]] && break
    sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XS_DIR/bus.address")
[[ -n $DBUS_SESSION_BUS_ADDRESS ]] || fail "the session bus did not start: $(cat "$XS_DIR/bus.err")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 </dev/null >/dev/null 2>"$XS_DIR/launcher.err" &
LAUNCHER_PID=$!
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    ((i < 99)) || fail "the accessibility bus did not start: $(cat "$XS_DIR/launcher.err")"
    sleep 0.05
done
/usr/libexec/at-spi2-registryd </dev/null >/dev/null 2>"$XS_DIR/registry.err" &
REGISTRY_PID=$!

# A test that sources this one may start what Orca should find (a braille display) and give
# Orca further options.
if declare -F before_orca >/dev/null; then
    before_orca
fi
read -ra orca_options <<<"${ORCA_OPTIONS:-}"
start_orca "${orca_options[@]}"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Sourced by another test (orca_language.sh): the desktop and Orca are up, the game is its own.
[[ ${BASH_SOURCE[0]} == "$0" ]] || return 0
if [[ $mode == pad ]]; then
    xs_start_game "$game" --keypad
    xs_expect_start
    xs_focus
    hear_entry
    take_equation
    while ! one_side "$RESULT"; do
        xdotool key alt+1
        xs_expect_line "(1, 9)"
        hear "^Level 1\\. $EQUATION_WORDS\\.?\$" "'Level 1.' and an equation after Alt+1"
        take_equation
    done
    # A wrong answer on the pad, checked with its check key: heard as after Enter.
    wrong=$((RESULT == 0 ? 1 : 0))
    type_on_pad "$wrong"
    press_by_ear check
    expect_answer_lines "$wrong"
    hear "^Bad ?:\\( $(literally "$EQUATION")\\.?\$" "'Bad :( $EQUATION.' after a wrong answer on the pad"
    # The right one.
    type_on_pad "$RESULT"
    press_by_ear check
    expect_answer_lines "$RESULT"
    hear "^Good ?:\\) $EQUATION_WORDS\\.?\$" "'Good :)' and a new equation after a right answer on the pad"
    echo "e2e orca with the pad passed; Orca said ${#SPOKEN[@]} utterances, the last: '${SPOKEN[-1]}'"
    exit 0
fi

# --- The game, played by ear.
xs_start_game "$game"
xs_expect_start
xs_focus

# The window gets the focus: its title, the entry, then the equation, in words.
hear '^Tivelo\.?$' 'the window title'
# Orca 51 says the title twice.
hear_entry
take_equation
[[ $EQUATION =~ ^[1-9]\ (plus|minus)\ [1-9]\ equals$ ]] || fail "level 1 should start with a sum or difference of 1..9: '$EQUATION'"

# A wrong answer: the message and the same equation again.
type_by_ear "$((RESULT + 1))"
xdotool key Return
expect_answer_lines "$((RESULT + 1))"
hear "^Bad ?:\\( $EQUATION\\.?\$" "'Bad :( $EQUATION.' after a wrong answer"

# A right answer, worked out from what was heard: the message and a new equation.
type_by_ear "$RESULT"
xdotool key Return
expect_answer_lines "$RESULT"
hear "^Good ?:\\) $EQUATION_WORDS\\.?\$" "'Good :)' and a new equation after a right answer"
take_equation

# Alt+2: the level and its first equation.
xdotool key alt+2
xs_expect_line "(0, 20)"
hear "^Level 2\\. $EQUATION_WORDS\\.?\$" "'Level 2.' and an equation after Alt+2"
take_equation

# The check button sounds as Enter does.
type_by_ear "$((RESULT + 1))"
# shellcheck disable=SC2086 # "X Y"
xdotool mousemove $CHECK_CENTRE click 1
expect_answer_lines "$((RESULT + 1))"
hear "^Bad ?:\\( $EQUATION\\.?\$" "'Bad :( $EQUATION.' after a wrong answer by the check button"

# Tab past the check button to the tiles, which stop at the selected one and say so.
xdotool key Tab
hear '^Check (push )?button\.?$' 'the check button on Tab'
xdotool key Tab
# Orca 43 says the state on its own, later ones with the name.
hear '^Level 2( selected radio button)?\.?$' 'the selected tile on Tab'
[[ $HEARD == *selected* ]] || hear '^selected radio button\.?$' 'that the tile is selected' next
# Space on it: the same level afresh.
xdotool key space
xs_expect_line "(0, 20)"
hear "^Level 2\\. $EQUATION_WORDS\\.?\$" "'Level 2.' and an equation after Space on the tile"

# Nothing more comes after that announcement: Orca speaks the game's events in the order they
# come, so once the next one is heard, whatever the one before brought has been said, and
# hear fails on any equation or bare role said in between.
xdotool key alt+1
xs_expect_line "(1, 9)"
hear "^Level 1\\. $EQUATION_WORDS\\.?\$" "'Level 1.' and an equation after Alt+1, nothing about level 2 before it"

elapsed=$((($(date +%s%N) - started) / 1000000))
echo "e2e orca passed in ${elapsed} ms; Orca said ${#SPOKEN[@]} utterances, the last: '${SPOKEN[-1]}'"
