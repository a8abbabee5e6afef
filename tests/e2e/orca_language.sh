#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game by ear in another language: the real Orca, its voice set to that language, against
# the game run with LANGUAGE set to it, on the desktop that orca.sh makes. Orca says the entry
# by its name, the equation in that language's words, then the translated outcome with the
# equation after a wrong and a right answer, and the translated level after Alt+2 and Alt+1, each
# once; the expected words are read from the translation the .qm is built from.
# Orca's own words ("text", "Screen reader on") stay English: they are Orca's, not the game's.
# Usage: orca_language.sh LANGUAGE PATH/TO/tivelo TRANSLATIONS-FOLDER [VOICE]
# VOICE names espeak-ng's voice where it is not named after the language (cmn-latn-pinyin).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage="usage: orca_language.sh LANGUAGE PATH/TO/tivelo TRANSLATIONS-FOLDER [VOICE]"
language=${1:?$usage}
game=${2:?$usage}
ts=${3:?$usage}/tivelo_$language.ts
voice=${4:-$language}
[[ -f $ts ]] || { echo "FAIL: no $ts" >&2; exit 1; }

# The translation of a source text in a context of the .ts file.
translation() {
    python3 - "$ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    if context.findtext('name') == sys.argv[2]:
        for message in context.iter('message'):
            if message.findtext('source') == sys.argv[3]:
                print(message.findtext('translation'))
PY
}

# Orca's default voice in the language, as its preferences dialog would save it.
settings=$(mktemp)
trap 'rm -f "$settings"' EXIT
python3 - "$voice" "$language" >"$settings" <<'PY'
import json, sys
voice = {"family": {"name": sys.argv[1], "lang": sys.argv[2], "dialect": "", "variant": None}}
voices = {"default": voice, "uppercase": dict(voice, **{"average-pitch": 7.0}), "hyperlink": voice, "system": voice}
profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}, "voices": voices}
print(json.dumps({"general": {"voices": voices, "firstStart": False}, "profiles": {"default": profile},
                  "pronunciations": {}, "keybindings": {}}, indent=4))
PY
export ORCA_SETTINGS=$settings
trap - EXIT
# The desktop, its buses and Orca, from orca.sh, which cleans them up at exit.
# shellcheck source-path=SCRIPTDIR source=orca.sh
source "$here/orca.sh" "$game"
rm -f "$settings"

# Each spoken phrase as a pattern that takes its two numbers, in the order of OPERATIONS, and
# any of them as EQUATION_WORDS, for orca.sh's check that no equation is said besides the
# utterance that carries it.
OPERATIONS=(plus minus times "divided by")
PHRASES=()
words=()
number='([0-9]+)' any='[0-9]+'
for operation in "${OPERATIONS[@]}"; do
    phrase=$(translation SpokenEquation "%1 $operation %2 equals")
    [[ -n $phrase ]] || fail "no translation of the $operation phrase"
    phrase=$(literally "$phrase")
    taking=${phrase/\%1/$number}
    PHRASES+=("${taking/\%2/$number}")
    taking=${phrase/\%1/$any}
    words+=("${taking/\%2/$any}")
done
EQUATION_WORDS=$(IFS='|'; echo "(${words[*]})")
bad=$(literally "$(translation MainScreen 'Bad :(')")
good=$(literally "$(translation MainScreen 'Good :)')")
level=$(literally "$(translation MainScreen 'Level %1')")
# Orca 51 drops the space before a smiley.
bad=${bad// :/ ?:} good=${good// :/ ?:}

# Reads the equation out of the last utterance heard, in the language's words, and works out its result.
take_equation() {
    local i x y
    for i in "${!PHRASES[@]}"; do
        [[ $HEARD =~ ${PHRASES[i]}\.?$ ]] || continue
        x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
        EQUATION=$(literally "${BASH_REMATCH[0]%.}")
        case $i in
        0) RESULT=$((x + y)) ;;
        1) RESULT=$((x - y)) ;;
        2) RESULT=$((x * y)) ;;
        *) RESULT=$((x / y)) ;;
        esac
        return 0
    done
    fail "no equation in '$HEARD'"
}

export LANGUAGE=$language
xs_start_game "$game"
unset LANGUAGE
xs_expect_start
xs_focus

hear '^Tivelo\.?$' 'the window title'
hear_entry
take_equation

type_by_ear "$((RESULT + 1))"
xdotool key Return
expect_answer_lines "$((RESULT + 1))"
hear "^$bad $EQUATION\\.?\$" "the wrong answer's message and the same equation"

type_by_ear "$RESULT"
xdotool key Return
expect_answer_lines "$RESULT"
hear "^$good $EQUATION_WORDS\\.?\$" "the right answer's message and a new equation"

xdotool key alt+2
xs_expect_line "(0, 20)"
hear "^${level/\%1/2}\\. $EQUATION_WORDS\\.?\$" "level 2 and its equation after Alt+2"
# The next announcement: nothing about level 2 came in between.
xdotool key alt+1
xs_expect_line "(1, 9)"
hear "^${level/\%1/1}\\. $EQUATION_WORDS\\.?\$" "level 1 and its equation after Alt+1"

# What Orca said, with the voice it said it in.
grep -a "SPEECH OUTPUT" "$LOG"
echo "e2e orca in $language passed"
