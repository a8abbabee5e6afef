// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "Faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <iostream>

// Turns the player's language wishes into installed translators. The environment's locale names,
// with a preferred language put before them, are split by parts() and matched by nearestLanguage()
// against the names of the .qm files. chooseLanguage() walks the wishes in order and stops at the
// first match its callback accepts, or at English. installTranslations() supplies that callback,
// reports the languages passed over, then loads the game's texts and after them Qt's own.
const char *const tivelo::TRANSLATIONS_FOLDER = ":/i18n";

namespace {

// A language as a locale or a file names it: language[_Script][_TERRITORY][.codeset][@variant],
// or with BCP 47's hyphens.
struct Parts {
    QString language;
    QString script;
    QString territory;
    QString variant;
};

// Letter case is normalised, so "pt-br" and "pt_BR.UTF-8" both give language "pt" and territory
// "BR". A name with no pieces leaves the language empty, which callers take as no match.
Parts parts(QString name)
{
    Parts parsed;
    if (const auto at = name.indexOf(u'@'); at >= 0) {
        // The variant is cut off first, since it follows the codeset: "ca_ES.UTF-8@valencia"
        // leaves "ca_ES.UTF-8". A codeset written after the variant is dropped here.
        parsed.variant = name.mid(at + 1).section(u'.', 0, 0).toLower();
        name.truncate(at);
    }
    name = name.section(u'.', 0, 0);
    name.replace(u'-', u'_');
    const QStringList pieces = name.split(u'_', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return parsed;
    parsed.language = pieces.front().toLower();
    // Four characters mean a script, another length a territory: "zh-Hant-TW" gives "Hant" and
    // "TW". With several of a kind, the last one stays.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces[i].size() == 4)
            parsed.script = pieces[i].left(1).toUpper() + pieces[i].mid(1).toLower();
        else
            parsed.territory = pieces[i].toUpper();
    }
    return parsed;
}

// The languages named NAME_*.qm in a folder.
QStringList languagesIn(const QString &folder, const QString &name)
{
    const QString prefix = name + u'_';
    QStringList found;
    // The 3 is the length of ".qm": "qtbase_pt_BR.qm" has 15 characters, less 7 for the prefix and
    // 3 for the ending, which leaves "pt_BR".
    for (const QString &file : QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        found << file.mid(prefix.size(), file.size() - prefix.size() - 3);
    return found;
}

} // namespace

tivelo::LocaleSettings tivelo::LocaleSettings::fromEnvironment()
{
    // An unset variable reads as an empty string, so chooseLanguage() treats unset and empty
    // alike.
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

QString tivelo::nearestLanguage(const QString &locale, const QStringList &names)
{
    const Parts wanted = parts(locale);
    if (wanted.language.isEmpty())
        return {};
    // Norwegian without saying which written form is Bokmål, as on most Norwegian desktops.
    const QStringList languages = wanted.language == u"no" ? QStringList{wanted.language, QStringLiteral("nb")}
                                                            : QStringList{wanted.language};
    // Candidates go from most to least exact, and the first one found in names wins. The script is
    // not part of them: "sr_Latn_RS" tries "sr_RS", then "sr".
    QStringList tries;
    for (const QString &language : languages) {
        if (!wanted.territory.isEmpty() && !wanted.variant.isEmpty())
            tries << language + u'_' + wanted.territory + u'@' + wanted.variant;
        if (!wanted.variant.isEmpty())
            tries << language + u'@' + wanted.variant;
        if (!wanted.territory.isEmpty())
            tries << language + u'_' + wanted.territory;
        tries << language;
    }
    // Chinese is read in one of two written forms, and a reader of one may not read the other:
    // the territory says which, or the script where it is named.
    const bool chinese = wanted.language == u"zh";
    if (chinese) {
        // A named script outweighs the territory, so "zh_Hans_HK" leads to zh_CN. The result is
        // added last, after "zh_HK" and "zh" themselves.
        const bool traditional = wanted.script == u"Hant" ||
                                 (wanted.script.isEmpty() && QStringList{QStringLiteral("TW"), QStringLiteral("HK"),
                                                                         QStringLiteral("MO")}
                                                                 .contains(wanted.territory));
        tries << (traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    }
    for (const QString &name : tries)
        if (names.contains(name))
            return name;
    // Last resort: "pt_PT" takes "pt_BR" if that is the first Portuguese name in the list. Chinese
    // is left out, as this could pick the form the reader cannot read.
    if (!chinese) {
        for (const QString &name : names)
            if (languages.contains(parts(name).language))
                return name;
    }
    return {};
}

tivelo::LanguageChoice tivelo::chooseLanguage(const LocaleSettings &settings, const QStringList &available,
                                              const std::function<bool(const QString &language)> &shown)
{
    // LANGUAGE's entries come before the locale, so they are tried even when the locale is C.
    QStringList asked = settings.language.split(u':', Qt::SkipEmptyParts);
    // The locale is the first of these that is set, as for any program.
    for (const QString *locale : {&settings.lcAll, &settings.lcMessages, &settings.lang}) {
        if (!locale->isEmpty()) {
            asked << *locale;
            break;
        }
    }
    LanguageChoice choice;
    for (const QString &name : asked) {
        const QString language = parts(name).language;
        // Stops the search with an empty language; "C.UTF-8" and "en_GB" end here too. Languages
        // already passed over stay in unshown, so they are still reported.
        if (language == u"c" || language == u"posix" || language == u"en")
            return choice;
        const QString nearest = nearestLanguage(name, available);
        // Two wishes can lead to one translation, as "pt_PT:pt" may to pt_BR; it is then tested
        // and listed once.
        if (nearest.isEmpty() || choice.unshown.contains(nearest))
            continue;
        if (!shown(nearest)) {
            choice.unshown << nearest;
            continue;
        }
        choice.language = nearest;
        return choice;
    }
    return choice;
}

QStringList tivelo::gameLanguages()
{
    return languagesIn(QString::fromLatin1(TRANSLATIONS_FOLDER), QStringLiteral("tivelo"));
}

QString tivelo::installTranslations(QCoreApplication &app, const QString &preferred)
{
    const bool gui = qobject_cast<QGuiApplication *>(&app) != nullptr;
    LocaleSettings settings = LocaleSettings::fromEnvironment();
    // An empty LANGUAGE leaves a trailing colon here, which chooseLanguage() skips when it splits
    // the list.
    if (!preferred.isEmpty())
        settings.language = preferred + u':' + settings.language;
    const LanguageChoice choice =
        chooseLanguage(settings, gameLanguages(), [gui](const QString &language) {
            // Without the game's own face every language falls back alike, English too.
            const Face &face = faceFor(language);
            // The second test compares addresses, not contents, so it relies on faceFor()
            // returning a reference to the first element of faces() itself.
            return !gui || &face == &faces().front() || isInstalled(face);
        });
    for (const QString &language : choice.unshown) {
        const Face &face = faceFor(language);
        std::cerr << "tivelo: not shown in " << language.toStdString() << ": its font, " << face.family.toStdString()
                  << ", is not installed (Debian package " << face.package.toStdString() << ")" << std::endl;
    }
    if (choice.language.isEmpty())
        return {};
    auto *game = new QTranslator(&app);
    if (!game->load(QStringLiteral("tivelo_") + choice.language, QString::fromLatin1(TRANSLATIONS_FOLDER))) {
        // A failed load ends as English before Qt's texts are installed, so the two are not mixed.
        delete game;
        return {};
    }
    app.installTranslator(game);
    // The entry's context menu and --help's own lines; where Qt's translations are missing,
    // those stay English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Matched against the language chosen for the game, not the locale, so that Qt's texts follow
    // the game's even when an earlier wish was passed over.
    const QString qtLanguage = nearestLanguage(choice.language, languagesIn(qtFolder, QStringLiteral("qtbase")));
    if (!qtLanguage.isEmpty()) {
        auto *qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_") + qtLanguage, qtFolder))
            app.installTranslator(qt);
        else
            delete qt;
    }
    return choice.language;
}
