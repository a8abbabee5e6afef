// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLinearGradient>

#include <string_view>

// The scene's colours, for the screen, the pictures and the picture tool alike.
namespace tivelo {

// The level label's and the equation's text, light on the background's dark sky.
inline const QColor LIGHT_TEXT(0xf5, 0xf5, 0xf5);
// The check button's face is the style's own, tinted by this colour.
inline const QColor GREEN = QColor::fromRgbF(0, 1, 0, 1);
// The background's darkest blue, also around the scene where full screen leaves room.
inline const QColor DARKEST_BLUE(0x04, 0x12, 0x20);

// Switch scanning's highlight: a yellow core, unlike any tile, key or the sky, between edges
// dark enough to part it from the yellow tile and the white keys.
inline const QColor HIGHLIGHT_CORE(0xff, 0xd4, 0x00);
inline const QColor HIGHLIGHT_EDGE(0x10, 0x10, 0x10);

// The background's sky, from the top of a picture `height` high to its bottom; the pad beside
// the scene carries it on.
QLinearGradient skyGradient(qreal height);

// The colour in which a message of the rules shows, from its own mark-up, "[color=RRGGBB]...".
QColor messageColour(std::string_view markup);

} // namespace tivelo
