// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <Qt>

#include <chrono>

namespace tivelo {

// How a player with switches plays: with none, the game is played as usual. With one switch
// the highlight moves by itself and any of the keys chooses; with two, the first key moves it
// and the second chooses. Return and Enter are one key here: a switch interface sends either.
struct SwitchSettings {
    int count = 0;
    QList<Qt::Key> keys{Qt::Key_Space, Qt::Key_Return};
    std::chrono::milliseconds interval{1500};
    // Rounds of every group with no press before the highlight stops, for one switch.
    int rounds = 3;
    // Presses this soon after the last one are a shaking hand's, and ignored.
    std::chrono::milliseconds lockout{250};
};

} // namespace tivelo
