// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Play with switches: the scan order and where it resumes, the options, and the scanner on the
// real screen: its highlight, what a screen reader is told of it, the switches' keys beside the
// keyboard's, the lock-out and the stop after the rounds.

#include "Announcer.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "NumberPad.h"
#include "Options.h"
#include "ScanGroup.h"
#include "ScanHighlight.h"
#include "ScanOrder.h"
#include "SceneScale.h"
#include "ShownEquation.h"
#include "SwitchScanner.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"
#include "colours.h"
#include "outcomes.h"
#include "scene.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <memory>

using Position = ScanOrder::Position;

namespace {

// The game's groups and items by the names the tests give them.
const QStringList GROUPS{"levels", "789", "456", "123", "-0e", "check"};
const QList<QStringList> ITEMS{{"L1", "L2", "L3"}, {"7", "8", "9"}, {"4", "5", "6"},
                               {"1", "2", "3"},    {"-", "0", "e"}, {"C"}};

QString nameOf(Position position)
{
    if (position.item == ScanOrder::NONE)
        return GROUPS[position.group];
    return ITEMS[position.group][position.item];
}

// The accessible names of the keys: the pad's for a sign, the screen's for a tile.
QString accessibleName(QChar c)
{
    return c == u'-' ? QStringLiteral("minus") : QString(c);
}

} // namespace

class TestSwitches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void scanOrder_data();
    void scanOrder();
    void idleSteps_data();
    void idleSteps();

    void options_data();
    void options();
    void badOptions_data();
    void badOptions();

    void padShows();
    void highlightFrame();
    void frameScales();
    void toldToScreenReader();
    void switchesBesideKeyboard();
    void playWithTwoSwitches();
    void lockout_data();
    void lockout();
    void oneSwitchStops();

private:
    bool build(const QStringList &arguments);
    SwitchScanner *scanner() const { return screen->findChild<SwitchScanner *>(); }
    QLineEdit *entry() const { return ::child<QLineEdit>(*screen, "wynik"); }
    QString equation() const { return ::child<QLabel>(*screen, "text_rownania")->text(); }
    QWidget *key(const QString &name) const { return ::child<QWidget>(*screen, qPrintable("key_" + name)); }
    // A key, and what it brings on the next pass (the announcement of the highlight).
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    QRect shown(const QList<QWidget *> &widgets) const;
    // Two switches: Space until the highlight is on the widget, then Return.
    void chooseByStepping(QWidget *target);
    // The group or key to choose next on the way to the key.
    QWidget *wayTo(QWidget *key) const;
    void typeBySwitches(const QString &text);

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
};

void TestSwitches::init()
{
    output = std::make_unique<LineCapture>();
}

void TestSwitches::cleanup()
{
    screen.reset();
    output.reset();
}

QRect TestSwitches::shown(const QList<QWidget *> &widgets) const
{
    QRect around;
    for (const QWidget *widget : widgets)
        around |= QRect(widget->mapTo(screen.get(), QPoint()), widget->size());
    return around;
}

// The window as the arguments ask for it, shown, with the entry focused; false where it is not.
bool TestSwitches::build(const QStringList &arguments)
{
    const auto problem = static_cast<TiveloApp *>(qApp)->setOptions(QStringList{"tivelo"} + arguments);
    if (problem) {
        qWarning("%s", qPrintable(*problem));
        return false;
    }
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get()) || !QTest::qWaitFor([this] { return entry()->hasFocus(); }))
        return false;
    output->take();
    return true;
}

