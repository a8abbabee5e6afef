#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game read on a braille display: BRLTTY's XWindow driver is the display, on the private X
# server of orca.sh's desktop, and the real Orca writes it with braille on; Orca's log has each
# line it shows ("BRAILLE LINE:", and "VISIBLE:" for what fits the display). Checked character
# for character: the entry as it takes the focus, named by the equation, and what is typed
# beside it; the outcome and the next equation after a wrong and a right answer, the level and
# its equation after Alt+2, and the entry's line that comes back when such a message has had its
# time, with the equation then shown. The lines are the same with Orca 43, 48 and 51, but that
# Orca 51 writes "Bad:(" as it says it. What Orca says is orca.sh's to check.
# Usage: braille.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=${1:?usage: braille.sh PATH/TO/tivelo}
command -v brltty >/dev/null || { echo "FAIL: brltty is not installed (scripts/install-deps.sh test)" >&2; exit 1; }
# The display, started before Orca, which finds it at start through BrlAPI, on a socket named
# after the X display so that tests beside this one have their own.
BRLTTY_PID=
before_orca() {
    local host=:$((${DISPLAY#:} + 100)) i
    brltty -n -b xw -x no -A "auth=none,host=$host" -f /dev/null -q -L "$XS_DIR/brltty.log" \
        </dev/null >"$XS_DIR/brltty.out" 2>&1 &
    BRLTTY_PID=$!
    export BRLAPI_HOST=$host
    for ((i = 0; i < 200; i++)); do
        grep -q 'Braille Driver: xw' "$XS_DIR/brltty.log" 2>/dev/null && return 0
        kill -0 "$BRLTTY_PID" 2>/dev/null || break
        sleep 0.05
    done
    fail "BRLTTY's XWindow display did not start: $(tail -n 5 "$XS_DIR/brltty.log" "$XS_DIR/brltty.out" 2>&1)"
}
export ORCA_OPTIONS="-e braille"
# shellcheck source-path=SCRIPTDIR source=orca.sh
source "$here/orca.sh" "$game"
stop_brltty() {
    local status=$?
    stop_pids "$BRLTTY_PID"
    BRLTTY_PID=
    (exit "$status")
    cleanup
}
trap stop_brltty EXIT
# Orca 51 connects to the display in the background, and retries.
for ((i = 0; i < 200; i++)); do
    grep -a -q 'BRAILLE: Enabling braille. BrlAPI running: True' "$LOG" && break
    sleep 0.05
done
if ((i == 200)); then
    refused=$(grep -a -m 1 'BrlAPI Connection is unavailable' "$LOG" | sed 's/^.*BRAILLE: //' || true)
    orca_version=$(orca --version 2>/dev/null | grep -o '[0-9]\+' | head -n 1 || true)
    # Orca 51 (Debian testing) is refused by BRLTTY 6.8's display here; 43 and 48 must take it.
    if [[ -n $refused && $orca_version != 43 && $orca_version != 48 ]]; then
        echo "SKIP: Orca $orca_version did not connect to BRLTTY's display: $refused"
        exit 77
    fi
    fail "Orca did not take the braille display${refused:+: $refused}"
fi

# --- Lines. SHOWN holds Orca's braille lines so far, each as "LINE<tab>VISIBLE"; those before
# SHOWN_NEXT are accounted for.
SHOWN=()
SHOWN_NEXT=0
LINE='' VISIBLE=''
read_lines() {
    mapfile -t SHOWN < <(awk '
        /BRAILLE LINE:/ { sub(/^.*BRAILLE LINE:  \047/, ""); sub(/\047$/, ""); line = $0 }
        /VISIBLE:/ { sub(/^.*VISIBLE:  \047/, ""); sub(/\047, cursor=[0-9]+$/, ""); print line "\t" $0 }' "$LOG")
}

# Waits for a shown line after the accounted ones whose visible part is TEXT exactly, and
# accounts for it and everything before it.
see() {
    local text=$1 what=$2 deadline=$((SECONDS + ${3:-10})) i
    while :; do
        read_lines
        for ((i = SHOWN_NEXT; i < ${#SHOWN[@]}; i++)); do
            LINE=${SHOWN[i]%%$'\t'*} VISIBLE=${SHOWN[i]#*$'\t'}
            if [[ $VISIBLE == "$text" ]]; then
                SHOWN_NEXT=$((i + 1))
                return 0
            fi
        done
        ((SECONDS < deadline)) || fail "the braille display did not show '$text' ($what); it showed: $(
            printf "'%s' " "${SHOWN[@]:SHOWN_NEXT}" | tr '\t' '|')"
        sleep 0.05
    done
}

# The equation shown, in symbols and in the words it is spoken in.
EQUATION='' WORDS='' RESULT=''
equation_of() {
    [[ $1 =~ ([0-9]+)\ (plus|minus|times|divided\ by)\ ([0-9]+)\ equals\.?$ ]] || fail "no equation in '$1'"
    local x=${BASH_REMATCH[1]} op=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]} symbol
    case $op in
    plus) symbol=+ RESULT=$((x + y)) ;;
    minus) symbol=- RESULT=$((x - y)) ;;
    times) symbol=x RESULT=$((x * y)) ;;
    *) symbol=: RESULT=$((x / y)) ;;
    esac
    EQUATION="$x$symbol$y=" WORDS="$x $op $y equals"
}

# Types TEXT a key at a time, each once the display shows it beside the equation.
type_and_see() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        xdotool type -- "${text:i:1}"
        see "$WORDS ${text:0:i+1} \$l" "the equation and '${text:0:i+1}' typed"
    done
}

xs_start_game "$game"
xs_expect_line "(1, 9)"
xs_expect_line "(100, 30)"
xs_focus

# The window, then the entry, named by the equation in words.
see 'Tivelo' 'the window title'
hear_entry
equation_of "$HEARD"
see "$WORDS  \$l" 'the entry, named by the equation, as it takes the focus'

# A wrong answer: the outcome and the same equation, and the entry again once it has had its time.
wrong=$((RESULT + 1))
type_and_see "$wrong"
xdotool key Return
xs_expect_line "$RESULT"
xs_expect_line "$wrong"
xs_expect_line "[color=ff3333]Bad :([/color]"
hear "^Bad ?:\\( $WORDS\\.?\$" "'Bad :(' and the same equation"
see "${HEARD%.}" 'the outcome and the same equation, as Orca said them'
see "$WORDS  \$l" 'the equation in the empty entry, once the outcome has had its time'

# A right answer: the outcome and the next equation, which the entry then shows.
type_and_see "$RESULT"
xdotool key Return
xs_expect_line "$RESULT"
xs_expect_line "$RESULT"
xs_expect_line "(1, 9)"
xs_expect_line "(1, 9)"
hear "^Good ?:\\) $EQUATION_WORDS\\.?\$" "'Good :)' and the next equation"
equation_of "$HEARD"
see "${HEARD%.}" 'the outcome and the next equation, as Orca said them'
see "$WORDS  \$l" 'the next equation in the empty entry'

# Alt+2: the level and its equation, and then the entry with that equation, not the last one.
xdotool key alt+2
xs_expect_line "(0, 20)"
hear "^Level 2\\. $EQUATION_WORDS\\.?\$" "'Level 2.' and its equation"
equation_of "$HEARD"
see "${HEARD%.}" 'the level and its equation, as Orca said them'
see "$WORDS  \$l" "the level's equation in the empty entry"
type_and_see "$RESULT"

echo "e2e braille passed; the lines shown:"
read_lines
printf '  %s\n' "${SHOWN[@]}" | tr '\t' '|'
