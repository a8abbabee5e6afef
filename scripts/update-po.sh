#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the translatable texts of the desktop entry and the metainfo templates (po/POTFILES.in)
# into po/tivelo.pot, and brings every po/LANG.po of po/LINGUAS up to date with it: new texts come
# in untranslated, changed ones fuzzy, until a translator has seen them.
# Usage: update-po.sh            (po/tivelo.pot and the po/LANG.po files)
#        update-po.sh --pot FILE (the template alone, into FILE)
set -euo pipefail
cd "$(dirname "$0")/.."
pot=po/tivelo.pot
[[ ${1:-} != --pot ]] || pot=${2:?usage: update-po.sh [--pot FILE]}

# The entry's Name stays Tivelo in every language: only these keys are offered. The metainfo's
# name and developer say translate="no" themselves.
xgettext --files-from=po/POTFILES.in --from-code=UTF-8 --keyword --keyword=GenericName --keyword=Comment \
    --keyword=Keywords --package-name=Tivelo --msgid-bugs-address=tivelo@example.org --output="$pot"
[[ ${1:-} != --pot ]] || exit 0

for language in $(grep -v '^#' po/LINGUAS); do
    msgmerge --quiet --update --backup=none "po/$language.po" "$pot"
done
