// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneScale.h"

#include "scene.h"

#include <QFont>
#include <QFontInfo>
#include <QLayout>

#include <algorithm>

SceneScale::SceneScale(QWidget *scene)
    : QObject(scene)
    , m_scene(scene)
    , m_sceneSize(tivelo::SCENE_SIZE)
{
}

QRect SceneScale::sceneRect(const QWidget *widget) const
{
    if (widget == m_scene)
        return QRect(QPoint(), m_sceneSize);
    return QRect(widget->mapTo(m_scene, QPoint(0, 0)), widget->size());
}

void SceneScale::capture(QWidget *root)
{
    // Parents before children (findChildren goes depth first), so that a child is placed in
    // its parent's new geometry.
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget == m_scene) {
            m_sceneFont = widget->font();
            m_scenePixels = QFontInfo(m_sceneFont).pixelSize();
            continue;
        }
        const QWidget *parent = widget->parentWidget();
        // Taken again where it moves in the scene (the pad, below or beside it): its text size
        // at scale 1 stays as first taken, since what it shows now is scaled.
        const auto known = std::find_if(m_parts.begin(), m_parts.end(),
                                        [widget](const Part &part) { return part.widget == widget; });
        if (known != m_parts.end()) {
            known->rect = sceneRect(widget);
            known->parentRect = sceneRect(parent);
            continue;
        }
        const QFont font = widget->font();
        const bool ownFont = widget->testAttribute(Qt::WA_SetFont) && font.pixelSize() > 0;
        m_parts.push_back({widget, sceneRect(widget), sceneRect(parent), !parent->layout(),
                           ownFont ? font.pixelSize() : 0});
    }
}

void SceneScale::setSceneSize(QSize size)
{
    m_sceneSize = size;
}

QRect SceneScale::map(const QRect &rect) const
{
    return tivelo::scaledRect(rect, m_factor, m_origin);
}

void SceneScale::fit(QSize shown)
{
    m_factor = tivelo::fitFactor(m_sceneSize, shown);
    const QRect scene = tivelo::scaledRect(QRect(QPoint(), m_sceneSize), m_factor, QPoint());
    m_origin = QPoint((shown.width() - scene.width()) / 2, (shown.height() - scene.height()) / 2);
    // The inherited text (a tile's number) is given in points; at scale 1 it stays as it was set.
    if (m_scenePixels > 0) {
        QFont font = m_sceneFont;
        if (m_factor != 1.0)
            font.setPixelSize(std::max(1, qRound(m_scenePixels * m_factor)));
        if (m_scene->font() != font)
            m_scene->setFont(font);
    }
    for (const Part &part : m_parts)
        apply(part);
}

void SceneScale::apply(const Part &part) const
{
    QWidget *widget = part.widget;
    if (!widget)
        return;
    if (part.placed) {
        const QRect parent = part.widget->parentWidget() == m_scene ? QRect(QPoint(), m_scene->size())
                                                                    : map(part.parentRect);
        const QRect shown = map(part.rect).translated(-parent.topLeft());
        if (widget->geometry() != shown)
            widget->setGeometry(shown);
    }
    if (part.fontPixels > 0) {
        const int pixels = std::max(1, qRound(part.fontPixels * m_factor));
        if (widget->font().pixelSize() != pixels) {
            QFont font = widget->font();
            font.setPixelSize(pixels);
            widget->setFont(font);
        }
    }
}
