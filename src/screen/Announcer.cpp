// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") && qobject_cast<Announcer *>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Qt keeps one copy of a factory, and forgets them all with its application object.
    QAccessible::installFactory(announcerFactory);
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    line = new QWidget(this);
    line->setGeometry(0, 0, 0, 0);
    line->hide();
}

void Announcer::say(const QString &text)
{
    line->hide();
    line->setAccessibleName(text);
    // Shown on the next pass of the event loop, after any focus change made by the same key:
    // a screen reader cuts short what it is saying when the focus moves.
    QTimer::singleShot(0, line, &QWidget::show);
}
