// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace tivelo {

inline constexpr QSize WINDOW_SIZE{800, 600};

// The screen is laid out from the window's bottom-left corner with y growing upward;
// Qt counts from the top-left with y growing downward. This is the one place that converts.
constexpr QRect windowRect(int x, int y, int width, int height)
{
    return QRect(x, WINDOW_SIZE.height() - y - height, width, height);
}

} // namespace tivelo
