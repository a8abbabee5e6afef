// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QtGlobal>

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_line = new QWidget(this);
    m_line->setGeometry(0, 0, 0, 0);
    m_line->hide();
    m_text = new QLabel(m_line);
    m_text->setGeometry(0, 0, 0, 0);
#endif
}

QAccessibleInterface *Announcer::accessibleFactory(const QString &className, QObject *object)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") && qobject_cast<Announcer *>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
#else
    Q_UNUSED(className)
    Q_UNUSED(object)
#endif
    return nullptr;
}

// Spoken on the next pass of the event loop, after any focus change made by the same key: a
// screen reader cuts short what it is saying when the focus moves.
void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTimer::singleShot(0, this, [this, text] {
        QAccessibleAnnouncementEvent event(window(), text);
        QAccessible::updateAccessibility(&event);
        Q_EMIT said(text);
    });
#else
    // A later text in the same pass takes the place of this one: the widget is shown once.
    m_line->hide();
    m_text->setText(text);
    QTimer::singleShot(0, this, [this] {
        if (m_line->isVisible())
            return;
        m_line->show();
        Q_EMIT said(m_text->text());
    });
#endif
}
