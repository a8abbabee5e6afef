// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <utility>

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tellTimer.setSingleShot(true);
    connect(&m_tellTimer, &QTimer::timeout, this, &Announcer::tell);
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
// screen reader cuts short what it is saying when the focus moves. What is said in one pass is
// told as one text, in the order said: a key's new highlight, then what the key brought. Orca 48
// drops an announcement that comes within 0.1 s of the last from the same program, so a text
// waits until the last is that far behind; one said in a later pass meanwhile takes its place,
// as a highlight stepped on faster than that is already behind the child.
void Announcer::say(const QString &text)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (m_pending.isEmpty())
        m_line->hide();
#endif
    if (!m_samePass) {
        m_pending.clear();
        m_samePass = true;
        QTimer::singleShot(0, this, [this] { m_samePass = false; });
    }
    m_pending << text;
    if (m_tellTimer.isActive())
        return;
    const qint64 since = m_lastTold.isValid() ? m_lastTold.elapsed() : SPACING_MS;
    m_tellTimer.start(int(std::max<qint64>(0, SPACING_MS - since)));
}

bool Announcer::isSaying() const
{
    return m_tellTimer.isActive();
}

void Announcer::tell()
{
    const QString text = std::exchange(m_pending, {}).join(QStringLiteral(". "));
    m_lastTold.start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    m_text->setText(text);
    m_line->show();
#endif
    Q_EMIT said(text);
}
