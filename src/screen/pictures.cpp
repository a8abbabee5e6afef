// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

namespace tivelo {

namespace {

// The ratio is set before the picture is cached: set on a copy served from the cache, it would
// detach that copy, and the picture would be held twice.
QPixmap decode(const QString &resource, qreal ratio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(resource, &pixmap))
        return pixmap;
    // Named as PNG, so that Qt does not load every image format plugin to probe the file first.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull()) {
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(resource, pixmap);
    }
    return pixmap;
}

} // namespace

qreal pictureRatio(qreal scale)
{
    const qreal needed = scale * (qApp ? qApp->devicePixelRatio() : 1.0);
    // The smallest copy with a pixel for every pixel shown; a larger one is only scaled down.
    for (const qreal ratio : {1.0, 2.0})
        if (needed <= ratio)
            return ratio;
    return 4.0;
}

QPixmap loadPicture(const QString &path, qreal scale)
{
    // Every picture also comes drawn at twice and four times its size, for screens that scale
    // the window up and for a scene scaled up to fill the screen. A copy is decoded only where
    // it is needed, so a normal start pays nothing for it.
    const qreal ratio = pictureRatio(scale);
    if (ratio > 1.0) {
        QString large = QStringLiteral(":/") + path;
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(int(ratio)));
        if (QFile::exists(large))
            return decode(large, ratio);
    }
    return decode(QStringLiteral(":/") + path, 1.0);
}

} // namespace tivelo