void TestSwitches::scanOrder_data()
{
    QTest::addColumn<QString>("presses"); // s: a step, c: a press that chooses
    QTest::addColumn<QString>("at");
    QTest::addColumn<QStringList>("chosen");

    QTest::newRow("starts on the top row") << "" << "789" << QStringList{};
    QTest::newRow("a step, to the next row") << "s" << "456" << QStringList{};
    QTest::newRow("the tiles come last") << "sssss" << "levels" << QStringList{};
    QTest::newRow("round to the first") << "ssssss" << "789" << QStringList{};
    QTest::newRow("a group entered") << "c" << "7" << QStringList{};
    QTest::newRow("its keys in turn") << "css" << "9" << QStringList{};
    QTest::newRow("left after one pass") << "csss" << "789" << QStringList{};
    QTest::newRow("then on to the next group") << "cssss" << "456" << QStringList{};
    QTest::newRow("12: the row stays") << "sscccsc" << "123" << QStringList{"1", "2"};
    QTest::newRow("11: twice in a row") << "ssccc" << "1" << QStringList{"1"};
    QTest::newRow("-6: the top row after minus") << "ssscc" << "789" << QStringList{"-"};
    QTest::newRow("-6: then 6") << "ssscc" "scssc" << "456" << QStringList{"-", "6"};
    QTest::newRow("0 keeps its row") << "ssscsc" << "-0e" << QStringList{"0"};
    QTest::newRow("erase twice") << "ssscssc" "cssc" << "-0e" << QStringList{"e", "e"};
    QTest::newRow("check at once, then the top row") << "ssssc" << "789" << QStringList{"C"};
    QTest::newRow("12 and check") << "sscccsc" "ssc" << "789" << QStringList{"1", "2", "C"};
    QTest::newRow("a level, then the top row") << "sssss" "csc" << "789" << QStringList{"L2"};
}

// The order the highlight goes in and where it resumes after each kind of key.
void TestSwitches::scanOrder()
{
    QFETCH(QString, presses);
    QFETCH(QString, at);
    QFETCH(QStringList, chosen);
    ScanOrder order = ScanOrder::forGame();
    QStringList got;
    for (const QChar press : presses) {
        if (press == u's') {
            order.step();
        } else if (const auto item = order.choose()) {
            got << nameOf(*item);
        }
    }
    QCOMPARE(got, chosen);
    QCOMPARE(nameOf(order.position()), at);
}

void TestSwitches::idleSteps_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("idle");

    QTest::newRow("none yet") << "" << 0;
    QTest::newRow("group to group") << "ssss" << 4;
    QTest::newRow("round and on") << "sssssss" << 7;
    QTest::newRow("a group entered") << "ssc" << 0;
    QTest::newRow("its keys are no rounds") << "sscss" << 0;
    QTest::newRow("left after one pass") << "sscssss" << 1;
    QTest::newRow("a key chosen") << "sccs" << 1;
}

// The steps that count towards the rounds after which one switch's scan stops.
void TestSwitches::idleSteps()
{
    QFETCH(QString, presses);
    QFETCH(int, idle);
    ScanOrder order = ScanOrder::forGame();
    for (const QChar press : presses) {
        if (press == u's')
            order.step();
        else
            order.choose();
    }
    QCOMPARE(order.idleSteps(), idle);
    order.restart();
    QCOMPARE(order.idleSteps(), 0);
}

void TestSwitches::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("lockout");

    const QList<Qt::Key> spaceReturn{Qt::Key_Space, Qt::Key_Return};
    QTest::newRow("none") << QStringList{} << 0 << spaceReturn << 1500 << 3 << 250;
    QTest::newRow("one switch") << QStringList{"--switches", "1"} << 1 << spaceReturn << 1500 << 3 << 250;
    QTest::newRow("two switches") << QStringList{"--switches=2"} << 2 << spaceReturn << 1500 << 3 << 250;
    QTest::newRow("all set") << QStringList{"--switches", "1", "--scan-interval", "750", "--scan-rounds", "5",
                                            "--switch-lockout", "0", "--switch-keys", "F8"}
                             << 1 << QList<Qt::Key>{Qt::Key_F8} << 750 << 5 << 0;
    QTest::newRow("key names in any case, Enter as Return")
        << QStringList{"--switches", "2", "--switch-keys", "tab, enter"} << 2 << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return}
        << 1500 << 3 << 250;
    QTest::newRow("the bounds") << QStringList{"--switches", "1", "--scan-interval", "60000", "--scan-rounds", "1",
                                               "--switch-lockout", "5000"}
                                << 1 << spaceReturn << 60000 << 1 << 5000;
    QTest::newRow("with --keypad") << QStringList{"--keypad", "--switches", "1"} << 1 << spaceReturn << 1500 << 3 << 250;
}

