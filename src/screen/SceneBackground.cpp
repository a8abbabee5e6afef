// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneBackground.h"

#include "drawings.h"
#include "pictures.h"

#include <QPainter>
#include <QRegion>

SceneBackground::SceneBackground(const QString &path)
    : m_path(path)
{
}

void SceneBackground::keepUnder(QWidget *widget)
{
    m_kept.push_back({widget, {}, {}, {}});
}

void SceneBackground::paint(QPainter &painter, const QRegion &exposed, const QRect &scene, const QWidget &owner)
{
    const tivelo::Drawing *drawing = tivelo::findDrawing(m_path);
    const qreal ratio = owner.devicePixelRatio();
    // At its own size, the picture as it was drawn and saved, pixel for pixel.
    if (!drawing || (ratio == 1.0 && scene.size() == drawing->size)) {
        // Decoded when first drawn, so that a start at another size never decodes it.
        if (m_picture.isNull())
            m_picture = tivelo::loadPicture(m_path);
        painter.drawPixmap(scene, m_picture);
        return;
    }
    m_picture = QPixmap();

    QRegion left = exposed & scene;
    for (Kept &kept : m_kept) {
        if (!kept.widget)
            continue;
        const QRect rect = QRect(kept.widget->mapTo(&owner, QPoint()), kept.widget->size()) & scene;
        if (rect != kept.rect || scene != kept.scene) {
            kept.rect = rect;
            kept.scene = scene;
            kept.pixmap = QPixmap();
        }
        const QRegion here = left & rect;
        if (here.isEmpty())
            continue;
        if (kept.pixmap.isNull()) {
            kept.pixmap = QPixmap(rect.size() * ratio);
            kept.pixmap.setDevicePixelRatio(ratio);
            QPainter piece(&kept.pixmap);
            tivelo::paintDrawing(piece, *drawing, scene.translated(-rect.topLeft()));
        }
        painter.setClipRegion(here);
        painter.drawPixmap(rect.topLeft(), kept.pixmap);
        left -= rect;
    }
    if (left.isEmpty())
        return;
    painter.setClipRegion(left);
    tivelo::paintDrawing(painter, *drawing, scene);
    painter.setClipping(false);
}
