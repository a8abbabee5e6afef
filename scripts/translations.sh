#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The .ts files against the sources. update: lupdate brings every translations/tivelo_*.ts up to
# date (new source texts come in unfinished, gone ones go). check: fails, naming them, where a
# source text has no finished translation or an empty one, where a file is not what update would
# make of it or lupdate cannot update it (a language it does not know), and where a file is not
# built into the program, or one the build names is missing.
# add LANG: a new translations/tivelo_LANG.ts, every text in it unfinished.
# Usage: translations.sh update|check|add LANG
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:?usage: translations.sh update|check|add LANG}
bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
lupdate=$bins/lupdate
[[ -x $lupdate ]] || { echo "translations.sh: no lupdate in $bins (qt6-l10n-tools)" >&2; exit 1; }

run_lupdate() {
    # The same sources and options as qt_add_translations in src/app/CMakeLists.txt.
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "$root/src" -ts "$@"
}

case $mode in
add)
    language=${2:?usage: translations.sh add LANG}
    [[ ! -e $root/translations/tivelo_$language.ts ]] || { echo "translations/tivelo_$language.ts is there already" >&2; exit 1; }
    run_lupdate "$root/translations/tivelo_$language.ts" -target-language "$language"
    ;;
update)
    run_lupdate "$root"/translations/tivelo_*.ts
    ;;
check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$root"/translations/tivelo_*.ts "$work/"
    status=0
    # lupdate leaves a file whose language it does not know as it was, saying so, and exits 0.
    run_lupdate "$work"/tivelo_*.ts 2>"$work/lupdate.err" || status=1
    if grep -q . "$work/lupdate.err"; then
        sed 's/^/lupdate: /' "$work/lupdate.err"
        status=1
    fi
    # The files the build compiles in (TS_FILES in src/app/CMakeLists.txt) and those there are.
    built=$(grep -o 'translations/tivelo_[^ ]*\.ts' "$root/src/app/CMakeLists.txt" | sed 's|.*/||' | sort)
    present=$(cd "$root/translations" && ls tivelo_*.ts | sort)
    if [[ $built != "$present" ]]; then
        echo "translations/ and TS_FILES in src/app/CMakeLists.txt differ (< built, > present):"
        diff <(echo "$built") <(echo "$present") | grep '^[<>]' | sed 's/^/    /'
        status=1
    fi
    for ts in "$work"/tivelo_*.ts; do
        name=$(basename "$ts")
        if grep -q 'type="unfinished"' "$ts"; then
            echo "translations/$name: source texts without a finished translation:"
            grep -B2 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */    /'
            status=1
        fi
        # An empty translation, finished or not, shows the English source text.
        if grep -Eq '<(translation|numerusform)(/>|>[[:space:]]*</(translation|numerusform)>)' "$ts"; then
            echo "translations/$name: empty translations:"
            grep -E -B2 '<(translation|numerusform)(/>|>[[:space:]]*</)' "$ts" | grep '<source>' | sed 's/^ */    /'
            status=1
        fi
        if ! cmp -s "$ts" "$root/translations/$name"; then
            echo "translations/$name is out of date with the sources (make translations):"
            diff -u "$root/translations/$name" "$ts" | sed 's/^/    /' || true
            status=1
        fi
    done
    exit $status
    ;;
*)
    echo "usage: translations.sh update|check|add LANG" >&2
    exit 1
    ;;
esac
