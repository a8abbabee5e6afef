// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qt>

#include <chrono>
#include <optional>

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


// The bounds of the switch settings. A scan faster than a tenth of a second can be followed by
// nobody; a minute between steps, or a lock-out of five seconds, is already far beyond any need.
inline constexpr int MIN_INTERVAL_MS = 100;
inline constexpr int MAX_INTERVAL_MS = 60000;
inline constexpr int MAX_ROUNDS = 100;
inline constexpr int MAX_LOCKOUT_MS = 5000;

// A whole number in decimal digits, within the bounds.
inline std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || text.isEmpty() || !text.front().isDigit() || value < low || value > high)
        return std::nullopt;
    return value;
}

// A key by its name (Space, Return, F5, ...), with no modifier; Return and Enter are one.
inline std::optional<Qt::Key> keyNamed(const QString &name)
{
    const QKeySequence sequence = QKeySequence::fromString(name.trimmed(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return std::nullopt;
    const Qt::Key key = sequence[0].key();
    if (key == Qt::Key_unknown)
        return std::nullopt;
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

} // namespace tivelo
