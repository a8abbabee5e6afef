// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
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

// A picture by its relative name at its own size, as it is shown: where the build stored it so
// (storedForm, written by rawpictures to :/raw/images/NAME.raw), an image over the program's own
// read-only pages, which every copy of the program that runs shares, so that a class on one
// server holds the pictures once; else decoded from its compiled-in copy.
QImage storedImage(const QString &path);

// The image in the form it is shown from: 256 colours stay so, as a background paints them;
// others are in the form a pixmap holds, so that one made from it is no copy.
QImage storedForm(const QImage &decoded);

// The bytes rawpictures stores for a decoded picture: its storedForm with its size, form and
// colours before it, in this machine's byte order; storedImage reads them in place.
QByteArray storedBytes(const QImage &decoded);

// A picture's own size, in device-independent pixels, without decoding or drawing it.
QSize pictureSize(const QString &path);

} // namespace tivelo
