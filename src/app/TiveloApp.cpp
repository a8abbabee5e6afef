// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TiveloApp.h"

#include "MainScreen.h"
#include "pictures.h"
#include "window.h"

#include <QIcon>

TiveloApp::TiveloApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The same look on every desktop: the screen is drawn for Fusion's button faces.
    setStyle(QStringLiteral("Fusion"));
    // The id the files in data/ are named after, so that the desktop can match the window
    // to its menu entry and icon.
    setDesktopFileName(QStringLiteral("io.github.tivelo.Tivelo"));
    // X11 window managers take the icon from the window, not from the desktop entry.
    setWindowIcon(QIcon(tivelo::loadPicture(QStringLiteral("io.github.tivelo.Tivelo.png"))));
}

std::unique_ptr<MainScreen> TiveloApp::build() const
{
    auto screen = std::make_unique<MainScreen>();
    screen->setWindowTitle(QStringLiteral("Tivelo"));
    screen->setFixedSize(tivelo::WINDOW_SIZE);
    return screen;
}
