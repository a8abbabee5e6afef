// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "child.h"
#include "rules.h"
#include "spokenequation.h"
#include "testscreen.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

// What a screen reader is told, read from the accessible tree and from the events a screen
// reader receives, while the game is played through its widgets.

namespace {

enum class Route { Click, Space, Alt, Arrow };
enum class Answer { Enter, KeypadEnter, Button };

// The texts the screen has had the screen reader speak. The real screen reader hears them in
// tests/e2e/orca.sh; here it is the one announcer that tells it.
class Notifications : public QObject
{
public:
    explicit Notifications(QWidget *screen)
    {
        const QList<Announcer *> announcers = screen->findChildren<Announcer *>();
        QCOMPARE(announcers.size(), 1);
        connect(announcers.front(), &Announcer::said, this, [this](const QString &text) { spoken << text; });
    }

    QStringList take() { return std::exchange(spoken, {}); }

private:
    QStringList spoken;
};

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Answer)

class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void selectedLevel_data();
    void selectedLevel();
    void answerIsHeard_data();
    void answerIsHeard();
    void feedbackPicture_data();
    void feedbackPicture();
    void announcementsApart();

private:
    template<typename T>
    T *child(const QString &name) const
    {
        return ::child<T>(*screen, qPrintable(name));
    }
    static QAccessibleInterface *face(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }
    QLineEdit *entry() const { return child<QLineEdit>(QStringLiteral("wynik")); }
    ShownEquation current() const;
    // The shown equation in the words a speech engine reads right.
    QString spoken() const;
    void selectLevel(int val, Route route);
    void answer(bool right, Answer how);
    // Waits for the announcements that follow an action, until the announcer has told them all.
    QStringList heard();
    // What a screen reader says as the entry takes the focus, and a braille display shows beside the typed text.
    QString entryName() const { return face(entry())->text(QAccessible::Name); }

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<MainScreen> screen;
};

void TestAccess::init()
{
    output = std::make_unique<LineCapture>();
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    notifications = std::make_unique<Notifications>(screen.get());
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    QTRY_VERIFY(entry()->hasFocus());
    QCOMPARE(heard(), QStringList());
}

void TestAccess::cleanup()
{
    notifications.reset();
    screen.reset();
    output.reset();
}

ShownEquation TestAccess::current() const
{
    const QString text = child<QLabel>(QStringLiteral("text_rownania"))->text();
    const auto parsed = ShownEquation::read(text);
    if (!parsed)
        qFatal("not an equation: %s", qPrintable(text));
    return *parsed;
}

QString TestAccess::spoken() const
{
    const ShownEquation e = current();
    return tivelo::spokenEquation(e.x, static_cast<tivelo::Dzialanie>(e.op), e.y);
}

QStringList TestAccess::heard()
{
    // The announcer speaks on the next pass of the event loop at the soonest, and later when it
    // spoke a moment ago: once a call queued after the action has run, and the announcer has
    // nothing waiting, every announcement the action brought has been made.
    bool passed = false;
    QTimer::singleShot(0, notifications.get(), [&passed] { passed = true; });
    const auto *announcer = screen->findChild<Announcer *>();
    if (!QTest::qWaitFor([&] { return passed && !announcer->isSaying(); }))
        QTest::qFail("the announcer did not speak", __FILE__, __LINE__);
    return notifications->take();
}

void TestAccess::selectLevel(int val, Route route)
{
    auto *tile = child<QPushButton>(QStringLiteral("b%1").arg(val));
    switch (route) {
    case Route::Click:
        QTest::mouseClick(tile, Qt::LeftButton);
        break;
    case Route::Space:
        tile->setFocus(Qt::TabFocusReason);
        QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
        break;
    case Route::Alt:
        QTest::keyClick(screen->windowHandle(), Qt::Key(Qt::Key_0 + val), Qt::AltModifier);
        // A shortcut presses its button for a moment before the click.
        QVERIFY(tile->isDown());
        QTRY_VERIFY(!tile->isDown());
        break;
    case Route::Arrow:
        // From the tile on its left, which is the selected one.
        child<QPushButton>(QStringLiteral("b%1").arg(val - 1))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), tile);
        break;
    }
}

