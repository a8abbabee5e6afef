// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Options.h"
#include "Setting.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tivelo {

// Every key, in the order the manual gives them: fullscreen, keypad, level, levels, kiosk,
// language, font. Each is an option of the command line too.
const QStringList &settingKeys();

// Sets the options as the setting says; returns what is wrong with its key or its value, in
// English, or "" where nothing is. A level must be among the options' levels; a language or a
// face is a name looked up among those the game has, never a path or a pattern.
QString applySetting(LaunchOptions &options, const Setting &setting);

// The settings files, the most important first: the user's, in XDG_CONFIG_HOME (else
// ~/.config), then one in each folder of XDG_CONFIG_DIRS (else /etc/xdg), each as
// tivelo/tivelo.conf, where QSettings looks for organisation and application "tivelo".
QStringList settingsFiles();

struct ResolvedSettings {
    LaunchOptions launch;
    // One line each, for standard error.
    QStringList warnings;
};

// The options that the command line's settings and the files' give together: each key from the
// first of them whose value is good, the command line first and then the files in their order,
// else its default. The files are read, never written. A bad value, an unknown key and a file
// that cannot be read are one warning each, naming the file, the key and the value and what is
// used instead. A face must be installed too, which takes the application object.
ResolvedSettings resolveSettings(const std::vector<Setting> &commandLine, const QStringList &files);

} // namespace tivelo
