// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownEquation.h"

#include <QRegularExpression>

// Turns an equation's text into operands and a sign, and works out its value; read() refuses the
// zero divisor that result() would divide by.
int ShownEquation::result() const
{
    switch (op) {
    case '+':
        return x + y;
    case '-':
        return x - y;
    case 'x':
        return x * y;
    // From read() only ':' gets here; the remainder is dropped, so "7:2=" gives 3.
    default:
        return x / y;
    }
}

std::optional<ShownEquation> ShownEquation::read(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)([-+x:])(\\d+)=$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const ShownEquation equation{match.captured(1).toInt(), match.captured(2).at(0).toLatin1(),
                                 match.captured(3).toInt()};
    // "5:0=" is refused, "5x0=" is kept.
    if (equation.op == ':' && equation.y == 0)
        return std::nullopt;
    return equation;
}
