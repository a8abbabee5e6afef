// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

const char *const tivelo::TRANSLATIONS_FOLDER = ":/i18n";

QString tivelo::installTranslations(QCoreApplication &app, const QString &preferred)
{
    QStringList wanted = QLocale::system().uiLanguages();
    if (!preferred.isEmpty())
        wanted.prepend(preferred);
    // Asked one language at a time, rather than QTranslator::load(QLocale::system(), ...), so that
    // English, which the sources are written in, stops the search: LANGUAGE=en:pl means English.
    for (const QString &name : wanted) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return QString();
        auto *game = new QTranslator(&app);
        if (!game->load(language, QStringLiteral("tivelo"), QStringLiteral("_"), QString::fromLatin1(TRANSLATIONS_FOLDER))) {
            delete game;
            continue;
        }
        app.installTranslator(game);
        // The entry's context menu and --help's own lines; where Qt's translations are missing,
        // those stay English.
        auto *qt = new QTranslator(&app);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
        return game->language();
    }
    return QString();
}
