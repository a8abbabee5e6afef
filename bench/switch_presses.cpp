// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Switch presses and scanning time per answer. A seeded game is played on the real screen with
// two switches (Space moves the highlight, Return chooses), level 2 chosen first and then every
// answer typed right and checked on the pad, each judged right by the game's own lines. Each
// answer's moves and choices give both kinds of play, since the highlight goes the same way:
//   one switch:   presses = choices; time = moves x interval, the highlight moving by itself
//                 (the child's reaction at each press comes on top, up to one interval each);
//   two switches: presses = moves + choices; time at one press per interval.
// Beside them, the fewest that row-and-key scanning of this pad allows: every row already
// highlighted when its key is wanted, so that only the steps inside a row and the choices
// remain. The same answers are then counted with other rules for where the scan resumes after a
// key, with the game's own scan order (ScanOrder) and the resume table changed, to show what
// the game's rule saves. Prints Markdown.
//
// Usage: switch_presses [--seed N] [--answers N] [--interval MS]   (2026, 20, 1500)

#include "LineCapture.h"
#include "MainScreen.h"
#include "ScanGroup.h"
#include "ScanOrder.h"
#include "ShownEquation.h"
#include "SwitchScanner.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using Position = ScanOrder::Position;

namespace {

struct Cost {
    int moves = 0;
    int choices = 0;

    Cost &operator+=(const Cost &other)
    {
        moves += other.moves;
        choices += other.choices;
        return *this;
    }
    friend bool operator==(const Cost &a, const Cost &b) { return a.moves == b.moves && a.choices == b.choices; }
};

// Where a key of an answer is in the game's scan order; '\n' is the check key.
Position keyPosition(QChar c)
{
    static const QString ROWS[] = {QStringLiteral("789"), QStringLiteral("456"), QStringLiteral("123"), QStringLiteral("-0")};
    if (c == u'\n')
        return {ScanOrder::Check, 0};
    for (int row = 0; row < 4; ++row) {
        if (const auto item = ROWS[row].indexOf(c); item >= 0)
            return {ScanOrder::Row789 + row, int(item)};
    }
    std::fprintf(stderr, "no key for '%c'\n", c.toLatin1());
    std::exit(1);
}

// The moves and choices that type the keys with the order, from where it stands.
Cost replay(ScanOrder &order, const QString &keys)
{
    Cost cost;
    for (const QChar c : keys) {
        const Position key = keyPosition(c);
        while (order.position() != Position{key.group, ScanOrder::NONE}) {
            order.step();
            ++cost.moves;
        }
        order.choose();
        ++cost.choices;
        if (order.itemCount(key.group) == 1)
            continue;
        while (order.position() != key) {
            order.step();
            ++cost.moves;
        }
        order.choose();
        ++cost.choices;
    }
    return cost;
}

// Every row highlighted as its key is wanted: the steps inside the row, a choice for the row and
// one for the key, one for the check key, which is a row of its own.
Cost fewest(const QString &keys)
{
    Cost cost;
    for (const QChar c : keys) {
        const Position key = keyPosition(c);
        cost.moves += key.item;
        cost.choices += key.group == ScanOrder::Check ? 1 : 2;
    }
    return cost;
}

// The game's scan order with every key resuming where `resume` says.
ScanOrder orderResuming(const std::function<int(int group, int item)> &resume)
{
    const ScanOrder game = ScanOrder::forGame();
    std::vector<ScanOrder::Group> groups;
    for (int group = 0; group < game.groupCount(); ++group) {
        ScanOrder::Group g{game.itemCount(group), {}};
        for (int item = 0; item < g.items; ++item)
            g.resume.push_back(resume(group, item));
        groups.push_back(g);
    }
    return ScanOrder(groups, ScanOrder::Row789);
}

// The screen, played with two switches through the keys, counted.
class Player
{
public:
    explicit Player(MainScreen &screen)
        : m_screen(screen)
        , m_scanner(*screen.findChild<SwitchScanner *>())
    {
    }

    void choose(QWidget *target)
    {
        while (m_scanner.highlighted() != target) {
            press(Qt::Key_Space);
            ++m_cost.moves;
            if (m_cost.moves > 100000) {
                std::fprintf(stderr, "the highlight never came to %s\n", qPrintable(target->objectName()));
                std::exit(1);
            }
        }
        press(Qt::Key_Return);
        ++m_cost.choices;
    }

    // A key of the pad: its row, then the key, or the key where it is a row of its own.
    void type(QChar c)
    {
        const QString name = c == u'\n' ? QStringLiteral("check") : c == u'-' ? QStringLiteral("minus") : QString(c);
        auto *key = ::child<QAbstractButton>(m_screen, qPrintable(QStringLiteral("key_") + name));
        auto *row = static_cast<ScanGroup *>(key->parentWidget());
        if (row->items().size() > 1)
            choose(row);
        choose(key);
    }

