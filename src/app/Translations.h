// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

namespace tivelo {

// Installs on the application the game's translation into the first of the desktop's languages
// (QLocale::system().uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that it has, and
// Qt's own texts in that language where Debian's Qt translations are installed. English, or a
// language before any translated one, leaves the source texts. Call it on whichever application
// object exists first; the translators belong to it. Returns the language installed, or "".
// A preferred language (a code the game has, as the `language` setting gives it) comes before
// the desktop's.
QString installTranslations(QCoreApplication &app, const QString &preferred = QString());

// Where the game's compiled translations are, tivelo_LANG.qm each.
extern const char *const TRANSLATIONS_FOLDER;

} // namespace tivelo
