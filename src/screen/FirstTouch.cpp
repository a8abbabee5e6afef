// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstTouch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>
#include <QPointerEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Qt tells no one of a device it registers, so the list is looked at this often.
constexpr int POLL_MS = 500;

bool fromTouchscreen(const QEvent *event)
{
    // A touchpad's touches move a pointer; they are no player without a mouse.
    return static_cast<const QPointerEvent *>(event)->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

FirstTouch::FirstTouch(QObject *parent)
    : QObject(parent)
    , m_poll(new QTimer(this))
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(m_poll, &QTimer::timeout, this, &FirstTouch::lookForTouchscreen);
    m_poll->start(POLL_MS);
}

bool FirstTouch::touchscreenListed()
{
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

bool FirstTouch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_touching = m_touching || fromTouchscreen(event);
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (fromTouchscreen(event))
            tell();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FirstTouch::lookForTouchscreen()
{
    // A touch under way is told at its end, so that nothing moves under the finger.
    if (!m_touching && touchscreenListed())
        tell();
}

void FirstTouch::tell()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_poll->stop();
    m_touching = false;
    Q_EMIT touched();
}
