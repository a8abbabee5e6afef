// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class QPainter;

namespace tivelo {

// One of the game's pictures as a drawing, which gives it at any size: images/NAME.png is its
// copy at scale 1, made by tools/drawimages.
struct Drawing {
    QString name;
    QSize size; // at scale 1
    bool opaque;
    std::function<void(QPainter &)> draw; // in the coordinates of `size`
};

// Every picture the game shows, in the order of cmake/pictures.cmake.
const std::vector<Drawing> &drawings();
// The drawing of a picture by its name or its path, such as "images/red.png"; or none.
const Drawing *findDrawing(QStringView path);

// Paints the drawing stretched over `target`, in the painter's coordinates.
void paintDrawing(QPainter &painter, const Drawing &drawing, const QRectF &target);
// The drawing stretched over an image of the given size, transparent where it draws nothing.
QImage drawnImage(const Drawing &drawing, QSize pixels);

} // namespace tivelo
