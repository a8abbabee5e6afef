// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include <QtMath>

#include <algorithm>

namespace tivelo {

// Picks the pad's place from the screen's shape, adds the pad to the scene's size, and scales
// sizes and rectangles to the room given.
PadPlace padPlaceFor(QSize screen)
{
    // A square screen counts as landscape.
    return screen.height() > screen.width() ? PadPlace::Below : PadPlace::Beside;
}

QSize laidOutSize(bool pad, PadPlace place)
{
    if (!pad)
        return SCENE_SIZE;
    const QSize beside = padSize(place);
    return place == PadPlace::Below ? QSize(SCENE_SIZE.width(), SCENE_SIZE.height() + beside.height())
                                    : QSize(SCENE_SIZE.width() + beside.width(), SCENE_SIZE.height());
}

qreal fitFactor(QSize laidOut, QSize room)
{
    // The tighter side decides: 1024x600 in 1920x1080 gives min(1.875, 1.8) = 1.8.
    return std::min(qreal(room.width()) / laidOut.width(), qreal(room.height()) / laidOut.height());
}

qreal windowFactor(QSize laidOut, QSize room)
{
    return std::min(qreal(1), fitFactor(laidOut, room));
}

QRect scaledRect(const QRect &rect, qreal factor, QPoint origin)
{
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    // At factor 1.5, x 1 and width 3 give edges 2 and 6, so width 4; rounding 4.5 to 5 would
    // overlap a neighbour starting at 6.
    const int right = qRound((rect.x() + rect.width()) * factor);
    const int bottom = qRound((rect.y() + rect.height()) * factor);
    return QRect(origin.x() + left, origin.y() + top, right - left, bottom - top);
}

QSize scaledSize(QSize laidOut, qreal factor)
{
    return scaledRect(QRect(QPoint(), laidOut), factor, QPoint()).size();
}

} // namespace tivelo
