// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace tivelo {

inline constexpr QSize WINDOW_SIZE{800, 600};

// The screen is laid out from the window's bottom-left corner with y growing upward;
// Qt counts from the top-left with y growing downward. This is the one place that converts.
constexpr QRect windowRect(int x, int y, int width, int height)
{
    return QRect(x, WINDOW_SIZE.height() - y - height, width, height);
}

// A rectangle of the screen as laid out above, shown `factor` times as large with the scene's
// corner at `origin`: the one place that scales. Edges are rounded rather than sizes, so that
// rectangles that touch at scale 1 touch at any scale.
inline QRect scaledRect(const QRect &rect, qreal factor, QPoint origin)
{
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    const int right = qRound((rect.x() + rect.width()) * factor);
    const int bottom = qRound((rect.y() + rect.height()) * factor);
    return QRect(origin.x() + left, origin.y() + top, right - left, bottom - top);
}

} // namespace tivelo
