// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// An equation read back from the screen ("12:4=", "3-7=", "6x5=") and worked out here
// rather than by the game's rules, so that a fault there shows.
struct ShownEquation {
    int x = 0;
    char op = 0;
    int y = 0;

    int result() const
    {
        switch (op) {
        case '+':
            return x + y;
        case '-':
            return x - y;
        case 'x':
            return x * y;
        default:
            return x / y;
        }
    }

    // Nothing for a text that is no equation, or a division by 0.
    static std::optional<ShownEquation> read(const QString &text)
    {
        static const QRegularExpression form(QStringLiteral("^(\\d+)([-+x:])(\\d+)=$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        const ShownEquation equation{match.captured(1).toInt(), match.captured(2).at(0).toLatin1(),
                                     match.captured(3).toInt()};
        if (equation.op == ':' && equation.y == 0)
            return std::nullopt;
        return equation;
    }
};
