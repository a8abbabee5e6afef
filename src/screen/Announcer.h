// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAccessibleInterface;
class QLabel;
class QObject;
class QString;

// Has the screen reader speak a short text. From Qt 6.8 on that is an announcement, made in the
// window's name. Older Qt has no such event: there the text is a label in a hidden widget with
// the notification role, shown afresh each time, which Orca presents when it is shown (it
// ignores a label whose text changes): it speaks the label and shows it on a braille display, as
// it does a desktop notification's. Inside a widget with the status bar role it is read without
// the word "notification". Neither takes any room on the screen.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void say(const QString &text);
    // A text is waiting to be told.
    bool isSaying() const;

    // The accessibility factory for the hidden widgets, installed with the application.
    static QAccessibleInterface *accessibleFactory(const QString &className, QObject *object);

Q_SIGNALS:
    // The text has gone to the screen reader.
    void said(const QString &text);

private:
    void tell();

    // Apart by more than Orca 48's 0.1 s, so that it drops neither of two texts.
    static constexpr qint64 SPACING_MS = 150;
    QStringList m_pending;
    bool m_samePass = false;
    QTimer m_tellTimer;
    QElapsedTimer m_lastTold;
    QWidget *m_line = nullptr;
    QLabel *m_text = nullptr;
};
