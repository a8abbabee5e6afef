// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that can show "[color=RRGGBB]...[/color]" mark-up, which Qt's own labels do not know.
// Text is only ever shown as text: with mark-up on, the colour tags are read and nothing else.
class MarkupLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MarkupLabel(QWidget *parent = nullptr);

    void setMarkup(bool on);
    bool markup() const { return m_markup; }

    void setMarkupText(const QString &text);
    QString markupText() const { return m_text; }

    // What the player sees: the text without tags when mark-up is on.
    QString shownText() const;

private:
    void render();

    QString m_text;
    bool m_markup = false;
};
