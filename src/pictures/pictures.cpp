// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "drawings.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

#include <utility>

namespace tivelo {

QImage decodeImage(const QString &resource)
{
    // Named as PNG, so that Qt does not load every image format plugin to probe the file first.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

QPixmap decode(const QString &resource)
{
    QPixmap pixmap;
    if (QPixmapCache::find(resource, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(decodeImage(resource));
    if (!pixmap.isNull())
        QPixmapCache::insert(resource, pixmap);
    return pixmap;
}

// What loadPicture(path, size) makes: the drawing and its size in pixels, or none where it
// decodes the compiled-in copy; and its key in the cache.
struct Drawn {
    const Drawing *drawing = nullptr;
    QSize pixels;
    qreal ratio = 1.0;
    QString key;
};

Drawn drawn(const QString &path, QSize size)
{
    Drawn made;
    const Drawing *drawing = findDrawing(path);
    if (!drawing)
        return made;
    if (size.isEmpty())
        size = drawing->size;
    made.ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (made.ratio == 1.0 && size == drawing->size)
        return made;
    made.drawing = drawing;
    made.pixels = QSize(qRound(size.width() * made.ratio), qRound(size.height() * made.ratio));
    made.key = QStringLiteral(":/%1@%2x%3").arg(path).arg(made.pixels.width()).arg(made.pixels.height());
    return made;
}

QImage drawnForRatio(const Drawing &drawing, QSize pixels, qreal ratio)
{
    QImage image = drawnImage(drawing, pixels);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap cached(const Drawn &made, QImage image)
{
    // The image carries its pixel ratio in: set on a copy served from the cache, it would
    // detach that copy, and the picture would be held twice.
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(made.key, pixmap);
    return pixmap;
}

} // namespace

QPixmap loadPicture(const QString &path, QSize size)
{
    const Drawn made = drawn(path, size);
    if (!made.drawing)
        return decode(QStringLiteral(":/") + path);
    QPixmap pixmap;
    if (QPixmapCache::find(made.key, &pixmap))
        return pixmap;
    return cached(made, drawnForRatio(*made.drawing, made.pixels, made.ratio));
}

QSize pictureSize(const QString &path)
{
    if (const Drawing *drawing = findDrawing(path))
        return drawing->size;
    return loadPicture(path).deviceIndependentSize().toSize();
}

} // namespace tivelo
