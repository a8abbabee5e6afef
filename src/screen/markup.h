// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace tivelo {

struct MarkupSpan {
    QString text;
    QColor color; // invalid: the label's own text colour

    friend bool operator==(const MarkupSpan &a, const MarkupSpan &b) { return a.text == b.text && a.color == b.color; }
};

// Splits "[color=RRGGBB]...[/color]" mark-up into coloured runs. Colours nest; anything
// that is not a well-formed colour tag, including a stray "[/color]", is ordinary text.
QList<MarkupSpan> parseMarkup(const QString &markup);

// The runs as Qt rich text, with every run's text escaped so that nothing in it is read as HTML.
QString markupToHtml(const QList<MarkupSpan> &spans);

// The runs' text without the tags.
QString plainText(const QList<MarkupSpan> &spans);

} // namespace tivelo
