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

namespace tivelo {

namespace {

QPixmap decode(const QString &resource)
{
    QPixmap pixmap;
    if (QPixmapCache::find(resource, &pixmap))
        return pixmap;
    // Named as PNG, so that Qt does not load every image format plugin to probe the file first.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull())
        QPixmapCache::insert(resource, pixmap);
    return pixmap;
}

} // namespace

QPixmap loadPicture(const QString &path, QSize size)
{
    const QString resource = QStringLiteral(":/") + path;
    const Drawing *drawing = findDrawing(path);
    if (!drawing)
        return decode(resource);
    if (size.isEmpty())
        size = drawing->size;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio == 1.0 && size == drawing->size)
        return decode(resource);

    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
    const QString key = QStringLiteral("%1@%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(drawnImage(*drawing, pixels));
    // Set before the picture is cached: set on a copy served from the cache, it would detach
    // that copy, and the picture would be held twice.
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace tivelo
