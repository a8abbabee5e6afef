// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class OutputQueue;

// Where the display connection breaks (the X server or the compositor went away), Qt says so in
// a warning and ends the process at once: the X11 plugin by exit(), the Wayland one by _exit()
// from its event thread, which no exit handler outlives. While this lives, that warning is
// passed on, then the lines that wait in the queue get their last second, as at a signal;
// exit() by any other path does the same. One object at a time.
class DisplayLoss
{
public:
    explicit DisplayLoss(OutputQueue &queue);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss &) = delete;
    DisplayLoss &operator=(const DisplayLoss &) = delete;

    // Whether a message of Qt's says that the display connection broke: the words of its
    // X11 and Wayland plugins, the same from Qt 6.4 to 6.11.
    static bool says(const QString &text);

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static void atExit();

    QtMessageHandler m_previous;
};
