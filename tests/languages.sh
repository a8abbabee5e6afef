#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The language the game picks from the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG),
# seen in its --help: English under C, POSIX, en_* and languages it does not have, byte for
# byte; otherwise the first language it has, at the nearest region or variant.
# Usage: languages.sh PATH/TO/tivelo
set -uo pipefail

game=${1:?usage: languages.sh PATH/TO/tivelo}
failed=0

help_in() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG QT_QPA_PLATFORM=offscreen "$@" "$game" --help 2>/dev/null
}

english=$(help_in LANG=C.UTF-8)
[[ $english == *"An arithmetic drill game for children."* ]] || { echo "FAIL: no English --help: $english"; exit 1; }

# Each row: the environment, then the language expected ("en" for English).
while read -r expected environment; do
    # shellcheck disable=SC2086 # the row's assignments, one word each
    shown=$(help_in $environment)
    if [[ $expected == en ]]; then
        [[ $shown == "$english" ]] || { echo "FAIL: $environment: not English:"; echo "$shown"; failed=1; }
        continue
    fi
    want=$(help_in LANGUAGE="$expected" LANG=C.UTF-8)
    [[ $want != "$english" ]] || { echo "FAIL: LANGUAGE=$expected is not translated"; failed=1; continue; }
    [[ $shown == "$want" ]] || { echo "FAIL: $environment: not in $expected:"; echo "$shown"; failed=1; }
done <<'ROWS'
en LANG=C
en LANG=POSIX
en LANG=C.UTF-8
en LANG=en_US.UTF-8
en LANG=en_GB.UTF-8 LANGUAGE=en_GB:pl
en LANG=ja_JP.UTF-8
en LANGUAGE=ja:ko
en LC_ALL=C LANG=de_DE.UTF-8
pl LANGUAGE=pl LANG=C.UTF-8
pl LANGUAGE=pl_PL.UTF-8
pl LANGUAGE=ja:pl:de LANG=en_US.UTF-8
pl LANG=pl_PL.UTF-8
pl LC_MESSAGES=pl_PL.UTF-8 LANG=C.UTF-8
pl LC_ALL=pl_PL.UTF-8 LANG=de_DE.UTF-8
de LANG=de_AT.UTF-8
de LANG=de_CH.UTF-8
fr LANG=fr_CA.UTF-8
es LANG=es_MX.UTF-8
it LANGUAGE=it
pt_BR LANG=pt_BR.UTF-8
pt LANG=pt_PT.UTF-8
zh_TW LANG=zh_HK.UTF-8
zh_CN LANG=zh_SG.UTF-8
ca@valencia LANG=ca_ES.UTF-8@valencia
ca LANG=ca_ES.UTF-8
nb LANG=no_NO.UTF-8
ru LANGUAGE=ja:ru_UA
ROWS

# Qt's own lines of --help ("Displays help on commandline options.") in the language too, where
# Debian's Qt translations are installed.
# Debian has Portuguese only as Brazil writes it, which is nearer than English.
qt=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null)
for pair in de:de pt:pt_BR; do
    [[ -f $qt/qtbase_${pair#*:}.qm ]] || continue
    [[ $(help_in LANGUAGE="${pair%%:*}") != *"Displays help on commandline options."* ]] ||
        { echo "FAIL: Qt's own --help lines are English under LANGUAGE=${pair%%:*}"; failed=1; }
done
exit $failed
