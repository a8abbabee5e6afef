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
// Usage: answer_latency [ANSWERS]   (10000 by default; half right, half wrong)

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
#include <QSet>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <random>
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
    std::printf("  %-6s %6zu answers: median %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, ns.size(),
                s.median, s.p90, s.p99, s.max);
}

} // namespace

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    const int answers = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (answers < 2) {
        std::fprintf(stderr, "usage: answer_latency [ANSWERS >= 2]\n");
        return 2;
    }

    // The game writes diagnostic lines for every answer; here they would only cost terminal time.
    const auto screen = app.build([](std::string_view) {});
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

    PaintWatch paints(&app);
    for (QWidget *w : {static_cast<QWidget *>(wynik), static_cast<QWidget *>(rownanie),
                       static_cast<QWidget *>(komunikat)})
        paints.watch(w);

    // A fixed seed, so every run plays the same pattern of right and wrong answers and levels.
    std::mt19937 pattern(20240601);
    std::vector<bool> right(static_cast<std::size_t>(answers));
    std::fill(right.begin(), right.begin() + answers / 2, true);
    std::shuffle(right.begin(), right.end(), pattern);

    std::vector<qint64> all, good, bad;
    all.reserve(right.size());
    int levelChanges = 0;
    int wrongVerdicts = 0;
    int stuck = 0;
    settle();

    for (std::size_t i = 0; i < right.size(); ++i) {
        if (i % 40 == 39) {
            QTest::mouseClick(levels[pattern() % levels.size()], Qt::LeftButton);
            settle();
            ++levelChanges;
        }

        const int result = expected(rownanie->text());
        QTest::keyClicks(wynik, QString::number(right[i] ? result : result + 1 + static_cast<int>(pattern() % 9)));
        settle();

        const QString equationBefore = rownanie->text();
        const QString messageBefore = komunikat->text();
        paints.reset();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(wynik, Qt::Key_Return);
        // The entry is always cleared; the equation and the message repaint only if their text changed.
        QSet<QObject *> changed{wynik};
        if (rownanie->text() != equationBefore)
            changed.insert(rownanie);
        if (komunikat->text() != messageBefore)
            changed.insert(komunikat);
        while (!paints.painted(changed) && timer.elapsed() < 1000)
            QCoreApplication::processEvents();
        roundTrip();
        const qint64 ns = timer.nsecsElapsed();

        stuck += !paints.painted(changed);
        wrongVerdicts += komunikat->shownText() != (right[i] ? GOOD_SHOWN : BAD_SHOWN);
        all.push_back(ns);
        (right[i] ? good : bad).push_back(ns);
    }

    std::printf("answer latency, Return to repainted screen (%s platform), %d level changes among them:\n",
                qPrintable(QGuiApplication::platformName()), levelChanges);
    print("all", all);
    print("right", good);
    print("wrong", bad);
    const Stats s = stats(all);
    std::printf("  p99 %.3f ms (target < 2 ms: %s)\n", s.p99, s.p99 < 2.0 ? "met" : "missed");
    if (wrongVerdicts || stuck) {
        std::fprintf(stderr, "answer_latency: %d wrong verdicts, %d answers never repainted\n", wrongVerdicts, stuck);
        return 1;
    }
    return 0;
}
