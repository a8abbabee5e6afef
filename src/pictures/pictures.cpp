// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "drawings.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QString>

#include <cstring>
#include <utility>

namespace tivelo {

QImage decodeImage(const QString &resource)
{
    // Named as PNG, so that Qt does not load every image format plugin to probe the file first.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage storedForm(const QImage &decoded)
{
    if (decoded.format() == QImage::Format_Indexed8)
        return decoded;
    return decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}

namespace {

struct StoredHeader {
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 colours;
};

} // namespace

QByteArray storedBytes(const QImage &decoded)
{
    const QImage image = storedForm(decoded);
    const QList<QRgb> table = image.colorTable();
    const StoredHeader header{quint32(image.width()), quint32(image.height()), quint32(image.format()),
                              quint32(table.size())};
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char *>(table.constData()), table.size() * qsizetype(sizeof(QRgb)));
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

namespace {

// The image that the stored bytes are, or none where they are not what storedBytes makes.
QImage mapped(const uchar *data, qint64 size)
{
    StoredHeader header{};
    // QImage reads its scan lines 32 bits at a time.
    if (size < qint64(sizeof header) || reinterpret_cast<quintptr>(data) % 4 != 0)
        return QImage();
    std::memcpy(&header, data, sizeof header);
    const auto format = static_cast<QImage::Format>(header.format);
    int depth = 0;
    if (format == QImage::Format_Indexed8)
        depth = 8;
    else if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        depth = 32;
    const qint64 bytesPerLine = (qint64(header.width) * depth + 31) / 32 * 4;
    const qint64 colours = qint64(sizeof header) + qint64(header.colours) * 4;
    if (depth == 0 || header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384 ||
        header.colours > 256 || (depth == 8) != (header.colours > 0) || size != colours + bytesPerLine * header.height)
        return QImage();
    QImage image(data + colours, int(header.width), int(header.height), bytesPerLine, format);
    if (header.colours > 0) {
        QList<QRgb> table(header.colours);
        std::memcpy(table.data(), data + sizeof header, std::size_t(header.colours) * 4);
        image.setColorTable(table);
    }
    return image;
}

QPixmap decode(const QString &path)
{
    const QString resource = QStringLiteral(":/") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(resource, &pixmap))
        return pixmap;
    // A stored image in a pixmap's own form is shared, not copied.
    pixmap = QPixmap::fromImage(storedImage(path));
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
        return decode(path);
    QPixmap pixmap;
    if (QPixmapCache::find(made.key, &pixmap))
        return pixmap;
    return cached(made, drawnForRatio(*made.drawing, made.pixels, made.ratio));
}

QImage storedImage(const QString &path)
{
    QString name = path;
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    const QResource stored(QStringLiteral(":/raw/") + name + QStringLiteral(".raw"));
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression) {
        if (QImage image = mapped(stored.data(), stored.size()); !image.isNull())
            return image;
    }
    return decodeImage(QStringLiteral(":/") + path);
}

QSize pictureSize(const QString &path)
{
    if (const Drawing *drawing = findDrawing(path))
        return drawing->size;
    return loadPicture(path).deviceIndependentSize().toSize();
}

} // namespace tivelo
