#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: data_translations.sh BUILD_DIR SOURCE_DIR
# The translations of the desktop entry and the metainfo: every po/LANG.po is listed in po/LINGUAS,
# holds every text of the templates in the sources, each one translated (none empty, none fuzzy),
# and the installed entry and metainfo carry each of those translations in their language.
set -uo pipefail
build=${1:?usage: data_translations.sh BUILD_DIR SOURCE_DIR}
src=${2:?usage: data_translations.sh BUILD_DIR SOURCE_DIR}
id=io.github.tivelo.Tivelo

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mapfile -t languages < <(grep -v '^#' "$src/po/LINGUAS" | tr -s ' \t' '\n' | grep .)
[[ ${#languages[@]} -gt 0 ]] || fail "po/LINGUAS names no language"
for po in "$src"/po/*.po; do
    language=$(basename "$po" .po)
    [[ " ${languages[*]} " == *" $language "* ]] || fail "po/$language.po is not in po/LINGUAS, so it is never built"
done

# The template as the sources give it, not the committed one, which may be stale.
"$src/scripts/update-po.sh" --pot "$tmp/tivelo.pot" || fail "xgettext over po/POTFILES.in"
texts=$(grep -c '^msgid ' "$tmp/tivelo.pot")
texts=$((texts - 1)) # the header
[[ $texts -gt 0 ]] || fail "no translatable text found in the templates"

for language in "${languages[@]}"; do
    po=$src/po/$language.po
    [[ -f $po ]] || { fail "po/LINGUAS names $language, but po/$language.po is missing"; continue; }
    # --statistics counts on standard error: "N translated messages." and, where there are any,
    # ", N fuzzy translations, N untranslated messages."
    stats=$(msgfmt --check --statistics -o "$tmp/$language.mo" "$po" 2>&1) || { fail "msgfmt --check po/$language.po: $stats"; continue; }
    [[ $stats == "$texts translated message"?(s). ]] \
        || fail "po/$language.po: $stats (the templates have $texts texts; every one is to be translated, none fuzzy)"
    report=$(msgcmp "$po" "$tmp/tivelo.pot" 2>&1) || fail "po/$language.po lacks texts of the templates: $report"
done

python3 "$src/tests/data_translations.py" "$tmp/root/usr/share/applications/$id.desktop" \
    "$tmp/root/usr/share/metainfo/$id.metainfo.xml" "$tmp" "${languages[@]}" || fail "the installed files"

exit $((failures > 0))
