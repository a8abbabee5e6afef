// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QFontMetrics;
class QWidget;

namespace tivelo {

// The room a widget's style leaves for its text: a button less what its style adds around the
// contents, inside an entry's frame and text margins, a label's contents.
QSize textRoom(const QWidget *widget);

// The font, sized in pixels, at its own size where every text fits the room (its width, and the
// ink of its letters above and below the line), else at the largest size below it where they do:
// a substituted face, or a language's own, may be wider or taller than the one the screen is
// drawn for.
QFont fittingFont(QFont font, const QStringList &texts, QSize room);

// A number written as wide as any from low to high: the sign if they have one, then as many of
// the font's widest digit as the longest of them has.
int widestNumber(const QFontMetrics &metrics, int low, int high);

} // namespace tivelo
