// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace tivelo {

// What the environment says of the player's language, as a desktop session sets it.
struct LocaleSettings {
    QString language;   // LANGUAGE: a list by preference, "pt_BR:pt:en"
    QString lcAll;      // LC_ALL, then LC_MESSAGES, then LANG: the first set is the locale
    QString lcMessages;
    QString lang;

    static LocaleSettings fromEnvironment();
};

struct LanguageChoice {
    QString language;    // one of the game's, named as its translation is, or "" for English
    QStringList unshown; // languages asked for before it that were passed over, their face missing
};

// Of the names ("pt_BR", "zh_TW", "ca@valencia", "nb"), the one nearest to a language as a
// locale names it ("pt_BR.UTF-8", "zh_HK", "ca_ES.UTF-8@valencia", "no"): the same, then without
// its territory or variant, then the written form a territory reads (zh_HK and zh_MO: zh_TW,
// zh_SG and plain zh: zh_CN; no: nb), then another variant of the same language; "" where none
// is near.
QString nearestLanguage(const QString &locale, const QStringList &names);

// The language the game starts in: the nearest of `available` to each of LANGUAGE's languages in
// turn, then to the locale's, that `shown` accepts. C, POSIX or English before any such means
// English, the language the sources are written in; so does none.
LanguageChoice chooseLanguage(const LocaleSettings &settings, const QStringList &available,
                              const std::function<bool(const QString &language)> &shown);

// The game's translations, named as in chooseLanguage().
QStringList gameLanguages();

// Installs on the application the game's translation into the language chooseLanguage() picks
// from the environment, and Qt's own texts in the nearest language Debian's Qt translations
// have. A preferred language (a code the game has, as the `language` setting gives it) comes
// before the desktop's. Under a GUI application a language whose face (faceFor()) is not
// installed is passed over, with one line on standard error naming the face; a terminal, which
// shows --help, has faces of its own. Call it on whichever application object exists first;
// the translators belong to it. Returns the language installed, or "" for English.
QString installTranslations(QCoreApplication &app, const QString &preferred = QString());

// Where the game's compiled translations are, tivelo_LANG.qm each.
extern const char *const TRANSLATIONS_FOLDER;

} // namespace tivelo
