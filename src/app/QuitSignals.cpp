// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// A signal handler reaches nothing but globals: the end of the socket pair it writes to.
int writeEnd = -1;

void onSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pair already holds a signal that will end the loop.
    [[maybe_unused]] const ssize_t written = send(writeEnd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::initializer_list<int> numbers, QObject *parent)
    : QObject(parent)
{
    if (writeEnd >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return;
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : numbers) {
        struct sigaction found{};
        if (sigaction(signal, nullptr, &found) != 0)
            continue;
        // Ignored by whoever started the game (nohup ignores SIGHUP): it stays ignored.
        if (!(found.sa_flags & SA_SIGINFO) && found.sa_handler == SIG_IGN)
            continue;
        if (sigaction(signal, &action, nullptr) == 0)
            m_handled.push_back({signal, found});
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (const auto &[signal, found] : m_handled)
        sigaction(signal, &found, nullptr);
    writeEnd = -1;
    close(ends[0]);
    close(ends[1]);
}

void QuitSignals::endByReceived() const
{
    if (m_number == 0)
        return;
    std::signal(m_number, SIG_DFL);
    std::raise(m_number);
}

void QuitSignals::readSignal()
{
    unsigned char byte = 0;
    if (read(ends[0], &byte, 1) == 1 && m_number == 0)
        m_number = byte;
    QCoreApplication::quit();
}
