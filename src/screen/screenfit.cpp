// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include "NumberPad.h"
#include "window.h"

#include <algorithm>

namespace tivelo {

// A square screen counts as landscape.
PadPlace padPlaceFor(QSize screen)
{
    return screen.height() > screen.width() ? PadPlace::Below : PadPlace::Beside;
}

// The pad adds to one side only: its height when below, its width when beside. The other side
// stays the scene's.
QSize laidOutSize(bool pad, PadPlace place)
{
    if (!pad)
        return WINDOW_SIZE;
    const QSize padSize = NumberPad::sizeFor(place);
    return place == PadPlace::Below ? QSize(WINDOW_SIZE.width(), WINDOW_SIZE.height() + padSize.height())
                                    : QSize(WINDOW_SIZE.width() + padSize.width(), WINDOW_SIZE.height());
}

// The tighter side decides: 800 by 600 in 1600 by 900 gives min(2, 1.5) = 1.5. The room is made
// qreal first, as integer division would drop the fraction.
qreal fitFactor(QSize laidOut, QSize room)
{
    return std::min(qreal(room.width()) / laidOut.width(), qreal(room.height()) / laidOut.height());
}

qreal windowFactor(QSize laidOut, QSize room)
{
    return std::min(qreal(1), fitFactor(laidOut, room));
}

QSize scaledSize(QSize laidOut, qreal factor)
{
    return scaledRect(QRect(QPoint(), laidOut), factor, QPoint()).size();
}

} // namespace tivelo
