// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markup.h"

#include <QStringView>

#include <algorithm>

namespace tivelo {

namespace {

const QString OPEN = QStringLiteral("[color=");
const QString CLOSE = QStringLiteral("[/color]");
constexpr int HEX_DIGITS = 6;

// Only ASCII digits and letters count, since QChar's own digit test would also let through the
// digits of other scripts.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// The colour of an opening tag at position pos, or an invalid colour if there is none.
QColor openingTag(const QString &markup, qsizetype pos)
{
    if (!QStringView(markup).mid(pos).startsWith(OPEN))
        return {};
    const qsizetype digits = pos + OPEN.size();
    // The closing bracket must exist right after the six digits, so a tag cut off by the end of
    // the text is refused before anything is read past it.
    if (markup.size() <= digits + HEX_DIGITS || markup.at(digits + HEX_DIGITS) != u']')
        return {};
    const QStringView hex = QStringView(markup).mid(digits, HEX_DIGITS);
    if (!std::all_of(hex.begin(), hex.end(), isHexDigit))
        return {};
    // The colour is opaque and valid even for 000000, so black is not mistaken for the invalid
    // colour that means no tag.
    return QColor::fromRgb(hex.toUInt(nullptr, 16));
}

} // namespace

// One pass gathers text in a run and keeps the open colours as a stack, the innermost last.
// "[color=ff0000]a[color=00ff00]b[/color]c[/color]" gives a red "a", a green "b" and a red "c". A
// colour never closed lasts to the end.
QList<MarkupSpan> parseMarkup(const QString &markup)
{
    QList<MarkupSpan> spans;
    QList<QColor> colors;
    QString run;
    // Called before the stack changes, because the run takes the colour on top at that moment. An
    // empty run adds no span.
    const auto flush = [&] {
        if (!run.isEmpty())
            spans.append({run, colors.isEmpty() ? QColor() : colors.last()});
        run.clear();
    };

    qsizetype pos = 0;
    while (pos < markup.size()) {
        if (markup.at(pos) == u'[') {
            if (const QColor color = openingTag(markup, pos); color.isValid()) {
                flush();
                colors.append(color);
                pos += OPEN.size() + HEX_DIGITS + 1;
                continue;
            }
            if (!colors.isEmpty() && QStringView(markup).mid(pos).startsWith(CLOSE)) {
                flush();
                colors.removeLast();
                pos += CLOSE.size();
                continue;
            }
        }
        // A "[" that begins no tag is copied alone and the scan resumes just after it, so
        // "[[color=ff0000]" still opens red.
        run.append(markup.at(pos));
        ++pos;
    }
    flush();
    return spans;
}

QString markupToHtml(const QList<MarkupSpan> &spans)
{
    // white-space:pre keeps spaces as typed, as plain text would show them.
    QString html = QStringLiteral("<span style=\"white-space:pre\">");
    for (const MarkupSpan &span : spans) {
        // Both values go to one arg() call, so a "%1" within the text is not taken for a
        // placeholder.
        if (span.color.isValid())
            html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(span.color.name(), span.text.toHtmlEscaped());
        else
            html += span.text.toHtmlEscaped();
    }
    return html + QStringLiteral("</span>");
}

QString plainText(const QList<MarkupSpan> &spans)
{
    QString text;
    for (const MarkupSpan &span : spans)
        text += span.text;
    return text;
}

} // namespace tivelo
