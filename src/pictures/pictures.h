// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

class QPixmap;
class QString;

namespace tivelo {

// A picture by its relative name, such as "images/red.png", to be shown `size` large in
// device-independent pixels (its own size where none is given) on this screen. Where that is a
// pixel for each of the picture's own, it is the compiled-in copy, decoded; at any other size it
// is drawn at that size, so that it is never scaled when shown. Made once for each size, then
// served from QPixmapCache.
QPixmap loadPicture(const QString &path, QSize size = {});

// A compiled-in picture, such as ":/images/red.png", decoded as it is stored.
QImage decodeImage(const QString &resource);

// A picture's own size, in device-independent pixels, without decoding or drawing it.
QSize pictureSize(const QString &path);

} // namespace tivelo
