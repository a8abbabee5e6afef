// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answer latency: from the Return key in the answer entry to the end of the repaint that shows
// the verdict and the next equation, on the real screen.
//
// The repaint is not forced: after the key, events are processed until every widget whose
// text changed has had its paint event. Qt paints all dirty widgets of a window in one pass
// and flushes the pass to the window before it returns to the event loop, so the paint it would
// do anyway is the one timed, not a whole-window repaint() or grab() that the game never does.
// On xcb a round trip to the server then makes sure the server has the new pixels.
//
// The same answers are given, in turns of 250, to a bare Qt answer loop in the same process: an
// equation label, an entry and a message label on a plain window, each at the geometry and text
// size of the game's own, so scaled the same way. Its median is the baseline of this run.
//
// Usage: answer_latency [--fullscreen] [ANSWERS]   (10000 by default; half right, half wrong)
// --fullscreen shows both windows full screen, the game's scene scaled to fill its screen.

#include "LevelButton.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "child.h"
#include "outcomes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace {

// Records which of the watched widgets have been painted since the last reset.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QObject *parent)
        : QObject(parent)
    {
    }

    void watch(QWidget *widget) { widget->installEventFilter(this); }
    void reset() { m_painted.clear(); }
    bool painted(const QSet<QObject *> &widgets) const { return m_painted.contains(widgets); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<QObject *> m_painted;
};

// The result of an equation as shown, such as "12:4=", "3-7=" or "6x5=".
int expected(const QString &equation)
{
    const auto shown = ShownEquation::read(equation);
    if (!shown) {
        std::fprintf(stderr, "answer_latency: cannot read the equation '%s'\n", qPrintable(equation));
        std::exit(2);
    }
    return shown->result();
}

// The floor: what any Qt program pays to show an answer's verdict and the next equation.
class BareLoop : public QWidget
{
public:
    BareLoop(const QLabel &equation, const QLineEdit &entry, const QLabel &message)
    {
        setWindowTitle(QStringLiteral("bare answer loop"));
        m_equation = copy<QLabel>(equation);
        m_entry = copy<QLineEdit>(entry);
        m_message = copy<QLabel>(message);
        m_equation->setAlignment(equation.alignment());
        m_message->setAlignment(message.alignment());
        next();
        connect(m_entry, &QLineEdit::returnPressed, this, [this] {
            const bool right = m_entry->text().toInt() == m_x + m_y;
            m_message->setText(right ? GOOD_SHOWN : BAD_SHOWN);
            if (right)
                next();
            m_entry->clear();
        });
    }

    QLabel *equation() const { return m_equation; }
    QLineEdit *entry() const { return m_entry; }
    QLabel *message() const { return m_message; }

private:
    // The same widget as the game's, placed where the game shows it in its window.
    template<typename W>
    W *copy(const W &original)
    {
        auto *widget = new W(this);
        widget->setGeometry(QRect(original.mapTo(original.window(), QPoint(0, 0)), original.size()));
        widget->setFont(original.font());
        widget->setPalette(original.palette());
        return widget;
    }

    void next()
    {
        m_x = static_cast<int>(m_numbers() % 10);
        m_y = static_cast<int>(m_numbers() % 10);
        m_equation->setText(QStringLiteral("%1+%2=").arg(m_x).arg(m_y));
    }

    QLabel *m_equation = nullptr;
    QLineEdit *m_entry = nullptr;
    QLabel *m_message = nullptr;
    std::mt19937 m_numbers{7};
    int m_x = 0;
    int m_y = 0;
};

struct Stats {
    double median, p90, p99, max;
};

Stats stats(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    const auto at = [&](double q) {
        // Nearest rank: the smallest value with at least q of all values at or below it.
        const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(q * static_cast<double>(ns.size())))) - 1;
        return static_cast<double>(ns[std::min(i, ns.size() - 1)]) / 1e6;
    };
    return {at(0.5), at(0.9), at(0.99), static_cast<double>(ns.back()) / 1e6};
}

void print(const char *what, const std::vector<qint64> &ns)
{
    const Stats s = stats(ns);
    std::printf("  %-12s %6zu answers: median %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, ns.size(),
                s.median, s.p90, s.p99, s.max);
}

// One window's answers and what they cost.
struct Loop {
    QWidget *window;
    QLineEdit *entry;
    QLabel *equation;
    QLabel *message;
    std::function<QString()> verdict; // the message as the player reads it
    std::function<void()> between;    // what happens every 40 answers (a level chosen), untimed
    std::vector<qint64> all, good, bad;
    int wrongVerdicts = 0;
    int stuck = 0;
};

