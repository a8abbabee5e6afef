// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitRowShortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

// The key codes of X11 and of Wayland's xkb keymaps (evdev's plus 8) for the digit row's
// "1", "2", "3"..., the same on every layout.
constexpr quint32 DIGIT_ROW_ONE = 10;

} // namespace

DigitRowShortcuts::DigitRowShortcuts(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent)
    , m_buttons(buttons)
{
    // Keys go to whichever widget has the focus, the entry most of the time, which would take
    // Alt+"&" as text: only an application-wide filter sees them first.
    qApp->installEventFilter(this);
}

bool DigitRowShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || m_buttons.isEmpty())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::AltModifier)
        return false;
    const qint64 index = qint64(key->nativeScanCode()) - DIGIT_ROW_ONE;
    if (index < 0 || index >= m_buttons.size())
        return false;
    if (static_cast<QWidget *>(watched)->window() != m_buttons.front()->window())
        return false;
    // As a shortcut does it: the button shows itself pressed, and the focus stays where it is.
    m_buttons[index]->animateClick();
    return true;
}
