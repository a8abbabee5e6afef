// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message handlers, called from other threads as Qt's Wayland event thread calls
// them. Built with ThreadSanitizer (make test-tsan), this is where a race would show.

#include "DisplayLoss.h"
#include "OutputQueue.h"
#include "StartupMessages.h"

#include <QTest>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The handler that was there before: what reaches it, from any thread.
class Collector
{
public:
    Collector() : previous(qInstallMessageHandler(&Collector::handle)) { active = this; }
    ~Collector()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    Collector(const Collector &) = delete;
    Collector &operator=(const Collector &) = delete;

    int count(const QString &start) const
    {
        const std::lock_guard<std::mutex> held(lock);
        return countHeld(start);
    }

    // Waits until a message that begins with `start` has arrived, for at most 10 s.
    bool waitFor(const QString &start) const
    {
        std::unique_lock<std::mutex> held(lock);
        return arrived.wait_for(held, std::chrono::seconds(10), [&] { return countHeld(start) > 0; });
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        {
            const std::lock_guard<std::mutex> held(active->lock);
            active->texts << text;
        }
        active->arrived.notify_all();
    }

    int countHeld(const QString &start) const
    {
        int n = 0;
        for (const QString &text : texts)
            n += text.startsWith(start);
        return n;
    }

    static inline Collector *active = nullptr;
    QtMessageHandler previous;
    mutable std::mutex lock;
    mutable std::condition_variable arrived;
    QStringList texts;
};

std::string line(int n)
{
    return "line " + std::to_string(n) + ' ' + std::string(500, 'x');
}

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupFromAnyThread();
    void displayLostOnAnotherThread();
};

// Qt's threads warn while the main one makes the application object and then releases what it
// held: every message arrives once, the list of held messages filled from every thread at once.
void TestMessages::startupFromAnyThread()
{
    constexpr int THREADS = 4;
    constexpr int EACH = 200;
    const Collector collector;
    {
        StartupMessages startup;
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([t, &go] {
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < EACH; ++i)
                    qWarning("thread %d message %d", t, i);
            });
        }
        go = true;
        for (int i = 0; i < EACH; ++i)
            qWarning("main message %d", i);
        // The main thread's platform messages wait; those of the others are not held.
        QCOMPARE(collector.count(QStringLiteral("main")), 0);
        startup.release();
        for (std::thread &thread : threads)
            thread.join();
    }
    QCOMPARE(collector.count(QStringLiteral("main")), EACH);
    for (int t = 0; t < THREADS; ++t)
        QCOMPARE(collector.count(QStringLiteral("thread %1 ").arg(t)), EACH);
}

// The Wayland plugin's event thread says the connection broke, then ends the process: its
// warning returns only once the lines that wait have been taken, while the main thread goes on
// writing lines.
void TestMessages::displayLostOnAnotherThread()
{
    std::array<int, 2> ends{};
    QVERIFY(pipe(ends.data()) == 0);
    std::string written;
    std::string received;
    {
        OutputQueue queue(ends[1]);
        for (int i = 0; queue.pending() == 0; ++i) {
            queue.writeLine(line(i));
            written += line(i) + '\n';
        }
        const Collector collector;
        const DisplayLoss loss(queue);
        // The reader starts late, as a slow one does: once the warning has been handed on, while
        // the handler holds the event thread for the lines that wait.
        std::atomic<bool> late{false};
        std::thread reader([&] {
            late = collector.waitFor(QStringLiteral("The Wayland connection broke"));
            std::array<char, 65536> buffer;
            pollfd watch{ends[0], POLLIN, 0};
            while (poll(&watch, 1, 500) > 0) {
                const ssize_t n = read(ends[0], buffer.data(), buffer.size());
                if (n <= 0)
                    break;
                received.append(buffer.data(), static_cast<std::size_t>(n));
            }
        });
        std::atomic<bool> lost{false};
        std::thread events([&] {
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
            lost = true;
        });
        std::string later;
        for (int i = 0; !lost; ++i) {
            queue.writeLine("later " + std::to_string(i));
            later += "later " + std::to_string(i) + '\n';
        }
        events.join();
        QCOMPARE(queue.pending(), std::size_t(0));
        QCOMPARE(collector.count(QStringLiteral("The Wayland connection broke")), 1);
        close(ends[1]);
        reader.join();
        QVERIFY(late);
        // Every line written before, in order; of those written meanwhile, the first ones.
        QVERIFY(received.size() >= written.size());
        QVERIFY(received.compare(0, written.size(), written) == 0);
        QVERIFY(later.compare(0, received.size() - written.size(), received, written.size()) == 0);
    }
    close(ends[0]);
}

QTEST_GUILESS_MAIN(TestMessages)

#include "test_messages.moc"
