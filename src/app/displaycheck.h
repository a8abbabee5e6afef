// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace tivelo {

// Why the game could not open its window, or nothing when it should be able to. Qt aborts
// when its platform plugin cannot start, so the display is tried first and the player gets a
// reason instead of a crash. A platform chosen explicitly, by QT_QPA_PLATFORM or -platform, is
// left to Qt. Where Wayland is the only display, Qt is told to use it, since it would
// otherwise try X11.
std::optional<std::string> prepareDisplay(int argc, char **argv);

} // namespace tivelo
