// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <mutex>
#include <string>
#include <string_view>

class QSocketNotifier;

// The writer that carries the diagnostic lines to a descriptor (standard output) without ever
// blocking the main loop: the game's sink. Each line goes out as it is written, as far as the
// descriptor takes it at once; a reader that lags, a stopped terminal or a full socket keeps the rest
// here, in order, and the main loop sends it as soon as there is room. A reader that goes away
// costs nothing: what waits is dropped and later lines are discarded. Safe to call from any
// thread, so that a thread Qt ends the process on can still give the lines their time.
class OutputQueue : public QObject
{
    Q_OBJECT

public:
    explicit OutputQueue(int fd, QObject *parent = nullptr);
    // Calls finish().
    ~OutputQueue() override;
    OutputQueue(const OutputQueue &) = delete;
    OutputQueue &operator=(const OutputQueue &) = delete;

    // Writes the line and a newline.
    void writeLine(std::string_view line);

    // Bytes written but not yet taken by the descriptor.
    std::size_t pending() const;

    // Gives a lagging reader a last second to take what waits, then drops it; lines written
    // after it are discarded.
    void finish();

private:
    enum class Kind { Plain, NonBlocking, Socket };
    enum class Result { Done, Wait, Gone };

    void writePending();
    // The following expect the lock held.
    void writeHeld();
    // Writes what waits as far as the descriptor takes it without blocking.
    Result writeAvailable();
    std::size_t waiting() const { return m_queue.size() - m_sent; }
    void drop();

    int m_fd;
    // The game's own open file description where it has one, else m_fd.
    int m_target;
    Kind m_kind = Kind::Plain;
    bool m_gone = false;
    std::string m_queue;
    std::size_t m_sent = 0;
    QSocketNotifier *m_notifier = nullptr;
    mutable std::mutex m_lock;
};
