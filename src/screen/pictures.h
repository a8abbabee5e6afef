// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QPixmap;
class QString;

namespace tivelo {

// The copy of a picture (1, 2 or 4 times its size) that is drawn for a picture shown at the
// given scale on this screen.
qreal pictureRatio(qreal scale);

// A picture by its relative name, such as "images/red.png", from the compiled-in resources,
// in the copy drawn for the given scale; decoded once, then served from QPixmapCache. Its
// device-independent size is the picture's own at any scale.
QPixmap loadPicture(const QString &path, qreal scale = 1.0);

} // namespace tivelo
