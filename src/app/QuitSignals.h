// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

class QSocketNotifier;

// Ends the main loop when one of the given signals comes, so that a logout or a kill leaves the
// program the way Ctrl+Q does, through the normal exit path. A signal handler may do next to
// nothing, so it only writes the signal's number into a socket pair that the main loop reads.
// A signal that the caller ignores (nohup ignores SIGHUP) is left ignored. One object at a time;
// its destructor puts back what it found.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(std::initializer_list<int> numbers, QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // The signal that ended the loop, or 0.
    int received() const { return m_number; }

    // Where a signal ended the loop, ends the program by it, as its default action would have,
    // so that the parent sees the signal; otherwise returns.
    void endByReceived() const;

private:
    void readSignal();

    std::array<int, 2> ends{-1, -1};
    // The signals caught, each with the action found before.
    std::vector<std::pair<int, struct sigaction>> m_handled;
    QSocketNotifier *m_notifier = nullptr;
    int m_number = 0;
};
