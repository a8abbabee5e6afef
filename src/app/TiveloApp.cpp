// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TiveloApp.h"

#include "Announcer.h"
#include "Faces.h"
#include "FirstTouch.h"
#include "MainScreen.h"
#include "pictures.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QToolTip>
#include <QtGlobal>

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
    // nothing. Tooltips are in it too: setting the application's font drops a class's own.
    showIn(tivelo::faces().front());
    // The id the files in data/ are named after, so that the desktop can match the window
    // to its menu entry and icon.
    setDesktopFileName(QStringLiteral("io.github.tivelo.Tivelo"));
    // X11 window managers take the icon from the window, not from the desktop entry.
    setWindowIcon(QIcon(tivelo::loadPicture(QStringLiteral("io.github.tivelo.Tivelo.png"))));
}

void TiveloApp::showIn(const tivelo::Face &face)
{
    m_languageFace = &face;
    useFace(face);
}

void TiveloApp::setLaunchOptions(const tivelo::LaunchOptions &options)
{
    m_launch = options;
    // A face that is missing is left to the settings to say; fontconfig would show another for it.
    const tivelo::Face *chosen = tivelo::findFace(options.font);
    useFace(chosen && tivelo::isInstalled(*chosen) ? *chosen : *m_languageFace);
}

void TiveloApp::useFace(const tivelo::Face &face)
{
    QFont font = this->font();
    // Asked for by family, so that the game's look does not depend on the desktop's default face.
    font.setFamily(face.family);
    font.setHintingPreference(face.hinting);
    setFont(font);
}

std::optional<QString> TiveloApp::setOptions(const QStringList &arguments)
{
    const tivelo::ParsedOptions parsed = tivelo::parseOptions(arguments);
    if (parsed.request == tivelo::ParsedOptions::Request::Mistake)
        return parsed.problem;
    setLaunchOptions(parsed.launch);
    return std::nullopt;
}

std::unique_ptr<MainScreen> TiveloApp::build(tivelo::Gra::Ujscie ujscie) const
{
    auto screen = std::make_unique<MainScreen>(tivelo::silnik_procesu(), std::move(ujscie), m_launch.levels);
    screen->setWindowTitle(QStringLiteral("Tivelo"));
    if (m_launch.switches.count > 0)
        screen->use_switches(m_launch.switches);
    else if (m_launch.pad.value_or(FirstTouch::touchscreenListed()))
        screen->show_pad();
    else if (!m_launch.pad)
        screen->show_pad_at_first_touch();
    screen->set_full_screen(m_launch.fullScreen);
    screen->set_kiosk(m_launch.kiosk);
    return screen;
}
