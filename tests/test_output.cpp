// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The queue that carries the diagnostic lines, against a real pipe, socket and terminal whose
// reader stops reading, reads again, or goes away; a blocking write would stop the test on its
// alarm.

#include "OutputQueue.h"
#include "QuitSignals.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

namespace {

// A write that blocks never returns; the default action of SIGALRM then ends the test.
struct HangGuard {
    HangGuard() { alarm(20); }
    ~HangGuard() { alarm(0); }
};

// A line long enough that a few hundred of them overfill any pipe.
std::string line(int n)
{
    return "line " + std::to_string(n) + ' ' + std::string(static_cast<std::size_t>(500 + n % 300), 'x');
}

// What the pipe holds, without waiting for more.
std::string readAvailable(int fd)
{
    std::string text;
    std::array<char, 65536> buffer;
    pollfd watch{fd, POLLIN, 0};
    while (poll(&watch, 1, 0) > 0 && (watch.revents & POLLIN)) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return text;
}

// Where the lines go, and how its reader stalls: a pipe or a socket whose reader reads nothing,
// or a terminal whose output is stopped (Ctrl+S, or tcflow as here), which reads nothing more.
enum class Channel { Pipe, Socket, StoppedTerminal };

struct Ends {
    int writer = -1;
    int reader = -1;
};

Ends openChannel(Channel channel)
{
    std::array<int, 2> ends{};
    switch (channel) {
    case Channel::Pipe:
        if (pipe(ends.data()) != 0)
            return {};
        return {ends[1], ends[0]};
    case Channel::Socket:
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0)
            return {};
        return {ends[0], ends[1]};
    case Channel::StoppedTerminal: {
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&ends[0], &ends[1], nullptr, &raw, nullptr) != 0)
            return {};
        tcflow(ends[1], TCOOFF);
        return {ends[1], ends[0]};
    }
    }
    return {};
}

// The reader reads again; a stopped terminal is started.
void resume(Channel channel, const Ends &ends)
{
    if (channel == Channel::StoppedTerminal)
        tcflow(ends.writer, TCOON);
}

} // namespace

Q_DECLARE_METATYPE(Channel)

class TestOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void stalledReaderGetsEveryLineInOrder_data();
    void stalledReaderGetsEveryLineInOrder();
    void signalWhileLinesWaitLeavesThemTheExitGrace_data();
    void signalWhileLinesWaitLeavesThemTheExitGrace();
    void signalsLeftAsTheCallerSetThem();
    void readerThatGoesAwayCostsNothing();
    void stalledReaderDoesNotHoldUpExit();
    void fileGetsEachLineAtOnce();
    void nonBlockingTerminalGetsEveryLine();

private:
    int reader = -1;
    int writer = -1;
};

void TestOutput::init()
{
    std::array<int, 2> ends{};
    QVERIFY(pipe(ends.data()) == 0);
    reader = ends[0];
    writer = ends[1];
}

void TestOutput::cleanup()
{
    if (reader >= 0)
        close(reader);
    close(writer);
    reader = writer = -1;
}

void TestOutput::stalledReaderGetsEveryLineInOrder_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::newRow("pipe") << Channel::Pipe;
    // As journald's stream socket is, for a game started by a desktop under systemd.
    QTest::newRow("socket") << Channel::Socket;
    // A stopped terminal (Ctrl+S) takes nothing until started again; the window must not wait for it.
    QTest::newRow("stopped terminal") << Channel::StoppedTerminal;
}