void show(QWidget &window, bool fullScreen)
{
    if (fullScreen) {
        window.setWindowState(Qt::WindowFullScreen);
        // With no window manager to do it, the window covers its screen itself, as the game's does.
        window.setGeometry(window.screen()->geometry());
    }
    window.show();
}

} // namespace

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    const int first = fullScreen ? 2 : 1;
    const int answers = argc > first ? std::atoi(argv[first]) : 10000;
    if (answers < 2 || argc > first + 1) {
        std::fprintf(stderr, "usage: answer_latency [--fullscreen] [ANSWERS >= 2]\n");
        return 2;
    }

    // The game writes diagnostic lines for every answer; here they would only cost terminal time.
    const auto screen = app.build([](std::string_view) {});
    if (fullScreen)
        screen->set_full_screen(true);
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get())) {
        std::fprintf(stderr, "answer_latency: the window was never exposed\n");
        return 2;
    }

    auto *const wynik = child<QLineEdit>(*screen, "wynik");
    auto *const rownanie = child<QLabel>(*screen, "text_rownania");
    auto *const komunikat = child<MarkupLabel>(*screen, "komunikat");
    const std::vector<LevelButton *> levels{child<LevelButton>(*screen, "b1"), child<LevelButton>(*screen, "b2"),
                                            child<LevelButton>(*screen, "b3")};

    BareLoop bare(*rownanie, *wynik, *komunikat);
    if (!fullScreen)
        bare.setFixedSize(screen->size());
    show(bare, fullScreen);
    if (!QTest::qWaitForWindowExposed(&bare)) {
        std::fprintf(stderr, "answer_latency: the bare window was never exposed\n");
        return 2;
    }

    xcb_connection_t *xcb = nullptr;
    if (auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>())
        xcb = x11->connection();
    const auto roundTrip = [xcb] {
        if (xcb)
            std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
    };
    const auto settle = [&] {
        QCoreApplication::processEvents();
        roundTrip();
    };

    // A fixed seed, so every run plays the same pattern of right and wrong answers and levels.
    std::mt19937 pattern(20240601);
    std::vector<bool> right(static_cast<std::size_t>(answers));
    std::fill(right.begin(), right.begin() + answers / 2, true);
    std::shuffle(right.begin(), right.end(), pattern);

    Loop game{screen.get(), wynik, rownanie, komunikat, [komunikat] { return komunikat->shownText(); },
              [&] { QTest::mouseClick(levels[pattern() % levels.size()], Qt::LeftButton); }, {}, {}, {}};
    Loop floor{&bare, bare.entry(), bare.equation(), bare.message(), [&bare] { return bare.message()->text(); },
               [] {}, {}, {}, {}};
    int levelChanges = 0;

    PaintWatch paints(&app);
    for (const Loop *loop : {&game, &floor})
        for (QWidget *w : {static_cast<QWidget *>(loop->entry), static_cast<QWidget *>(loop->equation),
                           static_cast<QWidget *>(loop->message)})
            paints.watch(w);

    const auto answer = [&](Loop &loop, std::size_t i) {
        if (i % 40 == 39) {
            loop.between();
            settle();
            levelChanges += &loop == &game;
        }

        const int result = expected(loop.equation->text());
        QTest::keyClicks(loop.entry, QString::number(right[i] ? result : result + 1 + static_cast<int>(pattern() % 9)));
        settle();

        const QString equationBefore = loop.equation->text();
        const QString messageBefore = loop.message->text();
        paints.reset();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(loop.entry, Qt::Key_Return);
        // The entry is always cleared; the equation and the message repaint only if their text changed.
        QSet<QObject *> changed{loop.entry};
        if (loop.equation->text() != equationBefore)
            changed.insert(loop.equation);
        if (loop.message->text() != messageBefore)
            changed.insert(loop.message);
        while (!paints.painted(changed) && timer.elapsed() < 1000)
            QCoreApplication::processEvents();
        roundTrip();
        const qint64 ns = timer.nsecsElapsed();

        loop.stuck += !paints.painted(changed);
        loop.wrongVerdicts += loop.verdict() != (right[i] ? GOOD_SHOWN : BAD_SHOWN);
        loop.all.push_back(ns);
        (right[i] ? loop.good : loop.bad).push_back(ns);
    };

    // In turns, so that a change in the machine's load falls on both alike; the window answering
    // is the one on top, and everything it had to draw on coming up is drawn before the turn.
    constexpr std::size_t TURN = 250;
    for (std::size_t from = 0; from < right.size(); from += TURN) {
        for (Loop *loop : {&game, &floor}) {
            loop->window->raise();
            QTest::qWait(50);
            settle();
            for (std::size_t i = from; i < std::min(right.size(), from + TURN); ++i)
                answer(*loop, i);
        }
    }

    std::printf("answer latency, Return to repainted screen (%s platform, %s %dx%d), %d level changes among them:\n",
                qPrintable(QGuiApplication::platformName()), fullScreen ? "full screen" : "window", screen->width(),
                screen->height(), levelChanges);
    print("all", game.all);
    print("right", game.good);
    print("wrong", game.bad);
    print("bare Qt, all", floor.all);
    const Stats s = stats(game.all);
    const double ratio = s.median / stats(floor.all).median;
    // The aim is set for a large screen, where both draw large text over the whole screen.
    if (fullScreen)
        std::printf("  ratio of medians, game / bare Qt loop: %.3f (target in full screen <= 1.5: %s)\n", ratio,
                    ratio <= 1.5 ? "met" : "missed");
    else
        std::printf("  ratio of medians, game / bare Qt loop: %.3f\n", ratio);
    int status = 0;
    for (const Loop *loop : {&game, &floor}) {
        if (loop->wrongVerdicts || loop->stuck) {
            std::fprintf(stderr, "answer_latency: %s: %d wrong verdicts, %d answers never repainted\n",
                         loop == &game ? "game" : "bare loop", loop->wrongVerdicts, loop->stuck);
            status = 1;
        }
    }
    return status;
}
