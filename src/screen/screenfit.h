// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace tivelo {

// Where the number pad stands: beside the scene on a landscape screen, below it on a portrait
// one, where beside it would leave the scene a narrow strip.
enum class PadPlace { Beside, Below };

PadPlace padPlaceFor(QSize screen);

// The size the window is laid out for at scale 1: the scene, and the pad where it shows.
QSize laidOutSize(bool pad, PadPlace place);

// The one scale of the game: the largest factor at which `laidOut` fits `room`. Full screen
// shows the scene at it; a window at no more than 1, so that where the window fits it is
// exactly as drawn.
qreal fitFactor(QSize laidOut, QSize room);
qreal windowFactor(QSize laidOut, QSize room);

// The size `laidOut` takes at `factor`, rounded as tivelo::scaledRect rounds.
QSize scaledSize(QSize laidOut, qreal factor);

} // namespace tivelo
