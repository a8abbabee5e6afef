// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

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

    Parser()
    {
        parser.setApplicationDescription(QCoreApplication::translate("Options", "An arithmetic drill game for children."));
        parser.addOptions({withPad, withoutPad, full});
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

    // What is wrong with the arguments, if anything: the parser's own finding, or an argument.
    QString problem(bool parsed) const
    {
        if (!parsed)
            return parser.errorText();
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("Options", "Unexpected argument '%1'.").arg(parser.positionalArguments().first());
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
    if (options.parser.isSet(options.withoutPad))
        parsed.launch.pad = false;
    else if (options.parser.isSet(options.withPad))
        parsed.launch.pad = true;
    parsed.launch.fullScreen = options.parser.isSet(options.full);
    return parsed;
}

void tellAndExit(const ParsedOptions &parsed, int argc, char **argv)
{
    int count = argc;
    QCoreApplication core(count, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TIVELO_VERSION));
    installTranslations(core);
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
