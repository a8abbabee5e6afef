# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the installed desktop entry and metainfo back, and checks them against the compiled
translations: every text of each catalogue is in both files' English, and beside it, in that
language, exactly its translation; the name Tivelo stays as it is.

Usage: data_translations.py DESKTOP METAINFO MO_DIR LANGUAGE...   (MO_DIR/LANGUAGE.mo)
"""

import gettext
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
desktop_file, metainfo_file, mo_dir, *languages = sys.argv[1:]
failures = []


def catalogue(language):
    with open(f"{mo_dir}/{language}.mo", "rb") as mo:
        return {k: v for k, v in gettext.GNUTranslations(mo)._catalog.items() if k}


def read_desktop(path):
    entry, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key.strip()] = value.strip()
    return entry


def text(element):
    # As msgfmt and xgettext take it: runs of XML white space as one space, none at the ends
    # (a no-break space is text).
    return re.sub(r"[ \t\r\n]+", " ", "".join(element.itertext())).strip(" ")


catalogues = {language: catalogue(language) for language in languages}


def as_tag(language):
    """The language as a BCP 47 tag with no script: gettext 0.23 writes xml:lang so (pt-BR,
    ca-valencia), and with the script it assumes (sr-Cyrl, zh-Hans-CN); earlier versions as the
    catalogue is named (pt_BR, ca@valencia)."""
    parts = language.replace("_", "-").replace("@", "-").split("-")
    return "-".join(p for i, p in enumerate(parts) if not (i > 0 and len(p) == 4 and p.isalpha())).lower()


languages_by_tag = {as_tag(language): language for language in languages}
entry = read_desktop(desktop_file)
root = ET.parse(metainfo_file).getroot()

# Every element that has English text, paired with its translations: msgfmt writes each one
# right after its English original, as siblings with xml:lang.
sources = []  # (where, English text, {language: translated texts})
for parent in root.iter():
    source = None
    for child in parent:
        language = child.get(LANG)
        if language is not None:
            language = languages_by_tag.get(as_tag(language), language)
        if language is None:
            source = (f"<{child.tag}>", text(child), {})
            sources.append(source)
        elif source is None or child.tag != source[0][1:-1]:
            failures.append(f"metainfo: <{child.tag} xml:lang={language}> follows no English <{child.tag}>")
        else:
            source[2].setdefault(language, []).append(text(child))
for key in ("Name", "GenericName", "Comment", "Keywords"):
    if key in entry:
        found = {language: [entry[f"{key}[{language}]"]] for language in languages if f"{key}[{language}]" in entry}
        sources.append((f"desktop {key}", entry[key], found))

for language, translations in catalogues.items():
    used = set()
    for where, english, found in sources:
        got = found.get(language, [])
        if english in translations:
            used.add(english)
            if got != [translations[english]]:
                failures.append(f"{language}: {where} '{english}': expected '{translations[english]}', found {got}")
        elif got:
            failures.append(f"{language}: {where} '{english}' is translated as {got}, but {language}.po has no such text")
    for english in translations.keys() - used:
        failures.append(f"{language}: '{english}' is in {language}.po but in neither installed file")

# The name is the same word everywhere.
if entry.get("Name") != "Tivelo" or any(key.startswith("Name[") for key in entry):
    failures.append(f"desktop: the name is not Tivelo alone: {[k for k in entry if k.startswith('Name')]}")
names = [e for e in root.findall("name")]
if [text(e) for e in names] != ["Tivelo"] or any(e.get(LANG) for e in names):
    failures.append("metainfo: the name is not Tivelo alone")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
