// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;
class QRegion;

// The picture behind a scene, at whatever size the scene is shown. At the picture's own size it
// is its compiled-in copy. At any other it is drawn where the scene is exposed, and kept drawn
// only under the widgets that change as the game is played: an answer repaints from memory what
// is behind them, but a scene filling a large screen is never held at that size.
class SceneBackground
{
public:
    explicit SceneBackground(const QString &path);

    // Keeps the background drawn under this widget, whose repaints show it again.
    void keepUnder(QWidget *widget);

    // Paints what `exposed` shows of the background stretched over `scene`, both in the
    // coordinates of `owner`, whose painter this is.
    void paint(QPainter &painter, const QRegion &exposed, const QRect &scene, const QWidget &owner);

private:
    struct Kept {
        QPointer<QWidget> widget;
        QRect rect;    // where it was drawn for, in the owner
        QRect scene;   // and the scene it was drawn in
        QPixmap pixmap;
    };

    QString m_path;
    QPixmap m_picture;
    std::vector<Kept> m_kept;
};
