// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethod>
#include <QLineEdit>
#include <QTimer>

PlatformKeyboard::PlatformKeyboard(QLineEdit *entry)
    : QObject(entry)
    , m_entry(entry)
{
    entry->window()->installEventFilter(this);
}

void PlatformKeyboard::ask()
{
    // Where there is no platform keyboard, this does nothing. Qt 6.4's Wayland input method
    // dereferences the seat without looking: where a compositor offers none, there is no device.
    if (m_wanted && m_entry->hasFocus() && !QInputDevice::devices().isEmpty())
        QGuiApplication::inputMethod()->show();
}

void PlatformKeyboard::giveWayToPad()
{
    if (!m_wanted)
        return;
    m_wanted = false;
    // Not asked for by the entry or by a tap in it either. A tap has Qt Virtual Keyboard build
    // its keyboard, and on Qt 6.11 the window closed by Ctrl+Q while that is under way left the
    // game running with no window. Typed keys reach the entry all the same.
    m_entry->setAttribute(Qt::WA_InputMethodEnabled, false);
    qApp->setAutoSipEnabled(false);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &PlatformKeyboard::keepClosed);
    keepClosed();
}

// The pad is the keyboard while it shows; the platform's would cover the scene.
void PlatformKeyboard::keepClosed()
{
    if (QGuiApplication::inputMethod()->isVisible())
        QGuiApplication::inputMethod()->hide();
}

bool PlatformKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    // An input method shows its keyboard only for the active window's focused entry, which at
    // start the desktop makes this one a moment after the first answer is asked for. The entry
    // gets the focus after this event.
    if (event->type() == QEvent::ActivationChange && static_cast<QWidget *>(watched)->isActiveWindow())
        QTimer::singleShot(0, this, &PlatformKeyboard::ask);
    return QObject::eventFilter(watched, event);
}