void TestSwitches::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, count);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, interval);
    QFETCH(int, rounds);
    QFETCH(int, lockout);
    const tivelo::ParsedOptions parsed = tivelo::parseOptions(QStringList{"tivelo"} + arguments);
    QVERIFY2(parsed.request == tivelo::ParsedOptions::Request::Play, qPrintable(parsed.problem));
    const tivelo::SwitchSettings &switches = parsed.launch.switches;
    QCOMPARE(switches.count, count);
    QCOMPARE(switches.keys, keys);
    QCOMPARE(int(switches.interval.count()), interval);
    QCOMPARE(switches.rounds, rounds);
    QCOMPARE(int(switches.lockout.count()), lockout);
}

void TestSwitches::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");

    QTest::newRow("no count") << QStringList{"--switches"} << "Missing value";
    QTest::newRow("three switches") << QStringList{"--switches", "3"} << "--switches takes 1 or 2, not '3'";
    QTest::newRow("zero switches") << QStringList{"--switches", "0"} << "not '0'";
    QTest::newRow("a word") << QStringList{"--switches", "one"} << "not 'one'";
    QTest::newRow("no pad") << QStringList{"--switches", "1", "--no-keypad"} << "--no-keypad";
    QTest::newRow("interval without switches") << QStringList{"--scan-interval", "900"} << "--scan-interval is for play with switches";
    QTest::newRow("keys without switches") << QStringList{"--switch-keys", "F8"} << "--switch-keys is for";
    QTest::newRow("interval too short") << QStringList{"--switches", "1", "--scan-interval", "99"}
                                        << "--scan-interval takes a whole number from 100 to 60000, not '99'";
    QTest::newRow("interval too long") << QStringList{"--switches", "1", "--scan-interval", "60001"} << "not '60001'";
    QTest::newRow("interval in seconds") << QStringList{"--switches", "1", "--scan-interval", "1.5"} << "not '1.5'";
    QTest::newRow("interval signed") << QStringList{"--switches", "1", "--scan-interval", "+900"} << "not '+900'";
    QTest::newRow("no rounds") << QStringList{"--switches", "1", "--scan-rounds", "0"} << "--scan-rounds takes a whole number from 1 to 100";
    QTest::newRow("negative lock-out") << QStringList{"--switches", "1", "--switch-lockout", "-1"} << "not '-1'";
    QTest::newRow("lock-out too long") << QStringList{"--switches", "2", "--switch-lockout", "5001"} << "from 0 to 5000";
    QTest::newRow("no such key") << QStringList{"--switches", "1", "--switch-keys", "Space,Bogus"} << "'Bogus' is not the name of a key";
    QTest::newRow("a chord") << QStringList{"--switches", "1", "--switch-keys", "Ctrl+Space"} << "'Ctrl+Space' is not";
    QTest::newRow("no keys") << QStringList{"--switches", "1", "--switch-keys", ""} << "'' is not";
    QTest::newRow("one key twice") << QStringList{"--switches", "1", "--switch-keys", "Enter,Return"} << "twice";
    QTest::newRow("two switches, one key") << QStringList{"--switches", "2", "--switch-keys", "F8"} << "names two keys";
    QTest::newRow("two switches, three keys") << QStringList{"--switches", "2", "--switch-keys", "F7,F8,F9"} << "names two keys";
}

// A bad value is a mistake, told as any other mistake on the command line is.
void TestSwitches::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    const tivelo::ParsedOptions parsed = tivelo::parseOptions(QStringList{"tivelo"} + arguments);
    QCOMPARE(parsed.request, tivelo::ParsedOptions::Request::Mistake);
    QVERIFY2(parsed.problem.contains(told), qPrintable(parsed.problem));
}

// The pad shows with switches, and the highlight starts on its top row.
void TestSwitches::padShows()
{
    for (const char *count : {"1", "2"}) {
        QVERIFY(build({"--switches", count}));
        const auto *pad = screen->findChild<NumberPad *>();
        QVERIFY(pad && pad->isVisible());
        QCOMPARE(screen->scene_size(), QSize(800 + tivelo::PAD_SIZE.width(), 600));
        QCOMPARE(scanner()->highlighted(), pad->rows().front());
        screen.reset();
    }
}

