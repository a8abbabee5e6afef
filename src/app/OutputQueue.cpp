// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputQueue.h"

#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

// How long the last lines may hold up the program's exit while a reader lags.
constexpr std::chrono::milliseconds EXIT_GRACE{1000};

} // namespace

// O_NONBLOCK belongs to the open file description, which standard output shares with the
// shell, a terminal or the processes at the other end, and it would stay set after the game
// exits. So a pipe or a terminal is opened once more through /proc, which gives the game a
// description of its own to make non-blocking; a stopped terminal then refuses a write instead
// of holding it. A socket cannot be opened so, and is written with MSG_DONTWAIT, which holds for
// one call. A file always takes everything, and is written plainly.
OutputQueue::OutputQueue(int fd, QObject *parent)
    : QObject(parent), fd(fd), target(fd)
{
    struct stat info{};
    if (fstat(fd, &info) != 0)
        return;
    if (S_ISSOCK(info.st_mode)) {
        kind = Kind::Socket;
    } else if (S_ISFIFO(info.st_mode) || isatty(fd)) {
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        const int own = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // Without /proc, or where the terminal belongs to another user, the lines are written
        // plainly, as a plain stream would.
        if (own < 0)
            return;
        target = own;
        kind = Kind::NonBlocking;
    } else {
        return;
    }
    notifier = new QSocketNotifier(target, QSocketNotifier::Write, this);
    notifier->setEnabled(false);
    connect(notifier, &QSocketNotifier::activated, this, &OutputQueue::writePending);
}

OutputQueue::~OutputQueue()
{
    finish();
    if (target != fd)
        close(target);
}

void OutputQueue::writeLine(std::string_view line)
{
    const std::lock_guard<std::mutex> held(lock);
    if (gone)
        return;
    queue.append(line);
    queue.push_back('\n');
    writeHeld();
}

std::size_t OutputQueue::pending() const
{
    const std::lock_guard<std::mutex> held(lock);
    return waiting();
}

void OutputQueue::finish()
{
    using Clock = std::chrono::steady_clock;
    const std::lock_guard<std::mutex> held(lock);
    const auto deadline = Clock::now() + EXIT_GRACE;
    while (!gone && waiting() > 0 && writeAvailable() == Result::Wait) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd watch{target, POLLOUT, 0};
        poll(&watch, 1, static_cast<int>(left.count()));
    }
    drop();
    // A notifier is touched only from its own thread; another one finishes just before Qt
    // ends the process.
    if (notifier && QThread::currentThread() == thread())
        notifier->setEnabled(false);
}

void OutputQueue::writePending()
{
    const std::lock_guard<std::mutex> held(lock);
    writeHeld();
}

void OutputQueue::writeHeld()
{
    const Result result = gone ? Result::Gone : writeAvailable();
    if (result == Result::Gone)
        drop();
    if (notifier)
        notifier->setEnabled(result == Result::Wait);
}

OutputQueue::Result OutputQueue::writeAvailable()
{
    while (waiting() > 0) {
        const char *data = queue.data() + sent;
        const ssize_t written = kind == Kind::Socket ? send(target, data, waiting(), MSG_DONTWAIT | MSG_NOSIGNAL)
                                                     : ::write(target, data, waiting());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return Result::Gone;
            // What was sent goes, so that a long stall holds only what the reader has not had.
            queue.erase(0, sent);
            sent = 0;
            return Result::Wait;
        }
        sent += static_cast<std::size_t>(written);
    }
    queue.clear();
    sent = 0;
    return Result::Done;
}

void OutputQueue::drop()
{
    gone = true;
    queue.clear();
    queue.shrink_to_fit();
    sent = 0;
}
