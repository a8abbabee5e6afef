// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace tivelo {

// Why the game could not open its window, or nothing when it should be able to. Qt aborts
// when no platform plugin it tries can start, so the platforms are tried first, in the order
// Qt 6.4 tries them (QT_QPA_PLATFORM or -platform, a list separated by ';', or else Wayland
// where a Wayland display or session is announced, then X11), and the player gets a reason
// instead of a crash exactly when none of them would start.
std::optional<std::string> prepareDisplay(int argc, char **argv);

} // namespace tivelo
