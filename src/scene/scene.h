// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// The scene's geometry at scale 1: where each part of the screen and of the number pad stands,
// and how the whole is fitted to a screen. The screen, the pictures, the picture tool and the
// tests all take their numbers from here.
namespace tivelo {

inline constexpr QSize SCENE_SIZE{800, 600};

// The scene is laid out from its bottom-left corner with y growing upward; Qt counts from the
// top-left with y growing downward. This is the one place that converts.
constexpr QRect sceneRect(int x, int y, int width, int height)
{
    return QRect(x, SCENE_SIZE.height() - y - height, width, height);
}

// A part given as a fraction of its whole, as the panels are of the scene.
constexpr QSize fraction(QSize whole, double width, double height)
{
    return QSize(int(whole.width() * width + 0.5), int(whole.height() * height + 0.5));
}

// The three panels: the level row, the equation row and the message-and-check panel.
inline constexpr QSize PANEL_SIZE = fraction(SCENE_SIZE, 0.9, 0.3);
inline constexpr QRect LEVEL_ROW = sceneRect(40, 400, PANEL_SIZE.width(), PANEL_SIZE.height());
inline constexpr QRect EQUATION_ROW = sceneRect(40, 200, PANEL_SIZE.width(), PANEL_SIZE.height());
inline constexpr QRect BOTTOM_PANEL = sceneRect(40, 20, PANEL_SIZE.width(), PANEL_SIZE.height());
// The level row's four cells (the label, then the tiles of levels 1 to 3) and the equation row's two.
inline constexpr QSize TILE_SIZE{PANEL_SIZE.width() / 4, PANEL_SIZE.height()};
constexpr QRect levelCell(int index)
{
    return QRect(LEVEL_ROW.x() + index * TILE_SIZE.width(), LEVEL_ROW.y(), TILE_SIZE.width(), TILE_SIZE.height());
}
constexpr QRect equationCell(int index)
{
    const int width = PANEL_SIZE.width() / 2;
    return QRect(EQUATION_ROW.x() + index * width, EQUATION_ROW.y(), width, PANEL_SIZE.height());
}
// In the bottom panel, in scene coordinates (the panel does not shift what it holds).
inline constexpr QSize BOX_SIZE = fraction(PANEL_SIZE, 0.4, 0.7);
inline constexpr QRect MESSAGE_BOX = sceneRect(0, 40, BOX_SIZE.width(), BOX_SIZE.height());
inline constexpr QRect CHECK_BOX = sceneRect(470, 40, BOX_SIZE.width(), BOX_SIZE.height());
// The outcome picture, in the gap between the message and the check button.
inline constexpr QSize FEEDBACK_SIZE = fraction(PANEL_SIZE, 0.1, 0.4);
inline constexpr QRect FEEDBACK_BOX{
    QPoint((MESSAGE_BOX.x() + MESSAGE_BOX.width() + CHECK_BOX.x()) / 2 - FEEDBACK_SIZE.width() / 2,
           MESSAGE_BOX.y() + MESSAGE_BOX.height() / 2 - FEEDBACK_SIZE.height() / 2),
    FEEDBACK_SIZE};

// Where the number pad stands: beside the scene on a landscape screen, below it on a portrait
// one, where beside it would leave the scene a narrow strip.
enum class PadPlace { Beside, Below };

// The pad's size at scale 1: beside the scene, a column as high as it; below it, as large as
// the scene, the keys a quarter larger in both ways, so that their pictures keep their shape.
inline constexpr QSize PAD_SIZE{224, 600};
inline constexpr QSize PAD_SIZE_BELOW{800, 600};
inline constexpr QSize KEY_SIZE{64, 80};
inline constexpr QSize KEY_SIZE_BELOW{80, 100};
inline constexpr int PAD_COLUMNS = 3;
inline constexpr int PAD_ROWS = 5;

constexpr QSize padSize(PadPlace place)
{
    return place == PadPlace::Below ? PAD_SIZE_BELOW : PAD_SIZE;
}
constexpr QSize keySize(PadPlace place)
{
    return place == PadPlace::Below ? KEY_SIZE_BELOW : KEY_SIZE;
}
// The pad's top-left corner in the laid-out window.
constexpr QPoint padOrigin(PadPlace place)
{
    return place == PadPlace::Below ? QPoint(0, SCENE_SIZE.height()) : QPoint(SCENE_SIZE.width(), 0);
}

// A key's place in the pad at scale 1, in the pad's own coordinates from its top-left, by its
// column and row (from the top) and the columns it spans: the rows in the middle of the pad's
// height, the columns at its left beside the scene and in the middle of its width below it.
constexpr QRect padKeyRect(int column, int row, int columns, PadPlace place)
{
    const bool below = place == PadPlace::Below;
    const QSize pad = padSize(place);
    const QSize key = keySize(place);
    const int margin = 8;
    const int gap = below ? 10 : 8;
    const int rowGap = below ? 18 : 14;
    const int columnsWidth = PAD_COLUMNS * key.width() + (PAD_COLUMNS - 1) * gap;
    const int rowsHeight = PAD_ROWS * key.height() + (PAD_ROWS - 1) * rowGap;
    const int left = below ? (pad.width() - columnsWidth) / 2 : margin;
    const int top = (pad.height() - rowsHeight) / 2;
    return QRect(left + column * (key.width() + gap), top + row * (key.height() + rowGap),
                 columns * key.width() + (columns - 1) * gap, key.height());
}
// Switch scanning's highlight: a frame this wide around a group or a key, its dark edges each
// SCAN_EDGE of it either side of a light core.
inline constexpr int SCAN_FRAME = 10;
inline constexpr int SCAN_EDGE = 2;

// The check key spans the three columns of the last row.
inline constexpr QSize WIDE_KEY_SIZE = padKeyRect(0, PAD_ROWS - 1, PAD_COLUMNS, PadPlace::Beside).size();

PadPlace padPlaceFor(QSize screen);

// The size the window is laid out for at scale 1: the scene, and the pad where it shows.
QSize laidOutSize(bool pad, PadPlace place);

// The one scale of the game: the largest factor at which `laidOut` fits `room`. Full screen
// shows the scene at it; a window at no more than 1, so that where the window fits it is
// exactly as drawn.
qreal fitFactor(QSize laidOut, QSize room);
qreal windowFactor(QSize laidOut, QSize room);

// A rectangle of the scene at scale 1, shown `factor` times as large with the scene's corner at
// `origin`. Edges are rounded rather than sizes, so that rectangles that touch at scale 1 touch
// at any scale.
QRect scaledRect(const QRect &rect, qreal factor, QPoint origin);
// The size `laidOut` takes at `factor`, rounded as scaledRect rounds.
QSize scaledSize(QSize laidOut, qreal factor);

} // namespace tivelo
