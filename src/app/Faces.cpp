// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faces.h"

#include <QFontDatabase>
#include <QStringList>

namespace tivelo {

const std::vector<Face> &faces()
{
    static const std::vector<Face> known{
        {QStringLiteral("comic-neue"), QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")},
        // Made for children learning to read, in Latin, Cyrillic and Greek.
        {QStringLiteral("andika"), QStringLiteral("Andika"), QStringLiteral("fonts-sil-andika")},
        // Made for dyslexic readers.
        {QStringLiteral("opendyslexic"), QStringLiteral("OpenDyslexic"), QStringLiteral("fonts-opendyslexic")},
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

} // namespace tivelo