// The frame surrounds the group, then the key, a thick frame with a light core and dark edges,
// and moves nothing of the layout.
void TestSwitches::highlightFrame()
{
    QVERIFY(build({"--switches", "2", "--switch-lockout", "0"}));
    QList<QRect> laidOut;
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (const QWidget *widget : widgets)
        laidOut << widget->geometry();
    const ScanHighlight *frame = scanner()->frame();
    QVERIFY(frame->thickness() >= 6);
    QCOMPARE(frame->thickness(), tivelo::SCAN_FRAME);

    // The top row, then 4 5 6, entered, and its 5.
    const auto check = [&](const QList<QWidget *> &framed) {
        const QRect around = shown(framed);
        const int t = frame->thickness();
        QCOMPARE(frame->geometry(), around.adjusted(-t, -t, t, t));
        QVERIFY(frame->isVisible());
        const QImage shown = screen->grab().toImage();
        const int middle = around.center().y();
        // Dark, light, dark from the outside in on the left side; the key inside as it was.
        QCOMPARE(shown.pixelColor(around.left() - t, middle), tivelo::HIGHLIGHT_EDGE);
        QCOMPARE(shown.pixelColor(around.left() - t / 2, middle), tivelo::HIGHLIGHT_CORE);
        QCOMPARE(shown.pixelColor(around.left() - 1, middle), tivelo::HIGHLIGHT_EDGE);
        QVERIFY(shown.pixelColor(around.left() + t, middle) != tivelo::HIGHLIGHT_CORE);
    };
    check({key("7"), key("8"), key("9")});
    press(Qt::Key_Space);
    check({key("4"), key("5"), key("6")});
    press(Qt::Key_Return);
    check({key("4")});
    press(Qt::Key_Space);
    check({key("5")});
    // The tiles, framed without the label beside them.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Space);
    QCOMPARE(scanner()->highlighted(), screen->findChild<ScanGroup *>("poziomy"));
    check({::child<QWidget>(*screen, "b1"), ::child<QWidget>(*screen, "b2"), ::child<QWidget>(*screen, "b3")});

    for (int i = 0; i < widgets.size(); ++i) {
        if (widgets[i] != frame)
            QCOMPARE(widgets[i]->geometry(), laidOut[i]);
    }
}

// At full screen on a large screen the frame is as much thicker as the scene is larger.
void TestSwitches::frameScales()
{
    QVERIFY(build({"--switches", "2", "--fullscreen"}));
    QTRY_COMPARE(screen->geometry(), screen->screen()->geometry());
    const qreal factor = screen->findChild<SceneScale *>()->factor();
    QVERIFY2(factor > 2, qPrintable(QString::number(factor)));
    const ScanHighlight *frame = scanner()->frame();
    QCOMPARE(frame->thickness(), qRound(tivelo::SCAN_FRAME * factor));
    const QList<QWidget *> row{key("7"), key("8"), key("9")};
    int t = frame->thickness();
    QTRY_COMPARE(frame->geometry(), shown(row).adjusted(-t, -t, t, t));
    // And back to the window's size.
    screen->set_full_screen(false);
    QTRY_COMPARE(frame->thickness(), tivelo::SCAN_FRAME);
    t = frame->thickness();
    QTRY_COMPARE(frame->geometry(), shown(row).adjusted(-t, -t, t, t));
}

