// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The queue that carries the diagnostic lines, against a real pipe whose reader stops reading,
// reads again, or goes away; a blocking write would stop the test on its alarm.

#include "OutputQueue.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>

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

// What the pipe holds now, without waiting for more.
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

} // namespace

class TestOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void stalledReaderGetsEveryLineInOrder();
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

void TestOutput::stalledReaderGetsEveryLineInOrder()
{
    const HangGuard guard;
    const int capacity = fcntl(writer, F_GETPIPE_SZ);
    QVERIFY(capacity > 0);
    OutputQueue queue(writer);
    std::ostream out(&queue);

    // A reader that reads sees each line as soon as it is written.
    out << line(0) << std::endl;
    QCOMPARE(readAvailable(reader), line(0) + '\n');

    // Now it stops reading: four pipes' worth of lines are written and every write returns.
    std::string written;
    int count = 1;
    for (; static_cast<int>(written.size()) < 4 * capacity; ++count) {
        out << line(count) << std::endl;
        written += line(count) + '\n';
    }
    QVERIFY(out.good());
    QVERIFY2(queue.pending() >= written.size() - static_cast<std::size_t>(capacity),
             qPrintable(QString::number(queue.pending())));
    // The descriptor was left as it was: blocking, for whoever else shares it.
    QCOMPARE(fcntl(writer, F_GETFL) & O_NONBLOCK, 0);

    // It reads again; the main loop sends the rest as room comes.
    std::string received;
    while (received.size() < written.size()) {
        received += readAvailable(reader);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCOMPARE(received.size(), written.size());
    QVERIFY(received == written);
    QCOMPARE(queue.pending(), std::size_t(0));

    // With room again a line goes out at once.
    out << line(count) << std::endl;
    QCOMPARE(readAvailable(reader), line(count) + '\n');
}

void TestOutput::readerThatGoesAwayCostsNothing()
{
    const HangGuard guard;
    OutputQueue queue(writer);
    std::ostream out(&queue);
    for (int i = 0; queue.pending() == 0; ++i)
        out << line(i) << std::endl;

    close(reader);
    reader = -1;
    // The main loop hears of it (EPIPE; SIGPIPE is ignored as in the game) and lets the lines go.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    QTRY_COMPARE(queue.pending(), std::size_t(0));
    for (int i = 0; i < 1000; ++i)
        out << line(i) << std::endl;
    QCOMPARE(queue.pending(), std::size_t(0));
    QVERIFY(out.good());
    std::signal(SIGPIPE, previous);
}

void TestOutput::stalledReaderDoesNotHoldUpExit()
{
    const HangGuard guard;
    {
        OutputQueue queue(writer);
        std::ostream out(&queue);
        for (int i = 0; queue.pending() == 0; ++i)
            out << line(i) << std::endl;
    }
    // Destroyed while the reader reads nothing; the pipe still holds what it took, in order.
    QVERIFY(readAvailable(reader).rfind(line(0) + '\n', 0) == 0);
}

void TestOutput::fileGetsEachLineAtOnce()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    OutputQueue queue(file.handle());
    std::ostream out(&queue);
    std::string written;
    for (int i = 0; i < 300; ++i) {
        out << line(i) << std::endl;
        written += line(i) + '\n';
        QCOMPARE(queue.pending(), std::size_t(0));
    }
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll().toStdString(), written);
}

// A terminal that another program left non-blocking refuses what it cannot take at once; that
// used to wait, unsent, until the next line came or the game ended.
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
        std::ostream out(&queue);
        for (int i = 0; queue.pending() == 0; ++i) {
            out << line(i) << std::endl;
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
