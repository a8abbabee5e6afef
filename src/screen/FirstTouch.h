// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTimer;

// Tells once that touch has come after the start: a finger on a touchscreen has reached the
// application, whichever window or widget it touched, or a touchscreen has appeared that Qt did
// not list before (a board's USB cable plugged in; GNOME's compositor makes its virtual
// touchscreen at the session's first touch, and that touch reaches no window). A touch is told at
// its end, once it has been delivered as it was meant.
class FirstTouch : public QObject
{
    Q_OBJECT

public:
    // Watches every event of the application, and the devices Qt lists, until touch has come.
    explicit FirstTouch(QObject *parent = nullptr);

    // Whether Qt lists a touchscreen now.
    static bool touchscreenListed();

Q_SIGNALS:
    void touched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void lookForTouchscreen();

private:
    void tell();

    QTimer *m_poll = nullptr;
    bool m_touching = false;
};
