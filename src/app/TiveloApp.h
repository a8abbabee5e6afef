// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"
#include "Options.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class MainScreen;
namespace tivelo {
struct Face;
}

class TiveloApp : public QApplication
{
    Q_OBJECT

public:
    TiveloApp(int &argc, char **argv);

    // How the window starts (the number pad, full screen), as the command line asks.
    void setLaunchOptions(const tivelo::LaunchOptions &options);
    // The same from the given arguments (the program's name first); what is wrong with them, if anything.
    std::optional<QString> setOptions(const QStringList &arguments);
    // Every text of the game in the face, the game's own until told otherwise; tooltips too where
    // it is another, which a language's script needs, since the desktop's face may lack its letters.
    void showIn(const tivelo::Face &face);

    // The window: a new screen whose game hands its lines to the sink, titled and fixed at the
    // size its layout is drawn for, or scaled down to fit its screen. The number pad shows beside
    // it (below it on a portrait screen) where a touchscreen is found, at start or at its first
    // touch, or where --keypad asks; never with --no-keypad.
    std::unique_ptr<MainScreen> build(tivelo::Gra::Ujscie ujscie) const;

private:
    tivelo::LaunchOptions m_launch;
    QFont m_desktopFont;
};