// The highlighted group, key or tile is "selected" to a screen reader, and it is told so as the
// highlight moves; its name is what is said; the entry keeps the focus.
void TestSwitches::toldToScreenReader()
{
    QVERIFY(build({"--switches", "2", "--switch-lockout", "0"}));
    const auto selected = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->state().selected; };
    const QList<QWidget *> scanned{screen->findChild<ScanGroup *>("poziomy"), key("7")->parentWidget(), key("7"),
                                   ::child<QWidget>(*screen, "b2")};
    const auto onlySelected = [&](QWidget *highlighted) {
        for (QWidget *widget : scanned)
            QVERIFY2(selected(widget) == (widget == highlighted), qPrintable(widget->objectName()));
    };
    const auto *announcer = screen->findChild<Announcer *>();
    QSignalSpy said(announcer, &Announcer::said);
    // At a child's pace: each press once the screen reader has been told the last highlight.
    const auto step = [&](Qt::Key key) {
        press(key);
        QTRY_VERIFY(!announcer->isSaying());
    };

    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(key("7")->parentWidget());
    QCOMPARE(row->role(), QAccessible::Grouping);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("7 8 9"));
    QCOMPARE(row->childCount(), 3);
    onlySelected(key("7")->parentWidget());
    step(Qt::Key_Return);
    onlySelected(key("7"));
    QAccessibleInterface *seven = QAccessible::queryAccessibleInterface(key("7"));
    QCOMPARE(seven->role(), QAccessible::Button);
    QCOMPARE(seven->text(QAccessible::Name), QStringLiteral("7"));
    QVERIFY(seven->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(entry()->hasFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(entry())->state().focused);

    // Out of the row, round to the tiles and into them.
    for (int i = 0; i < 3 + 5; ++i)
        step(Qt::Key_Space);
    onlySelected(screen->findChild<ScanGroup *>("poziomy"));
    QCOMPARE(QAccessible::queryAccessibleInterface(screen->findChild<ScanGroup *>("poziomy"))->text(QAccessible::Name),
             QStringLiteral("Levels"));
    step(Qt::Key_Return);
    step(Qt::Key_Space);
    onlySelected(::child<QWidget>(*screen, "b2"));
    QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(::child<QWidget>(*screen, "b2"));
    QCOMPARE(tile->role(), QAccessible::RadioButton);
    QCOMPARE(tile->text(QAccessible::Name), QStringLiteral("Level 2"));
    QVERIFY(!tile->state().checked);
    QVERIFY(QAccessible::queryAccessibleInterface(::child<QWidget>(*screen, "b1"))->state().checked);
    QVERIFY(entry()->hasFocus());

    QStringList spoken;
    for (const QList<QVariant> &arguments : said)
        spoken << arguments.at(0).toString();
    // A step at a time, each is heard, in order.
    const QStringList expected{"7", "8", "9", "7 8 9", "4 5 6", "1 2 3", "minus 0 erase", "check", "Levels",
                               "Level 1", "Level 2"};
    QCOMPARE(spoken, expected);
}

// Space and Enter belong to the switches in the whole window; digits typed still reach the entry.
void TestSwitches::switchesBesideKeyboard()
{
    QVERIFY(build({"--switches", "2", "--switch-lockout", "0"}));
    QTest::keyClicks(entry(), QStringLiteral("12"));
    press(Qt::Key_Space);
    press(Qt::Key_Enter);
    QCOMPARE(scanner()->highlighted(), key("4"));
    QTest::keyClicks(entry(), QStringLiteral("3"));
    press(Qt::Key_Return);
    // Return chose the 4: the answer was neither sent nor given a space.
    QCOMPARE(entry()->text(), QStringLiteral("1234"));
    QVERIFY(output->take().empty());
    // And from the check button, which has the focus after Tab, the same keys scan.
    QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b4"));
    press(Qt::Key_Space);
    QCOMPARE(scanner()->highlighted(), screen->findChild<ScanGroup *>("pad_row_2"));
    QVERIFY(output->take().empty());
}

QWidget *TestSwitches::wayTo(QWidget *target) const
{
    const QWidget *highlighted = scanner()->highlighted();
    auto *group = qobject_cast<ScanGroup *>(target->parentWidget());
    // A group of one is its key; in the group, the key itself.
    if (group->items().size() == 1 || highlighted == target || group->items().contains(highlighted))
        return target;
    return group;
}

void TestSwitches::chooseByStepping(QWidget *target)
{
    for (int steps = 0; scanner()->highlighted() != target; ++steps) {
        QVERIFY2(steps < 20, qPrintable(target->objectName()));
        press(Qt::Key_Space);
    }
    press(Qt::Key_Return);
}

void TestSwitches::typeBySwitches(const QString &text)
{
    for (const QChar c : text + u'\n') {
        QWidget *target = c == u'\n' ? key(QStringLiteral("check")) : key(accessibleName(c));
        while (true) {
            QWidget *next = wayTo(target);
            chooseByStepping(next);
            if (QTest::currentTestFailed() || next == target)
                break;
        }
    }
}

