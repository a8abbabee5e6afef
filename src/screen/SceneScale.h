// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// Shows a scene laid out for scale 1 at any size: every widget's geometry and text size
// multiplied by one factor, the largest at which the scene fits, and the scene centred. The
// screen places its widgets once, in the coordinates of sceneRect; this scales them all,
// through scaledRect, so that none of them knows the factor.
class SceneScale : public QObject
{
    Q_OBJECT

public:
    explicit SceneScale(QWidget *scene);

    // Takes a widget and everything in it, as placed now, as part of the scene at scale 1:
    // the geometry of those no layout places, and each text size set in pixels. A widget
    // taken before is moved to where it is placed now.
    void capture(QWidget *root);

    // The size the scene is laid out for, at scale 1.
    QSize sceneSize() const { return m_sceneSize; }
    void setSceneSize(QSize size);

    // Scales the scene to the largest size that fits `shown`, centred in it.
    void fit(QSize shown);

    // A rectangle of the scene at scale 1, as shown.
    QRect map(const QRect &rect) const;
    // The factor the scene is shown at.
    qreal factor() const { return m_factor; }

private:
    struct Part {
        QPointer<QWidget> widget;
        QRect rect;       // in the scene, at scale 1
        QRect parentRect; // the parent's, the same way
        bool placed;      // its geometry is ours, not a layout's
        int fontPixels;   // 0 where its text size is inherited
    };

    void apply(const Part &part) const;
    QRect sceneRect(const QWidget *widget) const;

    QWidget *m_scene;
    // The text size the scene's widgets inherit, as set, and in pixels at scale 1.
    QFont m_sceneFont;
    int m_scenePixels = 0;
    QSize m_sceneSize;
    qreal m_factor = 1.0;
    QPoint m_origin;
    std::vector<Part> m_parts;
};
