// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours.h"

#include <QByteArray>

namespace tivelo {

// Builds the sky's three-stop vertical gradient, and reads a message's colour from the head of its
// mark-up, giving an invalid colour when that cannot be read.
QLinearGradient skyGradient(qreal height)
{
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(0x1a, 0x4d, 0x66));
    sky.setColorAt(0.55, QColor(0x11, 0x33, 0x4c));
    sky.setColorAt(1.0, QColor(0x08, 0x19, 0x2a));
    return sky;
}

QColor messageColour(std::string_view markup)
{
    constexpr std::string_view open = "[color=";
    // At least 14 characters: the 7 of the prefix, six digits and one more.
    if (markup.substr(0, open.size()) != open || markup.size() < open.size() + 7)
        return QColor();
    bool ok = false;
    const uint rgb = QByteArray(markup.data() + open.size(), 6).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(rgb) : QColor();
}

} // namespace tivelo
