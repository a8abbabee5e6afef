// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Has the screen reader speak a short text. Orca presents a widget with the notification
// role when it is shown, though it ignores a label whose text changes, so the text is the name
// of such a widget, shown afresh each time. Inside one with the status bar role it is read
// without the word "notification". Neither takes any room on the screen.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void say(const QString &text);

private:
    QWidget *line = nullptr;
};
