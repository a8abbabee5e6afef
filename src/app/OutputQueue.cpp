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
    : QObject(parent), m_fd(fd), m_target(fd)
{
    struct stat info{};
    if (fstat(m_fd, &info) != 0)
        return;
    if (S_ISSOCK(info.st_mode)) {
        m_kind = Kind::Socket;
    } else if (S_ISFIFO(info.st_mode) || isatty(m_fd)) {
        const std::string path = "/proc/self/fd/" + std::to_string(m_fd);
        const int own = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // Without /proc, or where the terminal belongs to another user, the lines are written
        // plainly, as a plain stream would.
        if (own < 0)
            return;
        m_target = own;
        m_kind = Kind::NonBlocking;
    } else {
        return;
    }
    m_notifier = new QSocketNotifier(m_target, QSocketNotifier::Write, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &OutputQueue::writePending);
}

OutputQueue::~OutputQueue()
{
    finish();
    if (m_target != m_fd)
        close(m_target);
}

void OutputQueue::writeLine(std::string_view line)
{
    const std::lock_guard<std::mutex> held(m_lock);
    if (m_gone)
        return;
    m_queue.append(line);
    m_queue.push_back('\n');
    writeHeld();
}

std::size_t OutputQueue::pending() const
{
    const std::lock_guard<std::mutex> held(m_lock);
    return waiting();
}

void OutputQueue::finish()
{
    using Clock = std::chrono::steady_clock;
    const std::lock_guard<std::mutex> held(m_lock);
    const auto deadline = Clock::now() + EXIT_GRACE;
    while (!m_gone && waiting() > 0 && writeAvailable() == Result::Wait) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd watch{m_target, POLLOUT, 0};
        poll(&watch, 1, static_cast<int>(left.count()));
    }
    drop();
    // A notifier is touched only from its own thread; another one finishes just before Qt
    // ends the process.
    if (m_notifier && QThread::currentThread() == thread())
        m_notifier->setEnabled(false);
}

void OutputQueue::writePending()
{
    const std::lock_guard<std::mutex> held(m_lock);
    writeHeld();
}

void OutputQueue::writeHeld()
{
    const Result result = m_gone ? Result::Gone : writeAvailable();
    if (result == Result::Gone)
        drop();
    if (m_notifier)
        m_notifier->setEnabled(result == Result::Wait);
}

OutputQueue::Result OutputQueue::writeAvailable()
{
    while (waiting() > 0) {
        const char *data = m_queue.data() + m_sent;
        const ssize_t written = m_kind == Kind::Socket ? send(m_target, data, waiting(), MSG_DONTWAIT | MSG_NOSIGNAL)
                                                     : ::write(m_target, data, waiting());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return Result::Gone;
            // What was sent goes, so that a long stall holds only what the reader has not had.
            m_queue.erase(0, m_sent);
            m_sent = 0;
            return Result::Wait;
        }
        m_sent += static_cast<std::size_t>(written);
    }
    m_queue.clear();
    m_sent = 0;
    return Result::Done;
}

void OutputQueue::drop()
{
    m_gone = true;
    m_queue.clear();
    m_queue.shrink_to_fit();
    m_sent = 0;
}
