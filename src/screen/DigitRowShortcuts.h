// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

// Alt with the n-th key of the digit row clicks the n-th button, the key told by where it lies
// rather than by what it types: on AZERTY the digit row types "&", "é", "\"" and the buttons'
// own Alt+digit shortcuts never match. Where the row types digits, those shortcuts take the key
// before it gets here.
class DigitRowShortcuts : public QObject
{
    Q_OBJECT

public:
    // Watches the keys typed into the window of the first button.
    explicit DigitRowShortcuts(const QList<QAbstractButton *> &buttons, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
};