    Cost take() { return std::exchange(m_cost, Cost{}); }

private:
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    MainScreen &m_screen;
    SwitchScanner &m_scanner;
    Cost m_cost;
};

QString seconds(int intervals, int intervalMs)
{
    return QString::number(intervals * intervalMs / 1000.0, 'f', 1);
}

// The table's columns from "moves" on, for the cost of `count` answers, per answer.
QString row(const Cost &cost, const Cost &least, int count, int intervalMs)
{
    const auto number = [count](int n) { return count == 1 ? QString::number(n) : QString::number(double(n) / count, 'f', 2); };
    const auto time = [count, intervalMs](int n) { return QString::number(n * intervalMs / 1000.0 / count, 'f', 1); };
    return QStringList{number(cost.moves), number(cost.choices), number(cost.choices), time(cost.moves),
                       number(cost.moves + cost.choices), time(cost.moves + cost.choices), number(least.moves),
                       time(least.moves), number(least.moves + least.choices), time(least.moves + least.choices)}
        .join(QStringLiteral(" | "));
}

} // namespace

int main(int argc, char *argv[])
{
    unsigned seed = 2026;
    int answers = 20;
    int intervalMs = 1500;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = unsigned(std::atol(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--answers"))
            answers = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--interval"))
            intervalMs = std::atoi(argv[i + 1]);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    TiveloApp app(qtArgc, argv);

    LineCapture output;
    tivelo::Silnik silnik(seed);
    MainScreen screen(silnik, output.sink());
    tivelo::SwitchSettings settings;
    settings.count = 2;
    settings.lockout = std::chrono::milliseconds(0);
    screen.use_switches(settings);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        return 1;
    Player player(screen);
    const auto equation = [&screen] { return ::child<QLabel>(screen, "text_rownania")->text(); };

    player.choose(screen.findChild<ScanGroup *>(QStringLiteral("poziomy")));
    player.choose(::child<QAbstractButton>(screen, "b2"));
    const Cost toLevel = player.take();
    output.take();

    std::printf("Seed %u, level 2, %d answers, all right; %.1f s a step or a press.\n\n", seed, answers, intervalMs / 1000.0);
    std::printf("| # | equation | typed | moves | choices | 1 switch: presses | 1 switch: s | 2 switches: presses | "
                "2 switches: s | fewest: moves | fewest: 1 sw. s | fewest: 2 sw. presses | fewest: 2 sw. s |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<QString> typedAnswers;
    Cost total;
    Cost totalFewest;
    for (int n = 1; n <= answers; ++n) {
        const QString shown = equation();
        const ShownEquation read = *ShownEquation::read(shown);
        const QString typed = QString::number(read.result());
        for (const QChar c : typed + u'\n')
            player.type(c);
        const QString problem = answerProblem(output.take(), {read.result(), typed.toStdString(), true}, tivelo::P2, equation());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "answer %d (%s %s): %s\n", n, qPrintable(shown), qPrintable(typed), qPrintable(problem));
            return 1;
        }
        const Cost cost = player.take();
        const Cost least = fewest(typed + u'\n');
        total += cost;
        totalFewest += least;
        typedAnswers.push_back(typed + u'\n');
        std::printf("| %d | %s | %s | %s |\n", n, qPrintable(shown), qPrintable(typed), qPrintable(row(cost, least, 1, intervalMs)));
    }
    std::printf("| all | | | %s |\n", qPrintable(row(total, totalFewest, 1, intervalMs)));
    std::printf("| mean | | | %s |\n", qPrintable(row(total, totalFewest, answers, intervalMs)));
    std::printf("\nChoosing level 2 first: %d moves, %d choices.\n", toLevel.moves, toLevel.choices);

    // The same answers with other places to resume after a key.
    const struct {
        const char *rule;
        std::function<int(int, int)> resume;
    } rules[] = {
        {"the game's: the key's row after a digit, 0 or erase; the top row after minus, check or a level",
         [](int group, int item) { return ScanOrder::forGame().resumeGroup({group, item}); }},
        {"the key's own row (or the check key, or the tiles) after every key", [](int group, int) { return group; }},
        {"the top row after every key", [](int, int) { return int(ScanOrder::Row789); }},
        {"the group after the key's", [](int group, int) { return (group + 1) % ScanOrder::GAME_GROUPS; }},
        {"the first group, the tiles, after every key", [](int, int) { return int(ScanOrder::Levels); }},
    };
    std::printf("\nThe same answers, each rule from the top row:\n");
    std::printf("\n| resumes after a key on | moves | 1 switch: s | 2 switches: presses | 2 switches: s |\n|---|---|---|---|---|\n");
    for (const auto &rule : rules) {
        ScanOrder order = orderResuming(rule.resume);
        Cost cost;
        for (const QString &keys : typedAnswers)
            cost += replay(order, keys);
        std::printf("| %s | %d | %s | %d | %s |\n", rule.rule, cost.moves, qPrintable(seconds(cost.moves, intervalMs)),
                    cost.moves + cost.choices, qPrintable(seconds(cost.moves + cost.choices, intervalMs)));
    }
    // The game's own order, replayed, is what the screen did.
    ScanOrder game = ScanOrder::forGame();
    Cost replayed;
    for (const QString &keys : typedAnswers)
        replayed += replay(game, keys);
    if (!(replayed == total)) {
        std::fprintf(stderr, "the scan order replayed (%d moves, %d choices) is not what the screen did\n", replayed.moves,
                     replayed.choices);
        return 1;
    }
    return 0;
}