// A game with two switches: a wrong answer, a right one below zero at level 1, a level change,
// each with the lines a game by keyboard writes; the entry keeps the focus throughout.
void TestSwitches::playWithTwoSwitches()
{
    QVERIFY(build({"--switches", "2", "--switch-lockout", "0"}));
    ShownEquation shown = *ShownEquation::read(equation());
    const QString wrong = QString::number(shown.result() + 1);
    typeBySwitches(wrong);
    QString problem = answerProblem(output->take(), {shown.result(), wrong.toStdString(), false}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(::child<MarkupLabel>(*screen, "komunikat")->markupText(), BAD);

    // Level 1 afresh until it draws a subtraction below zero.
    for (int i = 0; i < 200 && shown.result() >= 0; ++i) {
        chooseByStepping(screen->findChild<ScanGroup *>("poziomy"));
        chooseByStepping(::child<QWidget>(*screen, "b1"));
        output->take();
        shown = *ShownEquation::read(equation());
    }
    QVERIFY2(shown.result() < 0, qPrintable(equation()));
    const QString right = QString::number(shown.result());
    typeBySwitches(right);
    problem = answerProblem(output->take(), {shown.result(), right.toStdString(), true}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(::child<MarkupLabel>(*screen, "komunikat")->markupText(), GOOD);

    chooseByStepping(screen->findChild<ScanGroup *>("poziomy"));
    chooseByStepping(::child<QWidget>(*screen, "b3"));
    QCOMPARE(screen->level(), tivelo::P3);
    problem = drawProblem(output->take(), 0, tivelo::P3, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(entry()->hasFocus());
}

void TestSwitches::lockout_data()
{
    QTest::addColumn<QString>("lockout");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("moves");

    // The longest there is, far longer than the presses here take.
    QTest::newRow("five seconds") << "5000" << 1 << 1;
    QTest::newRow("none") << "0" << 2 << 3;
}

// A second press right after the first counts only where there is no lock-out; a held switch
// repeats, and its repeats are no presses either. Nothing reaches the entry.
void TestSwitches::lockout()
{
    QFETCH(QString, lockout);
    QFETCH(int, steps);
    QFETCH(int, moves);
    QVERIFY(build({"--switches", "2", "--switch-lockout", lockout}));
    QSignalSpy moved(scanner(), &SwitchScanner::highlightChanged);
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    QCOMPARE(moved.size(), steps);
    QTest::keyPress(entry(), Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // As the keyboard's, which sendEvent would not leave it.
    QSpontaneKeyEvent::setSpontaneous(&repeat);
    qApp->notify(entry(), &repeat);
    QTest::keyRelease(entry(), Qt::Key_Return);
    QCOMPARE(moved.size(), moves);
    QVERIFY(entry()->text().isEmpty());
    const std::vector<std::string> lines = output->take();
    QVERIFY2(lines.empty(), qPrintable(quoted(lines)));
}

// One switch: the highlight moves by itself, stops after the rounds with no press, and the next
// press starts it again, choosing nothing.
void TestSwitches::oneSwitchStops()
{
    QVERIFY(build({"--switches", "1", "--scan-interval", "100", "--scan-rounds", "2", "--switch-lockout", "0"}));
    QSignalSpy moved(scanner(), &SwitchScanner::highlightChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!scanner()->highlighted(), 10000);
    const QStringList names{"4 5 6", "1 2 3", "minus 0 erase", "check", "Levels", "7 8 9"};
    QStringList seen;
    for (const QList<QVariant> &arguments : moved) {
        const auto *widget = arguments.at(0).value<QWidget *>();
        seen << (widget ? widget->accessibleName() : QStringLiteral("-"));
    }
    QCOMPARE(seen, names + names.mid(0, names.size() - 1) + QStringList{"-"});
    moved.clear();
    press(Qt::Key_Space);
    QCOMPARE(scanner()->highlighted(), key("7")->parentWidget());
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(output->take().empty());
    // It runs again, and a press chooses.
    QTRY_COMPARE(scanner()->highlighted(), key("4")->parentWidget());
    press(Qt::Key_Return);
    QVERIFY(qobject_cast<QAbstractButton *>(scanner()->highlighted()));
}

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    TestSwitches test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_switches.moc"
