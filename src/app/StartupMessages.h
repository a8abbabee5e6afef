// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <thread>
#include <vector>

// Qt decides whether it can open a display, and where it cannot it ends with a fatal message,
// which aborts and dumps core after a screenful of text. While the application object is made,
// this holds what Qt's platform code says: a fatal message then becomes one line on standard
// error, "tivelo: cannot open a display: " with the plugins' own reasons, and exit status 2; so
// does a warning that the connection broke, which Qt follows by ending the process at once.
// Once the object exists, release() hands every held message on to the handler that was there
// before, in order, and puts that handler back. Messages of other categories, and those of
// other threads, are never held. Safe to call from any thread.
class StartupMessages
{
public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    void release();

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        int line;
        QByteArray function;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static void pass(const Message &message);
    // Says why with what is held, the last message among it, and ends the program.
    [[noreturn]] void fail(const QString &last) const;

    std::thread::id m_mainThread;
    // The variables that tell Qt which display to open, as they were.
    QString m_named;
    std::vector<Message> m_held;
};
