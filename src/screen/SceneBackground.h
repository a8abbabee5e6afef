// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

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
    // Leaves out, where the picture is drawn, what this widget covers with its own opaque
    // paint: all of it but a frame `frame` pixels wide, which shows what is behind.
    void coveredBy(QWidget *widget, int frame);

    // Paints what `exposed` shows of the background stretched over `scene`, both in the
    // coordinates of `owner`, whose painter this is.
    void paint(QPainter &painter, const QRegion &exposed, const QRect &scene, const QWidget &owner);

private:
    struct Piece {
        QRect rect; // in the owner
        QPixmap pixmap;
    };
    struct Kept {
        QPointer<QWidget> widget;
        QRect rect;  // the widget's, where the pieces were cut for
        QRect scene; // and the scene they were cut from
        std::vector<Piece> pieces;
    };
    struct Cover {
        QPointer<QWidget> widget;
        int frame;
    };

    // Whether the scene shows the picture at a size other than its own.
    bool paintsFromDrawing(const QRect &scene, const QWidget &owner) const;
    QRegion covered(const QWidget &owner) const;
    // Cuts the kept pieces again where the widgets or the scene have moved.
    void cut(const QRect &scene, const QWidget &owner);

    QString m_path;
    // At its own size: as stored, 256 colours, a quarter of the memory of a pixmap, and that in
    // the program's own pages.
    QImage m_picture;
    std::vector<Kept> m_kept;
    std::vector<Cover> m_covers;
};
