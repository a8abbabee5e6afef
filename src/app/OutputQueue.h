// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <streambuf>
#include <string>

class QSocketNotifier;

// The stream buffer that carries the diagnostic lines to a descriptor (standard output) without
// ever blocking the main loop. What is written goes out at each flush, as far as the descriptor
// takes it at once; a pipe or socket whose reader lags keeps the rest here, in order, and the
// main loop sends it as soon as the reader makes room. A reader that goes away costs nothing:
// what waits is dropped and later lines are discarded. A terminal or a file is written
// directly, as a plain stream would.
class OutputQueue : public QObject, public std::streambuf
{
    Q_OBJECT

public:
    explicit OutputQueue(int fd, QObject *parent = nullptr);
    // Gives a lagging reader a last short while to take what waits, then drops it.
    ~OutputQueue() override;
    OutputQueue(const OutputQueue &) = delete;
    OutputQueue &operator=(const OutputQueue &) = delete;

    // Bytes written but not yet taken by the descriptor.
    std::size_t pending() const { return queue.size() - sent; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *s, std::streamsize n) override;
    int sync() override;

private:
    enum class Kind { Direct, Pipe, Socket };
    enum class Result { Done, Wait, Gone };

    void writePending();
    // Writes what waits as far as the descriptor takes it without blocking.
    Result writeAvailable();
    Result wait();
    void drop();

    int fd;
    Kind kind;
    bool gone = false;
    std::string queue;
    std::size_t sent = 0;
    QSocketNotifier *notifier = nullptr;
};
