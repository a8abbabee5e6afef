// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <utility>

namespace tivelo {

const std::vector<Face> &faces()
{
    static const std::vector<Face> known{
        {QStringLiteral("comic-neue"), QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")},
        // Made for children learning to read, in Latin and Cyrillic.
        {QStringLiteral("andika"), QStringLiteral("Andika"), QStringLiteral("fonts-sil-andika")},
        // Made for dyslexic readers.
        {QStringLiteral("opendyslexic"), QStringLiteral("OpenDyslexic"), QStringLiteral("fonts-opendyslexic")},
        // Greek, which Andika lacks, in open shapes with a large x-height like Andika's.
        {QStringLiteral("open-sans"), QStringLiteral("Open Sans"), QStringLiteral("fonts-open-sans")},
        // Malayalam in even, round strokes with open shapes, which stay clear down to the
        // smallest size the game shows; its Latin digits are drawn to match.
        {QStringLiteral("manjari"), QStringLiteral("Manjari"), QStringLiteral("fonts-smc-manjari")},
        // Chinese in the regular script (kaishu) that children learn to read and write from, with
        // the standard forms of the simplified (GB 2312) and the traditional (Big5) characters.
        // Unhinted, so that only the characters shown are read from their files of 5 and 10 MB.
        {QStringLiteral("kaiti-gb"), QStringLiteral("AR PL KaitiM GB"), QStringLiteral("fonts-arphic-gkai00mp"),
         QFont::PreferNoHinting},
        {QStringLiteral("kaiti-big5"), QStringLiteral("AR PL KaitiM Big5"), QStringLiteral("fonts-arphic-bkai00mp"),
         QFont::PreferNoHinting},
    };
    return known;
}

const Face *findFace(QStringView name)
{
    for (const Face &face : faces())
        if (face.name == name)
            return &face;
    return nullptr;
}

bool isInstalled(const Face &face)
{
    return QFontDatabase::families().contains(face.family);
}

const Face &faceFor(QStringView language)
{
    // The languages that Comic Neue lacks letters of, by face. The test of the translations
    // checks both ways: each language here needs its face, and its face has every letter.
    static const std::pair<QStringView, QStringView> own[]{
        {u"az", u"andika"}, {u"be", u"andika"}, {u"bg", u"andika"}, {u"lt", u"andika"},
        {u"lv", u"andika"}, {u"mk", u"andika"}, {u"ro", u"andika"}, {u"ru", u"andika"},
        {u"sr", u"andika"}, {u"tr", u"andika"}, {u"uk", u"andika"}, {u"el", u"open-sans"},
        {u"ml", u"manjari"}, {u"zh_CN", u"kaiti-gb"}, {u"zh_TW", u"kaiti-big5"},
    };
    for (const auto &[code, face] : own)
        if (code == language)
            return *findFace(face);
    return faces().front();
}

} // namespace tivelo
