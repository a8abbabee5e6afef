// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"
#include "Options.h"

#include <QApplication>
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

    // Every text in the face, as a language's texts need it (faceFor()): the game's own until
    // told otherwise. The font setting's face, where one is given, goes before it.
    void showIn(const tivelo::Face &face);
    // How the window starts (the number pad, full screen, the levels, a kiosk), as the command
    // line and the settings ask; the face is the application's at once, where it is installed.
    void setLaunchOptions(const tivelo::LaunchOptions &options);
    // The same from the given arguments (the program's name first); what is wrong with them, if anything.
    std::optional<QString> setOptions(const QStringList &arguments);

    // The window: a new screen whose game hands its lines to the sink, titled and fixed at the
    // size its layout is drawn for, or scaled down to fit its screen. The number pad shows beside
    // it (below it on a portrait screen) where a touchscreen is found, at start or at its first
    // touch, or where --keypad or --switches asks; never with --no-keypad.
    std::unique_ptr<MainScreen> build(tivelo::Gra::Ujscie ujscie) const;

private:
    void useFace(const tivelo::Face &face);

    tivelo::LaunchOptions m_launch;
    // The face the texts are in where no other is asked for: the language's.
    const tivelo::Face *m_languageFace = nullptr;
};
