// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "Settings.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

namespace tivelo {

namespace {

// The program's options and the parser that reads them, in one place for the text of each.
// The texts are translated where an application object has its translations installed.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption withPad{QStringLiteral("keypad"),
                               QCoreApplication::translate("Options", "Show the number pad beside the game.")};
    QCommandLineOption withoutPad{
        QStringLiteral("no-keypad"), QCoreApplication::translate("Options", "Never show the number pad, even on a touchscreen.")};
    QCommandLineOption full{QStringLiteral("fullscreen"),
                            QCoreApplication::translate("Options", "Fill the screen, the game scaled up to fit (F11 toggles).")};
    QCommandLineOption level{QStringLiteral("level"), QCoreApplication::translate("Options", "Start at level N: 1, 2 or 3."),
                             QStringLiteral("N")};
    QCommandLineOption levels{
        QStringLiteral("levels"),
        QCoreApplication::translate("Options", "Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed."),
        QStringLiteral("N-M")};
    QCommandLineOption kiosk{
        QStringLiteral("kiosk"),
        QCoreApplication::translate("Options", "Full screen for good: F11, Ctrl+Q and the window manager's close do nothing.")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QCoreApplication::translate("Options", "Play in this language (en, de, fr, pl, ...) whatever the desktop's."),
        QCoreApplication::translate("Options", "code")};
    QCommandLineOption font{QStringLiteral("font"),
                            QCoreApplication::translate("Options", "Show every text in this face: andika or opendyslexic."),
                            QCoreApplication::translate("Options", "face")};

    Parser()
    {
        parser.setApplicationDescription(QCoreApplication::translate("Options", "An arithmetic drill game for children."));
        parser.addOptions({withPad, withoutPad, full, level, levels, kiosk, language, font});
        // Qt's own options, which the application object takes out of the arguments, are
        // read here before there is one: single-dash words, some with a value.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display",
                                 "name", "visual", "style", "stylesheet", "qmljsdebugger"})
            addQtOption(name, QStringLiteral("value"));
        for (const char *name : {"reverse", "testability", "dograb", "nograb", "widgetcount", "qdevel", "qdebug"})
            addQtOption(name, QString());
    }

    void addQtOption(const char *name, const QString &valueName)
    {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The settings the options make, as a settings file would write them; the allowed levels
    // before the level, which must be among them.
    std::vector<Setting> settings() const
    {
        std::vector<Setting> made;
        if (parser.isSet(withoutPad))
            made.push_back({QStringLiteral("keypad"), QStringLiteral("off")});
        else if (parser.isSet(withPad))
            made.push_back({QStringLiteral("keypad"), QStringLiteral("on")});
        if (parser.isSet(full))
            made.push_back({QStringLiteral("fullscreen"), QStringLiteral("true")});
        if (parser.isSet(kiosk))
            made.push_back({QStringLiteral("kiosk"), QStringLiteral("true")});
        for (const QCommandLineOption *option : {&levels, &level, &language, &font})
            if (parser.isSet(*option))
                made.push_back({option->names().constFirst(), parser.value(*option)});
        return made;
    }

    // What is wrong with the arguments, if anything: the parser's own finding, an argument, or
    // an option's value.
    QString problem(bool parsed) const
    {
        if (!parsed)
            return parser.errorText();
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("Options", "Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        LaunchOptions launch;
        for (const Setting &setting : settings()) {
            if (applySetting(launch, setting).isEmpty())
                continue;
            // A level in its own right, but not among those allowed.
            if (LaunchOptions anyLevel; setting.key == QLatin1String("level") && applySetting(anyLevel, setting).isEmpty())
                return QCoreApplication::translate("Options", "Level %1 is not among --levels %2.")
                    .arg(setting.value, parser.value(levels));
            return QCoreApplication::translate("Options", "Invalid value '%1' for option '--%2'.").arg(setting.value, setting.key);
        }
        return QString();
    }
};

} // namespace

ParsedOptions parseOptions(const QStringList &arguments)
{
    Parser options;
    ParsedOptions parsed;
    parsed.problem = options.problem(options.parser.parse(arguments));
    if (!parsed.problem.isEmpty())
        parsed.request = ParsedOptions::Request::Mistake;
    else if (options.parser.isSet(options.help))
        parsed.request = ParsedOptions::Request::Help;
    else if (options.parser.isSet(options.version))
        parsed.request = ParsedOptions::Request::Version;
    parsed.settings = options.settings();
    for (const Setting &setting : parsed.settings)
        applySetting(parsed.launch, setting);
    return parsed;
}

void tellAndExit(const ParsedOptions &parsed, int argc, char **argv)
{
    int count = argc;
    QCoreApplication core(count, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TIVELO_VERSION));
    installTranslations(core, parsed.launch.language);
    // The texts made again, now that they can be translated.
    Parser options;
    switch (parsed.request) {
    case ParsedOptions::Request::Help:
        options.parser.showHelp(0);
    case ParsedOptions::Request::Version:
        options.parser.showVersion();
    case ParsedOptions::Request::Mistake:
    case ParsedOptions::Request::Play:
        break;
    }
    // The parser's own words for a mistake are Qt's, translated only once it has parsed.
    const QString problem = options.problem(options.parser.parse(core.arguments()));
    std::cerr << "tivelo: " << (problem.isEmpty() ? parsed.problem : problem).toStdString() << std::endl;
    std::exit(1);
}

} // namespace tivelo
