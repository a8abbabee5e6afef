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
// takes it at once; a reader that lags, a stopped terminal or a full socket keeps the rest
// here, in order, and the main loop sends it as soon as there is room. A reader that goes away
// costs nothing: what waits is dropped and later lines are discarded.
class OutputQueue : public QObject, public std::streambuf
{
    Q_OBJECT

public:
    explicit OutputQueue(int fd, QObject *parent = nullptr);
    // Calls finish().
    ~OutputQueue() override;
    OutputQueue(const OutputQueue &) = delete;
    OutputQueue &operator=(const OutputQueue &) = delete;

    // Bytes written but not yet taken by the descriptor.
    std::size_t pending() const { return queue.size() - sent; }

    // Gives a lagging reader a last second to take what waits, then drops it; lines written
    // after it are discarded.
    void finish();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *s, std::streamsize n) override;
    int sync() override;

private:
    enum class Kind { Plain, NonBlocking, Socket };
    enum class Result { Done, Wait, Gone };

    void writePending();
    // Writes what waits as far as the descriptor takes it without blocking.
    Result writeAvailable();
    void drop();

    int fd;
    // The game's own open file description where it has one, else fd.
    int target;
    Kind kind = Kind::Plain;
    bool gone = false;
    std::string queue;
    std::size_t sent = 0;
    QSocketNotifier *notifier = nullptr;
};
