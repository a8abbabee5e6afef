// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstTouch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>
#include <QPointerEvent>

FirstTouch::FirstTouch(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstTouch::eventFilter(QObject *watched, QEvent *event)
{
    // A touchpad's touches are pointer moves, not a player without a mouse.
    if ((event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) &&
        static_cast<QPointerEvent *>(event)->device()->type() == QInputDevice::DeviceType::TouchScreen) {
        QCoreApplication::instance()->removeEventFilter(this);
        Q_EMIT touched();
    }
    return QObject::eventFilter(watched, event);
}
