// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TiveloApp.h"

#include "Announcer.h"
#include "FirstTouch.h"
#include "MainScreen.h"
#include "Translations.h"
#include "pictures.h"
#include "window.h"

#include <QAccessible>
#include <QColor>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QToolTip>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

namespace {

// The colours of Qt's own light palette, as a desktop without a theme of its own shows the game,
// given one by one: a desktop's palette, a dark one above all, would turn the tiles' numbers and
// the entry's text light on their white faces. A style's standard palette is no way to them,
// since a platform theme supplies that too.
QPalette gamePalette()
{
    const QColor grey(0xef, 0xef, 0xef);
    // Window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(Qt::black, grey, Qt::white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), Qt::black,
                     Qt::white, Qt::white, grey);
    palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
    palette.setColor(QPalette::NoRole, Qt::black);

    const QColor disabledText(0xbe, 0xbe, 0xbe);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, grey);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt adds the accent, which its light palette gives the highlight's colour; a palette
    // made from colours leaves it white.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    return palette;
}

} // namespace

TiveloApp::TiveloApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Qt forgets its factories with its application object, so each one installs them anew.
    QAccessible::installFactory(Announcer::accessibleFactory);
    // The same look on every desktop: the screen is drawn for Fusion's button faces.
    setStyle(QStringLiteral("Fusion"));
    const QPalette palette = gamePalette();
    setPalette(palette);
    QToolTip::setPalette(palette);
    // The screen's face is the application's too: the answer entry lays out its text in the
    // application's font before it takes the screen's, and would load the desktop's face for
    // nothing. Tooltips keep the desktop's face.
    QToolTip::setFont(font());
    QFont face = font();
    face.setFamily(MainScreen::fontFamily());
    setFont(face);
    // The id the files in data/ are named after, so that the desktop can match the window
    // to its menu entry and icon.
    setDesktopFileName(QStringLiteral("io.github.tivelo.Tivelo"));
    // X11 window managers take the icon from the window, not from the desktop entry.
    setWindowIcon(QIcon(tivelo::loadPicture(QStringLiteral("io.github.tivelo.Tivelo.png"))));
}

namespace {

// The program's options and the parser that reads them, in one place for the text of each.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption withPad{QStringLiteral("keypad"),
                               QCoreApplication::translate("Options", "Show the number pad beside the game.")};
    QCommandLineOption withoutPad{
        QStringLiteral("no-keypad"), QCoreApplication::translate("Options", "Never show the number pad, even on a touchscreen.")};
    QCommandLineOption full{QStringLiteral("fullscreen"),
                            QCoreApplication::translate("Options", "Fill the screen, the game scaled up to fit (F11 toggles).")};

    Options()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(TIVELO_VERSION));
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

    // What is wrong with the arguments, if anything, besides what the parser finds itself.
    std::optional<QString> unexpected() const
    {
        if (parser.positionalArguments().isEmpty())
            return std::nullopt;
        return QCoreApplication::translate("Options", "Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
};

[[noreturn]] void refuse(const QString &problem)
{
    std::cerr << "tivelo: " << problem.toStdString() << std::endl;
    std::exit(1);
}

} // namespace

void TiveloApp::checkOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        Options options;
        if (options.parser.parse(arguments) && !options.parser.isSet(options.help) &&
            !options.parser.isSet(options.version) && !options.unexpected())
            return;
    }
    // Help, the version or a mistake, told without a display: Qt's parser prints them through
    // an application object, which this one gives it without opening any. The texts are made
    // again once it exists, so that they can be translated. The usual start makes none: the
    // parse alone takes some 15 microseconds.
    int count = argc;
    QCoreApplication core(count, argv);
    tivelo::installTranslations(core);
    Options options;
    options.parser.process(core);
    if (const auto problem = options.unexpected())
        refuse(*problem);
}

void TiveloApp::readOptions()
{
    if (const auto problem = setOptions(arguments()))
        refuse(*problem);
}

std::optional<QString> TiveloApp::setOptions(const QStringList &arguments)
{
    Options options;
    if (!options.parser.parse(arguments))
        return options.parser.errorText();
    if (const auto problem = options.unexpected())
        return problem;
    keypad.reset();
    if (options.parser.isSet(options.withoutPad))
        keypad = false;
    else if (options.parser.isSet(options.withPad))
        keypad = true;
    fullScreen = options.parser.isSet(options.full);
    return std::nullopt;
}

std::unique_ptr<MainScreen> TiveloApp::build(tivelo::Gra::Ujscie ujscie) const
{
    auto screen = std::make_unique<MainScreen>(std::move(ujscie));
    screen->setWindowTitle(QStringLiteral("Tivelo"));
    if (keypad.value_or(FirstTouch::touchscreenListed()))
        screen->showKeypad();
    else if (!keypad)
        screen->showKeypadAtFirstTouch();
    screen->setFullScreen(fullScreen);
    return screen;
}
