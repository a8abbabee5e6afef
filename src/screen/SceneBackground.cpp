// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneBackground.h"

#include "drawings.h"
#include "pictures.h"

#include <QPainter>

namespace {

// A piece of the drawing stretched over `scene`: what lies under `rect`.
QImage drawnPiece(const tivelo::Drawing &drawing, const QRect &scene, const QRect &rect, qreal ratio)
{
    // The image is sized in device pixels but painted in logical ones: a 100 by 40 piece at ratio
    // 2 holds 200 by 80 pixels.
    QImage image(rect.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Shifts the whole scene so that the corner of `rect` lands on the image's origin: with the
    // scene at (10, 0) and `rect` at (110, 50), it is drawn from (-100, -50).
    tivelo::paintDrawing(painter, drawing, scene.translated(-rect.topLeft()));
    return image;
}

} // namespace

SceneBackground::SceneBackground(const QString &path)
    : m_path(path)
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

bool SceneBackground::paintsFromDrawing(const QRect &scene, const QWidget &owner) const
{
    const tivelo::Drawing *drawing = tivelo::findDrawing(m_path);
    // A picture with no drawing is painted from its stored copy at any size, stretched where
    // needed.
    return drawing && !(owner.devicePixelRatio() == 1.0 && scene.size() == drawing->size);
}

QRegion SceneBackground::covered(const QWidget &owner) const
{
    QRegion region;
    for (const Cover &cover : m_covers) {
        // A hidden cover hides nothing. A 100 by 40 one with a frame of 4 takes 92 by 32 out of
        // the painting.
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
        // A cover shown or hidden does not cut the pieces again: what they lack is drawn directly
        // at the end of paint().
        if (rect == kept.rect && scene == kept.scene)
            continue;
        kept.rect = rect;
        kept.scene = scene;
        kept.pieces.clear();
        for (const QRect &piece : (QRegion(rect & scene) - hidden))
            kept.pieces.push_back({piece, {}});
    }
}

void SceneBackground::paint(QPainter &painter, const QRegion &exposed, const QRect &scene, const QWidget &owner)
{
    // At its own size, the picture as it was drawn and saved, pixel for pixel.
    if (!paintsFromDrawing(scene, owner)) {
        if (m_picture.isNull())
            m_picture = tivelo::storedImage(m_path);
        if (m_picture.size() == scene.size())
            painter.drawImage(scene.topLeft(), m_picture);
        else
            painter.drawImage(scene, m_picture);
        return;
    }
    // Frees the stored copy while the drawing is used; it is loaded again on return to the
    // picture's own size.
    m_picture = QImage();
    cut(scene, owner);
    const tivelo::Drawing &drawing = *tivelo::findDrawing(m_path);

    QRegion left = (exposed & scene) - covered(owner);
    for (Kept &kept : m_kept) {
        for (Piece &piece : kept.pieces) {
            const QRegion here = left & piece.rect;
            if (here.isEmpty())
                continue;
            // Drawn whole at its first exposure, even if only a corner shows, so that later
            // repaints only copy it.
            if (piece.pixmap.isNull())
                piece.pixmap = QPixmap::fromImage(drawnPiece(drawing, scene, piece.rect, owner.devicePixelRatio()));
            painter.setClipRegion(here);
            painter.drawPixmap(piece.rect.topLeft(), piece.pixmap);
            // What is painted leaves the region, so overlapping pieces are not painted twice and
            // only the rest is drawn afresh below.
            left -= piece.rect;
        }
    }
    if (left.isEmpty())
        return;
    painter.setClipRegion(left);
    tivelo::paintDrawing(painter, drawing, scene);
    painter.setClipping(false);
}
