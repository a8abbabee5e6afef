// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class MainScreen;

class TiveloApp : public QApplication
{
    Q_OBJECT

public:
    TiveloApp(int &argc, char **argv);

    // Before any application object, so with no display: on --help or --version says so and
    // ends the program with status 0, on an option it does not know or an argument with 1.
    // Qt's own options (-platform, -display, -style, ...) pass.
    static void checkOptions(int argc, char **argv);
    // Takes the program's options (--keypad, --no-keypad, --fullscreen) from its arguments,
    // Qt's own taken out; on one it does not know, it says so and ends the program.
    void readOptions();
    // The same from the given arguments (the program's name first); what is wrong with them, if anything.
    std::optional<QString> setOptions(const QStringList &arguments);

    // The window: a new screen whose game hands its lines to the sink, titled and fixed at the
    // size its layout is drawn for. The number pad shows beside it where a touchscreen is found,
    // at start or at its first touch, or where --keypad asks; never with --no-keypad.
    std::unique_ptr<MainScreen> build(tivelo::Gra::Ujscie ujscie) const;

private:
    std::optional<bool> keypad;
    bool fullScreen = false;
};
