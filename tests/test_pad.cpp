// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pad and the scaled scene: options, a game played by touch alone, the keys as a
// screen reader finds them, and the scene at the screen sizes a board or a tablet has.

#include "LevelButton.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "NumberPad.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"
#include "outcomes.h"
#include "pictures.h"
#include "scene.h"
#include "testscreen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>

using Lines = std::vector<std::string>;

namespace {

const QStringList PAD_KEYS{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "minus", "erase", "check"};

QString keyName(QChar c)
{
    return c == u'-' ? QStringLiteral("minus") : QString(c);
}

} // namespace

class TestPad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void options_data();
    void options();
    void badOptions_data();
    void badOptions();
    void touchscreenShowsThePad();
    void padOnAShownWindow();
    void lateTouchscreen_data();
    void lateTouchscreen();
    void playByTouch();
    void eraseAndMinus();
    void keys_data();
    void keys();
    void pressedFace();
    void keyboardBesideThePad();
    void screenReaderPressesKeys();
    void fit_data();
    void fit();
    void scaled_data();
    void scaled();
    void fullScreenToggles();

private:
    void build(const QStringList &arguments);
    QWidget *key(const QString &name) const { return ::child<QWidget>(*screen, qPrintable("key_" + name)); }
    QLineEdit *entry() const { return ::child<QLineEdit>(*screen, "wynik"); }
    QString equation() const { return ::child<QLabel>(*screen, "text_rownania")->text(); }
    ShownEquation current() const { return *ShownEquation::read(equation()); }
    void tap(QWidget *widget);
    void tapText(const QString &text);

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
    std::unique_ptr<QPointingDevice> touchscreen;
};

void TestPad::init()
{
    output = std::make_unique<LineCapture>();
}

void TestPad::cleanup()
{
    screen.reset();
    touchscreen.reset();
    output.reset();
    static_cast<TiveloApp *>(qApp)->setOptions({QStringLiteral("tivelo")});
}

void TestPad::build(const QStringList &arguments)
{
    const auto problem = static_cast<TiveloApp *>(qApp)->setOptions(QStringList{"tivelo"} + arguments);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    output->take();
}

// A finger on the middle of the widget and off again.
void TestPad::tap(QWidget *widget)
{
    if (!touchscreen)
        touchscreen.reset(QTest::createTouchDevice());
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::touchEvent(window, touchscreen.get()).press(0, at, window);
    QTest::touchEvent(window, touchscreen.get()).release(0, at, window);
}

void TestPad::tapText(const QString &text)
{
    for (const QChar c : text)
        tap(key(keyName(c)));
}

void TestPad::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<bool>("pad");
    QTest::addColumn<bool>("full");

    QTest::newRow("no option") << QStringList{} << false << false << false;
    QTest::newRow("--keypad") << QStringList{"--keypad"} << false << true << false;
    QTest::newRow("--no-keypad") << QStringList{"--no-keypad"} << false << false << false;
    QTest::newRow("a touchscreen") << QStringList{} << true << true << false;
    QTest::newRow("a touchscreen, --no-keypad") << QStringList{"--no-keypad"} << true << false << false;
    QTest::newRow("--no-keypad wins over --keypad") << QStringList{"--keypad", "--no-keypad"} << false << false << false;
    QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << false << false << true;
    QTest::newRow("--fullscreen --keypad") << QStringList{"--fullscreen", "--keypad"} << false << true << true;
}

void TestPad::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, touch);
    QFETCH(bool, pad);
    QFETCH(bool, full);
    if (touch)
        touchscreen.reset(QTest::createTouchDevice());
    build(arguments);

    const auto *numberPad = screen->findChild<NumberPad *>();
    QCOMPARE(numberPad != nullptr, pad);
    const QSize laidOut = pad ? QSize(800 + tivelo::PAD_SIZE.width(), 600) : QSize(800, 600);
    QCOMPARE(screen->scene_size(), laidOut);
    QCOMPARE(screen->isFullScreen(), full);
    if (full) {
        QCOMPARE(screen->geometry(), screen->screen()->geometry());
    } else {
        QCOMPARE(screen->size(), laidOut);
        QCOMPARE(screen->minimumSize(), laidOut);
        QCOMPARE(screen->maximumSize(), laidOut);
    }
    if (numberPad) {
        // Beside the scene, never over it: the scene's widgets are all left of it.
        const QRect padRect(numberPad->mapTo(screen.get(), QPoint()), numberPad->size());
        for (const char *name : {"b3", "wynik", "b4", "komunikat"}) {
            const auto *widget = ::child<QWidget>(*screen, name);
            const QRect rect(widget->mapTo(screen.get(), QPoint()), widget->size());
            QVERIFY2(!rect.intersects(padRect), name);
        }
    }
}