void TestOutput::stalledReaderGetsEveryLineInOrder()
{
    QFETCH(Channel, channel);
    const HangGuard guard;
    const Ends ends = openChannel(channel);
    QVERIFY(ends.writer >= 0 && ends.reader >= 0);
    std::string written;
    std::string received;
    {
        OutputQueue queue(ends.writer);
        // A reader that reads sees each line as soon as it is written.
        if (channel != Channel::StoppedTerminal) {
            queue.writeLine(line(0));
            QCOMPARE(readAvailable(ends.reader), line(0) + '\n');
        }

        // Lines until the descriptor takes no more, then as many again: every write returns.
        int count = 0;
        for (; queue.pending() == 0; ++count) {
            queue.writeLine(line(count));
            written += line(count) + '\n';
        }
        for (const int last = 2 * count + 50; count < last; ++count) {
            queue.writeLine(line(count));
            written += line(count) + '\n';
        }
        QVERIFY(queue.pending() > 0);
        // The main loop runs meanwhile, and sends nothing while the reader stalls.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        received = readAvailable(ends.reader);
        QVERIFY(queue.pending() > 0);
        // The descriptor was left as it was: blocking, for whoever else shares it.
        QCOMPARE(fcntl(ends.writer, F_GETFL) & O_NONBLOCK, 0);

        // It reads again; the main loop sends the rest as room comes.
        resume(channel, ends);
        while (received.size() < written.size()) {
            received += readAvailable(ends.reader);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCOMPARE(queue.pending(), std::size_t(0));

        // With room again a line goes out at once.
        queue.writeLine(line(count));
        QCOMPARE(readAvailable(ends.reader), line(count) + '\n');
    }
    close(ends.writer);
    close(ends.reader);
    QCOMPARE(received.size(), written.size());
    QVERIFY(received == written);
}

void TestOutput::signalWhileLinesWaitLeavesThemTheExitGrace_data()
{
    QTest::addColumn<int>("number");
    // A kill, and a logout or a closed terminal.
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A signal ends the program, but only after the lines that wait have had their time.
void TestOutput::signalWhileLinesWaitLeavesThemTheExitGrace()
{
    QFETCH(int, number);
    const HangGuard guard;
    const QuitSignals quitSignals({SIGTERM, SIGHUP});
    OutputQueue queue(writer);
    std::string written;
    for (int i = 0; queue.pending() == 0; ++i) {
        queue.writeLine(line(i));
        written += line(i) + '\n';
    }

    std::raise(number);
    // The signal ends the main loop, as the game's Ctrl+Q does; without the handler it ends the test.
    QCoreApplication::exec();
    QCOMPARE(quitSignals.received(), number);

    // What waits goes while the queue finishes, once a reader reads.
    std::string received;
    std::thread readAll([&] {
        std::array<char, 65536> buffer;
        pollfd watch{reader, POLLIN, 0};
        while (received.size() < written.size() && poll(&watch, 1, 5000) > 0) {
            const ssize_t n = read(reader, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            received.append(buffer.data(), static_cast<std::size_t>(n));
        }
    });
    queue.finish();
    readAll.join();
    QCOMPARE(queue.pending(), std::size_t(0));
    QCOMPARE(received.size(), written.size());
    QVERIFY(received == written);
}

namespace {

void callersHandler(int) {}

// What a signal does at the moment of asking.
void (*disposition(int number))(int)
{
    struct sigaction now{};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
}

} // namespace

// An ignored signal (nohup's SIGHUP) stays ignored, not caught, and no default action is put
// back after; whatever the caller set stays, and comes back.
void TestOutput::signalsLeftAsTheCallerSetThem()
{
    const auto hangup = std::signal(SIGHUP, SIG_IGN);
    const auto term = std::signal(SIGTERM, callersHandler);
    {
        const QuitSignals quitSignals({SIGTERM, SIGHUP});
        QVERIFY(disposition(SIGHUP) == SIG_IGN);
        QVERIFY(disposition(SIGTERM) != callersHandler);
        std::raise(SIGHUP);
        QCoreApplication::processEvents();
        QCOMPARE(quitSignals.received(), 0);
    }
    QVERIFY(disposition(SIGHUP) == SIG_IGN);
    QVERIFY(disposition(SIGTERM) == callersHandler);
    std::signal(SIGHUP, hangup);
    std::signal(SIGTERM, term);
}

void TestOutput::readerThatGoesAwayCostsNothing()
{
    const HangGuard guard;
    OutputQueue queue(writer);
    for (int i = 0; queue.pending() == 0; ++i)
        queue.writeLine(line(i));

    close(reader);
    reader = -1;
    // The main loop hears of it (EPIPE; SIGPIPE is ignored as in the game) and lets the lines go.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    QTRY_COMPARE(queue.pending(), std::size_t(0));
    for (int i = 0; i < 1000; ++i)
        queue.writeLine(line(i));
    QCOMPARE(queue.pending(), std::size_t(0));
    std::signal(SIGPIPE, previous);
}

void TestOutput::stalledReaderDoesNotHoldUpExit()
{
    const HangGuard guard;
    {
        OutputQueue queue(writer);
        for (int i = 0; queue.pending() == 0; ++i)
            queue.writeLine(line(i));
    }
    // Destroyed while the reader reads nothing; the pipe still holds what it took, in order.
    QVERIFY(readAvailable(reader).rfind(line(0) + '\n', 0) == 0);
}

void TestOutput::fileGetsEachLineAtOnce()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    OutputQueue queue(file.handle());
    std::string written;
    for (int i = 0; i < 300; ++i) {
        queue.writeLine(line(i));
        written += line(i) + '\n';
        QCOMPARE(queue.pending(), std::size_t(0));
    }
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll().toStdString(), written);
}

// A terminal that another program left non-blocking refuses what it cannot take at once; what
// it refused is sent as soon as it takes more, not held until the next line or the game's end.
void TestOutput::nonBlockingTerminalGetsEveryLine()
{
    const HangGuard guard;
    int master = -1;
    int slave = -1;
    termios raw{};
    cfmakeraw(&raw);
    QVERIFY(openpty(&master, &slave, nullptr, &raw, nullptr) == 0);
    fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
    std::string written;
    std::string received;
    {
        OutputQueue queue(slave);
        for (int i = 0; queue.pending() == 0; ++i) {
            queue.writeLine(line(i));
            written += line(i) + '\n';
        }
        // The main loop sends the rest once the terminal has read; nothing more is written.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (received.size() < written.size() && std::chrono::steady_clock::now() < deadline) {
            received += readAvailable(master);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCOMPARE(queue.pending(), std::size_t(0));
    }
    close(slave);
    close(master);
    QCOMPARE(received.size(), written.size());
    QVERIFY(received == written);
}

QTEST_GUILESS_MAIN(TestOutput)

#include "test_output.moc"
