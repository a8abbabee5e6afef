// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <vector>

namespace tivelo {

// A face the game can show its texts in, known by a short name.
struct Face {
    QString name;    // as a setting names it: "comic-neue", "andika", "opendyslexic"
    QString family;  // as fontconfig knows it
    QString package; // the Debian package that installs it
    // Other than the desktop's: FreeType's auto-hinter, which light hinting uses, measures a
    // script on a hundred characters of its own, which in a large face lie all over the file.
    QFont::HintingPreference hinting = QFont::PreferDefaultHinting;
};

// Every face the game knows; the first is its own.
const std::vector<Face> &faces();
// The face of that name, or none: a name is looked up, never taken as a path or a pattern.
const Face *findFace(QStringView name);
// Whether fontconfig has the face itself, not another it would stand in with.
bool isInstalled(const Face &face);

// The face a language's texts are shown in, the language named as its translation is ("ru",
// "zh_TW"; "" for English): the game's own where that has every letter of them, otherwise one
// made for the language's script, so that no text mixes two faces.
const Face &faceFor(QStringView language);

} // namespace tivelo
