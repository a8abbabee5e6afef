// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// An equation read back from the screen ("12:4=", "3-7=", "6x5=") and worked out here
// rather than by the game's rules, so that a fault there shows.
struct ShownEquation {
    int x = 0;
    char op = 0;
    int y = 0;

    int result() const;

    // Nothing for a text that is no equation, or a division by 0.
    static std::optional<ShownEquation> read(const QString &text);
};
