// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Tells once that a finger on a touchscreen has reached the application, whichever window or
// widget it touched, and however late the touchscreen came: a board's USB cable plugged in, or
// the virtual touchscreen that GNOME's compositor makes at the first touch. It tells at the end
// of that touch, so that the touch itself has been delivered as it was meant.
class FirstTouch : public QObject
{
    Q_OBJECT

public:
    // Watches every event of the application until the first touch has ended.
    explicit FirstTouch(QObject *parent = nullptr);

Q_SIGNALS:
    void touched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