void TestPad::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");

    QTest::newRow("misspelt") << QStringList{"--keypd"} << "keypd";
    QTest::newRow("an argument") << QStringList{"board"} << "board";
}

void TestPad::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    const auto problem = static_cast<TiveloApp *>(qApp)->setOptions(QStringList{"tivelo"} + arguments);
    QVERIFY(problem);
    QVERIFY2(problem->contains(told), qPrintable(*problem));
}

// Found at start, a touchscreen brings the pad; registered later, it brings it untouched too:
// GNOME's virtual touchscreen is made by a touch that reaches no window.
void TestPad::touchscreenShowsThePad()
{
    build({});
    QVERIFY(!screen->findChild<NumberPad *>());
    touchscreen.reset(QTest::createTouchDevice());
    QTRY_VERIFY(screen->findChild<NumberPad *>());
    QTRY_COMPARE(screen->width(), 800 + tivelo::PAD_SIZE.width());
    screen.reset();
    build({});
    QVERIFY(screen->findChild<NumberPad *>());
    QCOMPARE(screen->width(), 800 + tivelo::PAD_SIZE.width());
}

// The pad asked for on a shown window, as a touchscreen first touched will: the window is
// fitted to its screen as one started with the pad, grown or scaled down, the pad beside or
// below the scene and over none of it. Run on a screen with room, and on 800x480 and 800x1280.
void TestPad::padOnAShownWindow()
{
    // The frame (the offscreen platform's is 2 px) is known once shown, and fitted a moment later.
    const auto fitted = [this] { return screen->screen()->availableGeometry().contains(screen->frameGeometry()); };
    build({"--keypad"});
    QTRY_VERIFY(fitted());
    const QSize atStart = screen->size();
    screen.reset();
    build({});
    QTRY_VERIFY(fitted());
    const QPoint before = screen->frameGeometry().topLeft();
    screen->show_pad();
    QTRY_COMPARE(screen->size(), atStart);
    QCOMPARE(screen->maximumSize(), atStart);
    QVERIFY(fitted());
    QCOMPARE(screen->frameGeometry().topLeft(), before);
    const auto *numberPad = screen->findChild<NumberPad *>();
    const QRect padRect(numberPad->mapTo(screen.get(), QPoint()), numberPad->size());
    QVERIFY(screen->rect().contains(padRect));
    for (const char *name : {"b3", "wynik", "b4", "komunikat"}) {
        const auto *widget = ::child<QWidget>(*screen, name);
        QVERIFY2(!QRect(widget->mapTo(screen.get(), QPoint()), widget->size()).intersects(padRect), name);
    }
    for (const QString &name : PAD_KEYS)
        QVERIFY2(key(name)->width() >= 48 && key(name)->height() >= 48, qPrintable(name));
    // It plays: a key types into the entry.
    tap(key(QStringLiteral("7")));
    QCOMPARE(entry()->text(), QStringLiteral("7"));
}

void TestPad::lateTouchscreen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<bool>("pad");

    QTest::newRow("a tile") << QStringList{} << "b2" << true;
    QTest::newRow("the check button") << QStringList{} << "b4" << true;
    QTest::newRow("--no-keypad") << QStringList{"--no-keypad"} << "b2" << false;
    QTest::newRow("--no-keypad, the check button") << QStringList{"--no-keypad"} << "b4" << false;
}

