// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputQueue.h"

#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

namespace {

// How long the last lines may hold up the program's exit while a reader lags.
constexpr std::chrono::milliseconds EXIT_GRACE{1000};

} // namespace

// Why not O_NONBLOCK: the flag belongs to the open file description, which the descriptor
// shares with the shell, a terminal or the processes at the other end, and it would stay set
// after the game exits. Instead a socket is written with MSG_DONTWAIT, which holds for one
// call, and a pipe only after poll() says it has room, and then at most PIPE_BUF bytes: Linux
// reports a pipe writable while it has a free page, and a write that small always fits in one.
OutputQueue::OutputQueue(int fd, QObject *parent)
    : QObject(parent), fd(fd)
{
    struct stat info{};
    const bool known = fstat(fd, &info) == 0;
    kind = known && S_ISFIFO(info.st_mode) ? Kind::Pipe
         : known && S_ISSOCK(info.st_mode) ? Kind::Socket
                                           : Kind::Direct;
    // A terminal is written directly, but someone else may have made it non-blocking: what it
    // refuses waits too. Only a regular file always takes everything.
    if (!(known && S_ISREG(info.st_mode))) {
        notifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        notifier->setEnabled(false);
        connect(notifier, &QSocketNotifier::activated, this, &OutputQueue::writePending);
    }
}

OutputQueue::~OutputQueue()
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + EXIT_GRACE;
    while (!gone && pending() > 0 && writeAvailable() == Result::Wait) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd watch{fd, POLLOUT, 0};
        poll(&watch, 1, static_cast<int>(left.count()));
    }
}

OutputQueue::int_type OutputQueue::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()) && !gone)
        queue.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize OutputQueue::xsputn(const char *s, std::streamsize n)
{
    if (!gone)
        queue.append(s, static_cast<std::size_t>(n));
    return n;
}

int OutputQueue::sync()
{
    writePending();
    return 0;
}

void OutputQueue::writePending()
{
    const Result result = gone ? Result::Gone : writeAvailable();
    if (result == Result::Gone)
        drop();
    if (notifier)
        notifier->setEnabled(result == Result::Wait);
}

OutputQueue::Result OutputQueue::writeAvailable()
{
    while (pending() > 0) {
        const char *data = queue.data() + sent;
        const std::size_t size = pending();
        ssize_t written = 0;
        switch (kind) {
        case Kind::Direct:
            written = write(fd, data, size);
            break;
        case Kind::Socket:
            written = send(fd, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            break;
        case Kind::Pipe: {
            pollfd watch{fd, POLLOUT, 0};
            if (poll(&watch, 1, 0) < 0) {
                if (errno == EINTR)
                    continue;
                return Result::Gone;
            }
            // A pipe whose reader has gone reports POLLERR; the write below then fails with EPIPE.
            if ((watch.revents & (POLLOUT | POLLERR | POLLHUP)) == 0)
                return wait();
            written = write(fd, data, std::min<std::size_t>(size, PIPE_BUF));
            break;
        }
        }
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return wait();
            return Result::Gone;
        }
        sent += static_cast<std::size_t>(written);
    }
    queue.clear();
    sent = 0;
    return Result::Done;
}

OutputQueue::Result OutputQueue::wait()
{
    // What was sent goes, so that a long stall holds only what the reader has not had.
    queue.erase(0, sent);
    sent = 0;
    return Result::Wait;
}

void OutputQueue::drop()
{
    gone = true;
    queue.clear();
    queue.shrink_to_fit();
    sent = 0;
}
