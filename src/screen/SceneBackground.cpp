// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneBackground.h"

#include "drawings.h"
#include "pictures.h"

#include <QPainter>

#include <chrono>

namespace {

// A piece of the drawing stretched over `scene`: what lies under `rect`.
QImage drawnPiece(const tivelo::Drawing &drawing, const QRect &scene, const QRect &rect, qreal ratio)
{
    QImage image(rect.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    tivelo::paintDrawing(painter, drawing, scene.translated(-rect.topLeft()));
    return image;
}

} // namespace

SceneBackground::SceneBackground(const QString &path)
    : m_path(path)
    // Most starts show the picture at its own size: decoded while the rest of the window is
    // built. A start at another size leaves the result unused.
    , m_decoding(std::async(std::launch::async, tivelo::decodeImage, QStringLiteral(":/") + path))
{
}

void SceneBackground::keepUnder(QWidget *widget)
{
    m_kept.push_back({widget, {}, {}, {}});
}

void SceneBackground::coveredBy(QWidget *widget, int frame)
{
    m_covers.push_back({widget, frame});
}

bool SceneBackground::drawnAt(const QRect &scene, const QWidget &owner) const
{
    const tivelo::Drawing *drawing = tivelo::findDrawing(m_path);
    return drawing && !(owner.devicePixelRatio() == 1.0 && scene.size() == drawing->size);
}

QRegion SceneBackground::covered(const QWidget &owner) const
{
    QRegion region;
    for (const Cover &cover : m_covers) {
        if (cover.widget && cover.widget->isVisibleTo(&owner))
            region += QRect(cover.widget->mapTo(&owner, QPoint()), cover.widget->size())
                          .adjusted(cover.frame, cover.frame, -cover.frame, -cover.frame);
    }
    return region;
}

void SceneBackground::cut(const QRect &scene, const QWidget &owner)
{
    const QRegion hidden = covered(owner);
    for (Kept &kept : m_kept) {
        if (!kept.widget)
            continue;
        const QRect rect(kept.widget->mapTo(&owner, QPoint()), kept.widget->size());
        if (rect == kept.rect && scene == kept.scene)
            continue;
        kept.rect = rect;
        kept.scene = scene;
        kept.pieces.clear();
        for (const QRect &piece : (QRegion(rect & scene) - hidden))
            kept.pieces.push_back({piece, {}, {}});
    }
}

void SceneBackground::dropDecoded()
{
    // Not waited for: a future of std::async waits for its thread when it is let go.
    if (m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_decoding = {};
}

void SceneBackground::prepare(const QRect &scene, const QWidget &owner)
{
    if (!drawnAt(scene, owner))
        return;
    dropDecoded();
    cut(scene, owner);
    const tivelo::Drawing *drawing = tivelo::findDrawing(m_path);
    const qreal ratio = owner.devicePixelRatio();
    for (Kept &kept : m_kept) {
        for (Piece &piece : kept.pieces) {
            if (piece.pixmap.isNull() && !piece.ahead.valid())
                piece.ahead = std::async(std::launch::async, drawnPiece, std::cref(*drawing), scene, piece.rect, ratio);
        }
    }
}

void SceneBackground::paint(QPainter &painter, const QRegion &exposed, const QRect &scene, const QWidget &owner)
{
    // At its own size, the picture as it was drawn and saved, pixel for pixel.
    if (!drawnAt(scene, owner)) {
        if (m_picture.isNull())
            m_picture = m_decoding.valid() ? m_decoding.get() : tivelo::decodeImage(QStringLiteral(":/") + m_path);
        if (m_picture.size() == scene.size())
            painter.drawImage(scene.topLeft(), m_picture);
        else
            painter.drawImage(scene, m_picture);
        return;
    }
    m_picture = QImage();
    dropDecoded();
    cut(scene, owner);
    const tivelo::Drawing &drawing = *tivelo::findDrawing(m_path);

    QRegion left = (exposed & scene) - covered(owner);
    for (Kept &kept : m_kept) {
        for (Piece &piece : kept.pieces) {
            const QRegion here = left & piece.rect;
            if (here.isEmpty())
                continue;
            if (piece.pixmap.isNull()) {
                piece.pixmap = QPixmap::fromImage(piece.ahead.valid()
                                                      ? piece.ahead.get()
                                                      : drawnPiece(drawing, scene, piece.rect, owner.devicePixelRatio()));
            }
            painter.setClipRegion(here);
            painter.drawPixmap(piece.rect.topLeft(), piece.pixmap);
            left -= piece.rect;
        }
    }
    if (left.isEmpty())
        return;
    painter.setClipRegion(left);
    tivelo::paintDrawing(painter, drawing, scene);
    painter.setClipping(false);
}