// A touchscreen that comes after the start (a board's cable plugged in, GNOME's virtual one made at
// the first touch) brings the pad at its first touch, and that touch still does what it was
// meant to: the tile selects its level, the check button judges the answer typed before.
void TestPad::lateTouchscreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, tapped);
    QFETCH(bool, pad);
    build(arguments);
    touchscreen.reset(QTest::createTouchDevice());
    QVERIFY(!screen->findChild<NumberPad *>());

    const QRect checkButton = ::child<QWidget>(*screen, "b4")->geometry();
    const ShownEquation before = current();
    const QString typed = QString::number(before.result() + 1);
    if (tapped == "b4")
        QTest::keyClicks(entry(), typed);
    tap(::child<QWidget>(*screen, qPrintable(tapped)));
    if (tapped == "b2") {
        QCOMPARE(screen->level(), tivelo::P2);
        const QString problem = drawProblem(output->take(), 0, tivelo::P2, equation());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    } else {
        const QString problem = answerProblem(output->take(), {before.result(), typed.toStdString(), false}, tivelo::P1, equation());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(::child<MarkupLabel>(*screen, "komunikat")->markupText(), BAD);
    }
    QCoreApplication::processEvents();
    QCOMPARE(screen->findChild<NumberPad *>() != nullptr, pad);
    if (!pad) {
        QCOMPARE(screen->size(), QSize(800, 600));
        return;
    }
    // The window grows by the pad as at a start with it, and the scene stays where it was.
    const QSize laidOut(800 + tivelo::PAD_SIZE.width(), 600);
    QCOMPARE(screen->scene_size(), laidOut);
    QTRY_COMPARE(screen->size(), laidOut);
    QCOMPARE(screen->minimumSize(), laidOut);
    QCOMPARE(screen->maximumSize(), laidOut);
    QCOMPARE(::child<QWidget>(*screen, "b4")->geometry(), checkButton);
    // The pad plays at once.
    const ShownEquation shown = current();
    const QString result = QString::number(shown.result());
    tapText(result);
    tap(key(QStringLiteral("check")));
    const QString problem = answerProblem(output->take(), {shown.result(), result.toStdString(), true}, screen->level(), equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A game by touch alone: the tiles tapped, every answer typed and checked on the pad, with the
// same lines as typed on a keyboard.
void TestPad::playByTouch()
{
    touchscreen.reset(QTest::createTouchDevice());
    build({});
    for (const char *tile : {"b2", "b3", "b1"}) {
        tap(::child<LevelButton>(*screen, tile));
        const tivelo::Zakres level = screen->level();
        QCOMPARE(level, tivelo::zakres_poziomu(tile[1] - '0'));
        QString problem = drawProblem(output->take(), 0, level, equation());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        for (const bool right : {false, true}) {
            const ShownEquation before = current();
            const QString typed = QString::number(before.result() + (right ? 0 : 1));
            tapText(typed);
            QCOMPARE(entry()->text(), typed);
            tap(key(QStringLiteral("check")));
            problem = answerProblem(output->take(), {before.result(), typed.toStdString(), right}, level, equation());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(::child<MarkupLabel>(*screen, "komunikat")->markupText(), right ? GOOD : BAD);
            QVERIFY(entry()->text().isEmpty());
            QVERIFY(entry()->hasFocus());
        }
    }
}

void TestPad::eraseAndMinus()
{
    touchscreen.reset(QTest::createTouchDevice());
    build({});
    // Erase takes the last character, and nothing from an empty entry.
    tapText(QStringLiteral("123"));
    tap(key(QStringLiteral("erase")));
    QCOMPARE(entry()->text(), QStringLiteral("12"));
    tap(key(QStringLiteral("erase")));
    tap(key(QStringLiteral("erase")));
    tap(key(QStringLiteral("erase")));
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(output->take().empty());

    // Right answers until level 1 draws a subtraction below zero, answered with the minus key.
    for (int i = 0; i < 500 && current().result() >= 0; ++i) {
        tapText(QString::number(current().result()));
        tap(key(QStringLiteral("check")));
    }
    const ShownEquation negative = current();
    QVERIFY2(negative.result() < 0, qPrintable(equation()));
    output->take();
    const QString typed = QString::number(negative.result());
    tapText(typed);
    QCOMPARE(entry()->text(), typed);
    tap(key(QStringLiteral("check")));
    const QString problem = answerProblem(output->take(), {negative.result(), typed.toStdString(), true}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPad::keys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    for (const QString &name : PAD_KEYS) {
        const QString typed = name == "minus" ? "-" : name.size() == 1 ? name : QString();
        QTest::newRow(qPrintable(name)) << name << typed;
    }
}

// Every key: its name, its size, the focus left with the entry, and what it types.
void TestPad::keys()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    build({"--keypad"});
    auto *button = qobject_cast<QPushButton *>(key(name));
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), name);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY2(button->width() >= 64 && button->height() >= 64,
             qPrintable(QStringLiteral("%1x%2").arg(button->width()).arg(button->height())));
    QVERIFY(button->visibleRegion() == QRegion(button->rect()));

    QTRY_VERIFY(entry()->hasFocus());
    entry()->setText(QStringLiteral("4"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(entry()->hasFocus());
    if (name == "erase")
        QVERIFY(entry()->text().isEmpty());
    else if (name == "check")
        QCOMPARE(output->take().at(1), std::string("4"));
    else
        QCOMPARE(entry()->text(), QStringLiteral("4") + typed);
}

// A held key looks held.
void TestPad::pressedFace()
{
    build({"--keypad"});
    for (const QString &name : PAD_KEYS) {
        auto *button = qobject_cast<QPushButton *>(key(name));
        const QImage up = button->grab().toImage();
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(button->isDown());
        const QImage down = button->grab().toImage();
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY2(up != down, qPrintable(name));
    }
    // The pad's faces are the pictures listed for it, every one in use.
    QSet<QString> used;
    for (const PictureButton *button : screen->findChild<NumberPad *>()->findChildren<PictureButton *>())
        used << button->normalPicture() << button->pressedPicture();
    QSet<QString> listed;
    for (const QString &picture : QStringLiteral(TIVELO_PAD_PICTURES).split(u' '))
        listed << QStringLiteral("images/%1.png").arg(picture);
    QCOMPARE(used, listed);
}

// A real keyboard works at any time beside the pad, into the same answer.
void TestPad::keyboardBesideThePad()
{
    build({"--keypad"});
    QTRY_VERIFY(entry()->hasFocus());
    const ShownEquation shown = current();
    const QString result = QString::number(shown.result());
    QTest::mouseClick(key(result.left(1)), Qt::LeftButton);
    for (const QChar c : result.mid(1))
        QTest::keyClick(screen->windowHandle(), c.toLatin1());
    QCOMPARE(entry()->text(), result);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Return);
    const QString problem = answerProblem(output->take(), {shown.result(), result.toStdString(), true}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A screen reader finds each key as a named button and presses it through its action.
void TestPad::screenReaderPressesKeys()
{
    build({"--keypad"});
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(screen.get());
    QVERIFY(window);
    QStringList found;
    QList<QAccessibleInterface *> pending{window};
    QHash<QString, QAccessibleInterface *> byName;
    while (!pending.isEmpty()) {
        QAccessibleInterface *item = pending.takeFirst();
        for (int i = 0; i < item->childCount(); ++i)
            pending << item->child(i);
        if (item->role() == QAccessible::Button && qobject_cast<NumberPad *>(item->object()->parent()))
            byName.insert(item->text(QAccessible::Name), item);
    }
    QCOMPARE(QSet<QString>(byName.keyBegin(), byName.keyEnd()), QSet<QString>(PAD_KEYS.begin(), PAD_KEYS.end()));
    for (QAccessibleInterface *item : byName)
        QVERIFY(!item->state().focusable);

    const ShownEquation shown = current();
    const QString typed = QString::number(shown.result());
    // Qt presses a button for a screen reader as a click shown on it: one key at a time.
    for (int i = 0; i < typed.size(); ++i) {
        byName.value(keyName(typed.at(i)))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(entry()->text(), typed.left(i + 1));
    }
    byName.value(QStringLiteral("check"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(entry()->text().isEmpty());
    const QString problem = answerProblem(output->take(), {shown.result(), typed.toStdString(), true}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(entry()->hasFocus());
}

void TestPad::fit_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("pad");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("below");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QSize>("size");

    // Where the window fits, it is as drawn; a screen's free area at 125 % is 1093 x 614.
    QTest::newRow("800x600") << QSize(800, 600) << false << false << false << 1.0 << QSize(800, 600);
    QTest::newRow("1024x600, pad") << QSize(1024, 600) << true << false << false << 1.0 << QSize(1024, 600);
    QTest::newRow("1366x768 at 125%, pad") << QSize(1093, 614) << true << false << false << 1.0 << QSize(1024, 600);
    QTest::newRow("a window never grows") << QSize(3840, 2160) << true << false << false << 1.0 << QSize(1024, 600);
    // Where it does not, it is scaled down to the side that binds.
    QTest::newRow("800x480") << QSize(800, 480) << false << false << false << 0.8 << QSize(640, 480);
    QTest::newRow("800x480, pad") << QSize(800, 480) << true << false << false << 0.78125 << QSize(800, 469);
    QTest::newRow("1920x1080 at 200%") << QSize(960, 540) << false << false << false << 0.9 << QSize(720, 540);
    QTest::newRow("1920x1080 at 200%, pad") << QSize(960, 540) << true << false << false << 0.9 << QSize(922, 540);
    // Portrait: the pad below, the scene at the top.
    QTest::newRow("800x1280") << QSize(800, 1280) << false << false << true << 1.0 << QSize(800, 600);
    QTest::newRow("800x1280, pad") << QSize(800, 1280) << true << false << true << 1.0 << QSize(800, 1200);
    QTest::newRow("1080x1920, pad") << QSize(1080, 1920) << true << false << true << 1.0 << QSize(800, 1200);
    QTest::newRow("480x800, pad") << QSize(480, 800) << true << false << true << 0.6 << QSize(480, 720);
    // Full screen grows as well.
    QTest::newRow("full 1920x1080, pad") << QSize(1920, 1080) << true << true << false << 1.8 << QSize(1843, 1080);
    QTest::newRow("full 1080x1920, pad") << QSize(1080, 1920) << true << true << true << 1.35 << QSize(1080, 1620);
    QTest::newRow("full 1080x1920") << QSize(1080, 1920) << false << true << true << 1.35 << QSize(1080, 810);
    QTest::newRow("full 800x480, pad") << QSize(800, 480) << true << true << false << 0.78125 << QSize(800, 469);
}

// The one scale: where the pad goes, the factor, and the window's size, for the screens a
// school has; the pad's keys at least 48 px on a side on all of them.
void TestPad::fit()
{
    QFETCH(QSize, room);
    QFETCH(bool, pad);
    QFETCH(bool, full);
    QFETCH(bool, below);
    QFETCH(qreal, factor);
    QFETCH(QSize, size);
    const tivelo::PadPlace place = tivelo::padPlaceFor(room);
    QCOMPARE(place == tivelo::PadPlace::Below, below);
    const QSize laidOut = tivelo::laidOutSize(pad, place);
    const qreal shown = full ? tivelo::fitFactor(laidOut, room) : tivelo::windowFactor(laidOut, room);
    QVERIFY2(qFuzzyCompare(shown, factor), qPrintable(QString::number(shown)));
    const QSize scaled = tivelo::scaledSize(laidOut, shown);
    QCOMPARE(scaled, size);
    QVERIFY(scaled.width() <= room.width() && scaled.height() <= room.height());
    if (pad) {
        const QSize key = below ? tivelo::KEY_SIZE_BELOW : tivelo::KEY_SIZE;
        QVERIFY2(qRound(key.width() * shown) >= 48 && qRound(key.height() * shown) >= 48,
                 qPrintable(QString::number(key.width() * shown)));
    }
}

void TestPad::scaled_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("pad");

    // Down to a window fitted to 800 x 480 with a panel and a title bar, and up to a 4K board.
    for (const QSize size : {QSize(800, 420), QSize(800, 480), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080),
                             QSize(2560, 1080), QSize(3840, 2160)}) {
        for (const bool pad : {false, true}) {
            const QString name = QStringLiteral("%1x%2%3").arg(size.width()).arg(size.height()).arg(pad ? ", pad" : "");
            QTest::newRow(qPrintable(name)) << size << pad;
        }
    }
}

// The scene shown at a screen's size: one factor for every widget's geometry and text, the
// largest that fits, the scene centred, the pictures drawn for the size shown.
void TestPad::scaled()
{
    QFETCH(QSize, shown);
    QFETCH(bool, pad);
    build(pad ? QStringList{"--keypad"} : QStringList{});
    QHash<QWidget *, QRect> design;
    QHash<QWidget *, int> fonts;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        design.insert(widget, QRect(widget->mapTo(screen.get(), QPoint()), widget->size()));
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts.insert(widget, widget->font().pixelSize());
    }
    const QSize laidOut = screen->scene_size();
    auto *b1 = ::child<LevelButton>(*screen, "b1");
    const int numberPixels = QFontInfo(b1->font()).pixelSize();

    screen->setMinimumSize(0, 0);
    screen->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    screen->resize(shown);
    QTRY_COMPARE(screen->size(), shown);
    QApplication::processEvents();

    const qreal factor = std::min(qreal(shown.width()) / laidOut.width(), qreal(shown.height()) / laidOut.height());
    // An edge at scale 1 is shown on the pixel nearest to it scaled, from the scene's corner.
    const auto edge = [factor](int at) { return qRound(at * factor); };
    const QSize scene(edge(laidOut.width()), edge(laidOut.height()));
    const QPoint origin((shown.width() - scene.width()) / 2, (shown.height() - scene.height()) / 2);
    qInfo("factor %.4f, scene %dx%d at %d,%d", factor, scene.width(), scene.height(), origin.x(), origin.y());
    // Centred, and touching two opposite edges.
    QVERIFY(origin.x() == 0 || origin.y() == 0);
    QVERIFY(qAbs(scene.width() + 2 * origin.x() - shown.width()) <= 1);
    QVERIFY(qAbs(scene.height() + 2 * origin.y() - shown.height()) <= 1);

    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        QWidget *widget = it.key();
        const QRect laid = it.value();
        const QRect expected(QPoint(origin.x() + edge(laid.left()), origin.y() + edge(laid.top())),
                             QPoint(origin.x() + edge(laid.left() + laid.width()) - 1,
                                    origin.y() + edge(laid.top() + laid.height()) - 1));
        const QRect actual(widget->mapTo(screen.get(), QPoint()), widget->size());
        // A layout shares out its panel's pixels in its own way: a pixel either way.
        const QMargins difference(actual.left() - expected.left(), actual.top() - expected.top(),
                                  actual.right() - expected.right(), actual.bottom() - expected.bottom());
        QVERIFY2(qAbs(difference.left()) <= 1 && qAbs(difference.top()) <= 1 && qAbs(difference.right()) <= 1 &&
                     qAbs(difference.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5, not %6,%7 %8x%9")
                                .arg(widget->objectName())
                                .arg(actual.x()).arg(actual.y()).arg(actual.width()).arg(actual.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
    }
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it) {
        if (it.value() > 0)
            QCOMPARE(it.key()->font().pixelSize(), qRound(it.value() * factor));
    }
    // The tiles' numbers, set in points, grow too.
    QVERIFY(qAbs(QFontInfo(b1->font()).pixelSize() - qRound(numberPixels * factor)) <= 1);

    // The texts still fit their boxes.
    for (const char *name : {"label_level", "b4"}) {
        const auto *widget = ::child<QWidget>(*screen, name);
        const QString text = qobject_cast<const QLabel *>(widget) ? qobject_cast<const QLabel *>(widget)->text()
                                                                  : qobject_cast<const QPushButton *>(widget)->text();
        QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(text) < widget->width(), name);
    }
    // A screen reader is told where each widget is shown.
    for (const char *name : {"b1", "wynik", "b4"}) {
        auto *widget = ::child<QWidget>(*screen, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->rect(),
                 QRect(widget->mapToGlobal(QPoint()), widget->size()));
    }
    // Pictures drawn for the size shown: a pixel for every pixel on the screen, none scaled.
    const qreal ratio = qApp->devicePixelRatio();
    const QPixmap face = tivelo::loadPicture(b1->normalPicture(), b1->size());
    QCOMPARE(face.devicePixelRatio(), ratio);
    QCOMPARE(face.size(), QSize(qRound(b1->width() * ratio), qRound(b1->height() * ratio)));
    if (pad) {
        for (const QString &name : PAD_KEYS) {
            const QWidget *button = key(name);
            // Edges are rounded, not sizes: a pixel under the size scaled.
            QVERIFY(button->width() >= qRound(64 * factor) - 1 && button->height() >= qRound(64 * factor) - 1);
        }
    }
}

// F11 fills the screen and gives the window back at its own size.
void TestPad::fullScreenToggles()
{
    build({"--keypad"});
    QTest::keyClick(screen->windowHandle(), Qt::Key_F11);
    QVERIFY(screen->isFullScreen());
    QTRY_COMPARE(screen->geometry(), screen->screen()->geometry());
    QVERIFY(entry()->hasFocus());
    // Tab goes round the check button and the selected tile, past the pad's keys.
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"b4", "b1", "wynik"}));
    QTest::keyClick(screen->windowHandle(), Qt::Key_F11);
    QVERIFY(!screen->isFullScreen());
    QTRY_COMPARE(screen->size(), QSize(800 + tivelo::PAD_SIZE.width(), 600));
    QCOMPARE(screen->maximumSize(), screen->size());
    QCOMPARE(key(QStringLiteral("check"))->geometry().size(), QSize(3 * 64 + 2 * 8, 80));
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestPad test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pad.moc"
