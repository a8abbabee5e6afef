#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in another language on a private Xvfb, read back from the screen by tesseract with
# that language's data: the level label, the check button, and the message after a wrong and a
# right answer are the translation's; the lines on standard output stay English.
# Usage: language.sh LANGUAGE TESSERACT-LANGUAGE PATH/TO/tivelo TRANSLATIONS-FOLDER
# TESSERACT-LANGUAGE is one of tesseract's, or several joined by "+" (ell+eng).
# With TIVELO_SHOTS set, the screenshots are kept there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

usage="usage: language.sh LANGUAGE TESSERACT-LANGUAGE PATH/TO/tivelo TRANSLATIONS-FOLDER"
language=${1:?$usage}
ocr_language=${2:?$usage}
game=${3:?$usage}
ts=${4:?$usage}/tivelo_$language.ts
[[ -f $ts ]] || xs_fail "no $ts"
load_scene
# One language's data, or several joined by "+": English's beside another's reads the smileys.
for data in ${ocr_language//+/ }; do
    tesseract --list-langs 2>/dev/null | grep -qx "$data" || xs_fail "no tesseract data for $data"
done

# The translation of a source text of MainScreen, from the file the .qm is built from.
translation() {
    python3 - "$ts" "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    if context.findtext('name') != 'MainScreen':
        continue
    for message in context.iter('message'):
        if message.findtext('source') == sys.argv[2]:
            print(message.findtext('translation'))
PY
}

# Tesseract's reading of one line of text in REGION of the last screenshot; NEGATE for light
# text on the dark background. At half size it reads the smileys, which at full size it takes for letters.
read_text() {
    local region=$1 negate=${2:-}
    /usr/bin/convert "$XS_DIR/shot.miff" -crop "$region" +repage -colorspace gray ${negate:+-negate} -resize 50% "$XS_DIR/text.png"
    tesseract "$XS_DIR/text.png" - -l "$ocr_language" --psm 7 2>/dev/null
}

# The text as it reads: without spaces, and with what no eye tells apart taken as the same
# (NFKC: a full-width colon as a colon; joiners that only choose a letter's shape left out).
as_read() {
    python3 -c 'import sys, unicodedata
text = unicodedata.normalize("NFKC", sys.argv[1])
print("".join(c for c in text if not c.isspace() and c not in "\u200b\u200c\u200d\u2060"))' "$1"
}

# The text read in REGION is the translation of SOURCE, as it reads (tesseract reads a
# no-break space as a space, or as none).
expect_text() {
    local source=$1 region=$2 negate=${3:-} want seen
    want=$(translation "$source")
    [[ -n $want && $want != "$source" ]] || xs_fail "'$source' has no translation into $language"
    seen=$(read_text "$region" "$negate")
    seen_as=$(as_read "$seen") want_as=$(as_read "$want")
    # The smiley's eyes, which the data of some scripts reads as a bar or a digit: the smiley is
    # the same in every language, the words before it are the translation's.
    if [[ $want_as == *:[\(\)] && ${#seen_as} == "${#want_as}" && $seen_as == *"${want_as: -1}" ]]; then
        seen_as=${seen_as:0:-2}${want_as: -2}
    fi
    [[ $seen_as == "$want_as" ]] || xs_fail "tesseract read '$seen' where '$want' ($source) should show"
    echo "read '$seen' for '$source'"
}

keep() {
    [[ -z ${TIVELO_SHOTS:-} ]] || { mkdir -p "$TIVELO_SHOTS" && /usr/bin/convert "$XS_DIR/shot.miff" "$TIVELO_SHOTS/$language-$1.png"; }
}

export LANGUAGE=$language LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
xs_start_xvfb 800x600
xs_start_game "$game"
xs_expect_start
xs_focus

# A wrong answer: the English lines, the translated message in red.
said=$(xs_region "$MESSAGE")
xs_answer_wrong
xs_wait_for_pixels "$said" '#ff3333' 300
keep wrong
expect_text "Level:" "$(xs_region "$LEVEL_LABEL")" negate
expect_text "Check ?" "$(xs_region "$CHECK")"
expect_text "Bad :(" "$said" negate

xs_answer_right "(1, 9)"
xs_wait_for_pixels "$said" '#10a337' 300
keep right
expect_text "Good :)" "$said" negate
xs_quit
echo "PASS: $language on screen"
