// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MarkupLabel.h"

#include "markup.h"

// Keeps the source text and the mark-up switch apart from QLabel's own text, so they can be set in
// either order; a change to either rebuilds the display through render().
MarkupLabel::MarkupLabel(QWidget *parent)
    : QLabel(parent)
{
    render();
}

void MarkupLabel::setMarkup(bool on)
{
    if (on == m_markup)
        return;
    m_markup = on;
    render();
}

void MarkupLabel::setMarkupText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    render();
}

QString MarkupLabel::shownText() const
{
    return m_markup ? tivelo::plainText(tivelo::parseMarkup(m_text)) : m_text;
}

void MarkupLabel::render()
{
    if (m_markup && !m_text.isEmpty()) {
        setTextFormat(Qt::RichText);
        setText(tivelo::markupToHtml(tivelo::parseMarkup(m_text)));
    } else {
        // Set explicitly, since QLabel's default format would guess, and could show text such as
        // "<b>5</b>" as a bold 5.
        setTextFormat(Qt::PlainText);
        setText(m_text);
    }
    // A screen reader reads what is shown, not the tags.
    setAccessibleName(shownText());
}
