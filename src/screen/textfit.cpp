// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textfit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// QLineEdit keeps this much space, in pixels, between its contents and its text (horizontally,
// vertically); it is not in the style.
constexpr int LINE_EDIT_MARGIN_X = 2;
constexpr int LINE_EDIT_MARGIN_Y = 1;

// The width a text takes: its advance, or its ink where a glyph reaches beyond it.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

bool fits(const QFont &font, const QStringList &texts, QSize room)
{
    const QFontMetrics metrics(font);
    if (metrics.height() > room.height())
        return false;
    // The line centred in the room, as labels and buttons centre it. Stacked letters, as in
    // Malayalam, and tall characters may reach above or below the line, and an accent before
    // a capital, as in Greek, before the line's start.
    const QFontMetricsF exact(font);
    const qreal baseline = (room.height() - exact.height()) / 2 + exact.ascent();
    return std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
        if (textWidth(metrics, text) > room.width())
            return false;
        const QRectF ink = exact.tightBoundingRect(text);
        const qreal start = (room.width() - exact.horizontalAdvance(text)) / 2;
        return start + ink.left() >= 0 && start + ink.right() <= room.width() && baseline + ink.top() >= 0 &&
               baseline + ink.bottom() <= room.height();
    });
}

} // namespace

QSize tivelo::textRoom(const QWidget *widget)
{
    const QStyle *style = widget->style();
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        // What the style adds around a button's contents, taken off the button: the largest
        // contents for which the style would make a button of this size.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        const QSize size = button->size();
        return size - (style->sizeFromContents(QStyle::CT_PushButton, &option, size, button) - size);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.rect = edit->rect();
        frame.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
                                   .marginsRemoved(edit->textMargins())
                                   .adjusted(LINE_EDIT_MARGIN_X, LINE_EDIT_MARGIN_Y, -LINE_EDIT_MARGIN_X,
                                             -LINE_EDIT_MARGIN_Y);
        return contents.size();
    }
    return widget->contentsRect().size();
}

QFont tivelo::fittingFont(QFont font, const QStringList &texts, QSize room)
{
    int size = font.pixelSize();
    while (size > 1 && !fits(font, texts, room)) {
        // Straight to the size the widest text scales down to, then a pixel at a time, since
        // hinting does not scale text exactly.
        const QFontMetrics metrics(font);
        int widest = 1;
        for (const QString &text : texts)
            widest = std::max(widest, textWidth(metrics, text));
        const double scale = std::min(double(room.width()) / widest, double(room.height()) / metrics.height());
        size = std::clamp(int(size * scale), 1, size - 1);
        font.setPixelSize(size);
    }
    return font;
}

int tivelo::widestNumber(const QFontMetrics &metrics, int low, int high)
{
    std::array<int, 10> advance{};
    for (int digit = 0; digit <= 9; ++digit)
        advance[std::size_t(digit)] = metrics.horizontalAdvance(QString::number(digit));
    const auto widestDigit = [&advance](int from) {
        return int(std::max_element(advance.begin() + from, advance.end()) - advance.begin());
    };
    const int lead = widestDigit(1);
    const int any = widestDigit(0);
    // No number starts with 0 but 0 itself.
    const auto asLongAs = [&](int n) {
        const auto length = QString::number(std::abs(n)).size();
        if (length == 1)
            return any;
        int widest = lead;
        for (auto i = length - 1; i > 0; --i)
            widest = widest * 10 + any;
        return widest;
    };
    const int positive = asLongAs(std::max(high, 0));
    if (low >= 0)
        return positive;
    const int negative = -asLongAs(low);
    return metrics.horizontalAdvance(QString::number(negative)) > metrics.horizontalAdvance(QString::number(positive))
               ? negative
               : positive;
}