void TestAccess::answer(bool right, Answer how)
{
    const int result = current().result();
    QTest::keyClicks(entry(), QString::number(right ? result : result + 1));
    switch (how) {
    case Answer::Enter:
        QTest::keyClick(entry(), Qt::Key_Return);
        break;
    case Answer::KeypadEnter:
        QTest::keyClick(entry(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Answer::Button:
        QTest::mouseClick(child<QPushButton>(QStringLiteral("b4")), Qt::LeftButton);
        break;
    }
}

void TestAccess::selectedLevel_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("val");

    QTest::newRow("click") << 1 << Route::Click << 2;
    QTest::newRow("click back to the first") << 3 << Route::Click << 1;
    // An exclusive group does not uncheck its checked button, but the click must still start afresh.
    QTest::newRow("click on the selected tile") << 1 << Route::Click << 1;
    QTest::newRow("space") << 1 << Route::Space << 3;
    QTest::newRow("space on the selected tile") << 2 << Route::Space << 2;
    QTest::newRow("alt") << 1 << Route::Alt << 2;
    QTest::newRow("alt on the selected level") << 3 << Route::Alt << 3;
    QTest::newRow("arrow") << 2 << Route::Arrow << 3;
}

void TestAccess::selectedLevel()
{
    QFETCH(int, from);
    QFETCH(Route, route);
    QFETCH(int, val);
    if (from != 1) {
        QTest::mouseClick(child<QPushButton>(QStringLiteral("b%1").arg(from)), Qt::LeftButton);
        heard();
    }
    // A message to be cleared and a notification of its own, before the change under test.
    answer(false, Answer::Enter);
    QCOMPARE(heard().size(), 1);
    output->take();

    selectLevel(val, route);

    for (int i = 1; i <= 3; ++i) {
        const QAccessible::State state = face(child<QPushButton>(QStringLiteral("b%1").arg(i)))->state();
        QVERIFY2(state.checkable, qPrintable(QString::number(i)));
        QCOMPARE(bool(state.checked), i == val);
    }
    QCOMPARE(heard(), QStringList{QStringLiteral("Level %1. %2").arg(val).arg(spoken())});
    QCOMPARE(entryName(), spoken());
    // A new equation was drawn: its range line, unless it is a division.
    if (current().op != ':')
        QCOMPARE(output->take().size(), std::size_t(1));
}

void TestAccess::answerIsHeard_data()
{
    QTest::addColumn<Answer>("how");
    QTest::addColumn<bool>("right");

    QTest::newRow("wrong by Enter") << Answer::Enter << false;
    QTest::newRow("wrong by keypad Enter") << Answer::KeypadEnter << false;
    QTest::newRow("wrong by the check button") << Answer::Button << false;
    QTest::newRow("right by Enter") << Answer::Enter << true;
    QTest::newRow("right by keypad Enter") << Answer::KeypadEnter << true;
    QTest::newRow("right by the check button") << Answer::Button << true;
}

void TestAccess::answerIsHeard()
{
    QFETCH(Answer, how);
    QFETCH(bool, right);
    // At the level with every operation, and after a first answer, so that the next one must be heard anew.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("b3")), Qt::LeftButton);
    heard();
    QCOMPARE(entryName(), spoken());

    for (int i = 0; i < 2; ++i) {
        // Twice the same words, after a wrong answer, must be spoken twice.
        const QString before = spoken();
        answer(right, how);
        const QString message = right ? QStringLiteral("Good :)") : QStringLiteral("Bad :(");
        QCOMPARE(heard(), QStringList{message + u' ' + spoken()});
        if (!right)
            QCOMPARE(spoken(), before);
        // The entry keeps the focus, named by the equation now shown, and nothing else tells
        // the equation: no description or label, which a screen reader would read besides.
        QVERIFY(entry()->hasFocus());
        QCOMPARE(entryName(), spoken());
        QVERIFY(face(entry())->text(QAccessible::Description).isEmpty());
        QVERIFY(face(entry())->relations(QAccessible::Label).isEmpty());
    }
}

void TestAccess::feedbackPicture_data()
{
    QTest::addColumn<QList<int>>("answers"); // 1 right, 0 wrong, -1 a level change
    QTest::addColumn<QString>("name");

    QTest::newRow("blank at the start") << QList<int>{} << QString();
    QTest::newRow("wrong") << QList<int>{0} << QStringLiteral("Wrong");
    QTest::newRow("right") << QList<int>{1} << QStringLiteral("Right");
    QTest::newRow("right after wrong") << QList<int>{0, 1} << QStringLiteral("Right");
    QTest::newRow("blank after a level change") << QList<int>{1, -1} << QString();
}

void TestAccess::feedbackPicture()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, name);
    for (const int step : answers) {
        if (step < 0)
            QTest::mouseClick(child<QPushButton>(QStringLiteral("b2")), Qt::LeftButton);
        else
            answer(step == 1, Answer::Enter);
    }
    QAccessibleInterface *picture = face(child<QWidget>(QStringLiteral("komunikat_button")));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), name);
    // Blank, it is nothing to a screen reader: an unnamed picture is never presented.
    QCOMPARE(bool(picture->state().invisible), name.isEmpty());
    QVERIFY(!picture->state().focusable);
}

// Texts said in one pass are told as one; the next is told no sooner than Orca 48 takes it
// (0.1 s after the last), and a later one meanwhile takes its place.
void TestAccess::announcementsApart()
{
    auto *announcer = screen->findChild<Announcer *>();
    QElapsedTimer clock;
    QList<qint64> toldAt;
    connect(announcer, &Announcer::said, this, [&] { toldAt << clock.elapsed(); });
    clock.start();
    announcer->say(QStringLiteral("7 8 9"));
    announcer->say(QStringLiteral("Bad :( 1 plus 1 equals"));
    QCOMPARE(heard(), QStringList{QStringLiteral("7 8 9. Bad :( 1 plus 1 equals")});

    announcer->say(QStringLiteral("4 5 6"));
    QCoreApplication::processEvents();
    QVERIFY(announcer->isSaying());
    QTimer::singleShot(0, announcer, [announcer] { announcer->say(QStringLiteral("1 2 3")); });
    QCOMPARE(heard(), QStringList{QStringLiteral("1 2 3")});
    QCOMPARE(toldAt.size(), 2);
    QVERIFY2(toldAt[1] - toldAt[0] > 100, qPrintable(QString::number(toldAt[1] - toldAt[0])));
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_access.moc"
