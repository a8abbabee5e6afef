// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLineEdit;

// The platform's on-screen keyboard (Qt Virtual Keyboard, a desktop's own) for the answer
// entry: asked for whenever the entry takes an answer, until the number pad takes its place,
// from then on never asked for and closed if it opens.
class PlatformKeyboard : public QObject
{
    Q_OBJECT

public:
    // Watches the entry's window for the activation that an input method waits for.
    explicit PlatformKeyboard(QLineEdit *entry);

    // Asks for the keyboard where the entry has the focus.
    void ask();
    // The pad shows: the keyboard is not wanted any more.
    void giveWayToPad();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void keepClosed();

private:
    QLineEdit *m_entry;
    bool m_wanted = true;
};
