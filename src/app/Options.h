// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LevelChoice.h"
#include "Setting.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tivelo {

// How the game starts, as the command line and the settings files ask (Settings.h has the keys).
struct LaunchOptions {
    // Whether the number pad shows: --keypad, --no-keypad, or as the touchscreens decide.
    std::optional<bool> pad;
    bool fullScreen = false;
    // Full screen, which neither the keys nor the window manager leave.
    bool kiosk = false;
    LevelChoice levels;
    // A language the game has, by its code ("en" for the source texts); "" for the desktop's.
    QString language;
    // A face's name (Faces.h); "" for the game's own.
    QString font;
};

// What the command line asks for: to play, or only to be told something.
struct ParsedOptions {
    enum class Request { Play, Help, Version, Mistake };
    Request request = Request::Play;
    LaunchOptions launch;
    // What the options set, each as its settings key and value: the command line's settings,
    // which come before every file's.
    std::vector<Setting> settings;
    // Where the request is Mistake: what is wrong, in English.
    QString problem;
};

// Reads the program's arguments (its name first), needing no application object and no
// display. Qt's own options (-platform, -display, -style, ...) pass, for Qt to take.
ParsedOptions parseOptions(const QStringList &arguments);

// For help, the version or a mistake: says it in the desktop's language, on standard output for
// the first two and on standard error for a mistake, and ends the program with status 0 or 1.
// It makes an application object for the translations, which opens no display.
[[noreturn]] void tellAndExit(const ParsedOptions &parsed, int argc, char **argv);

} // namespace tivelo
