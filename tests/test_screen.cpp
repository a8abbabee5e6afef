// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelButton.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"
#include "outcomes.h"
#include "pictures.h"
#include "testscreen.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

using Lines = std::vector<std::string>;
// Makes the role known to Qt's meta-type system, so that accessibility_data can have a column of
// it. The macro specialises a template of Qt's and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The ways to hand in an answer. Qt reports the main Return key and the keypad's Enter as
// different keys, so a screen that handled one could miss the other.
enum class Route { Enter, KeypadEnter, Button };

// Keys sent to the window reach whichever widget has the keyboard focus, as a player's would.
void typeIntoWindow(QWindow *window, const QString &text)
{
    // toLatin1 gives 0 for a character outside Latin-1, so this is for plain text such as digits.
    // type() below handles the rest.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Key events carry ASCII only; other scripts arrive as an input method's commit.
void type(QWidget *widget, const QString &text)
{
    // One character beyond ASCII sends the whole text by the other route, so "8" followed by an
    // emoji arrives as a single commit. Empty text passes this test and sends no keys, which lets
    // answer() submit an empty entry.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QTest::keyClicks(widget, text);
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(text);
    // sendEvent delivers the event before it returns, so the text is in the widget by the time the
    // caller looks.
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so every one
// starts with a new screen at its opening equation. The tests act through keys and clicks, then
// compare what the widgets show with the lines the capture took.
class TestScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void window();
    void geometry_data();
    void geometry();
    void textFits_data();
    void textFits();
    void colours();
    void pictures();
    void start();
    void answer_data();
    void answer();
    void typedText_data();
    void typedText();
    void wrongTwiceThenRight();
    void focusReturnsOnTheNextFrame();
    void level_data();
    void level();
    void newEquations_data();
    void newEquations();
    void levelClickKeepsTheKeyboard();
    void accessibility_data();
    void accessibility();
    void accessibilityFollowsTheGame();
    void tooltips();
    void levelShortcuts();
    void tabReachesEveryControl();
    void quitShortcut();
    void independentGames();
    void seededGamesReplay();

private:
    template<typename T>
    T *child(const char *name) const
    {
        // The leading colons reach the free function of child.h. Without them the name would find
        // this member, which hides it.
        return ::child<T>(*screen, name);
    }
    // Read from the label at each call. A test that needs the equation as it was must keep a copy
    // before it answers or changes the level.
    QString equation() const { return child<QLabel>("text_rownania")->text(); }
    // The text with its markup tags; shownText() on the same label gives what the player reads.
    QString message() const { return child<MarkupLabel>("komunikat")->markupText(); }
    QLineEdit *entry() const { return child<QLineEdit>("wynik"); }
    QString feedbackPicture() const;
    // Shares its name with the test slot answer(). Qt Test runs private slots that take no
    // arguments, so this one, with parameters and outside the slots, is only a helper.
    void answer(const QString &typed, Route route = Route::Enter);
    ShownEquation current() const;

    // Declared before screen, which writes to this capture's sink. Members are destroyed in
    // reverse order, so the screen goes first.
    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
    // What building the screen wrote. Kept apart, it can be checked by start() while the other
    // tests begin with an empty capture.
    Lines startLines;
};

// The feedback picture's name, told by its pixels: a label keeps a pixmap, not where it came from.
QString TestScreen::feedbackPicture() const
{
    // Pixels are compared, so the three pictures must differ from one another for the name to be
    // certain. The null check below keeps an absent pixmap from matching a picture that failed to
    // load.
    const QImage shown = child<QLabel>("komunikat_button")->pixmap().toImage();
    for (const QString &name : {QStringLiteral("images/white.png"), QStringLiteral("images/good.png"),
                                QStringLiteral("images/bad.png")}) {
        if (!shown.isNull() && shown == tivelo::loadPicture(name).toImage())
            return name;
    }
    // An empty name means that no picture is set, or none of these three.
    return {};
}

void TestScreen::init()
{
    output = std::make_unique<LineCapture>();
    // The cast holds because main builds the application as a TiveloApp. The capture must exist by
    // now, as the screen writes its first lines while it is built.
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    startLines = output->take();
    screen->show();
    // Focus and shortcuts work only in the active window, so a test that typed before this could
    // lose its keys.
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
}

void TestScreen::cleanup()
{
    // The screen holds the capture's sink and so must be gone before the capture is.
    screen.reset();
    output.reset();
}

void TestScreen::answer(const QString &typed, Route route)
{
    QLineEdit *wynik = entry();
    type(wynik, typed);
    // Confirms that the entry was empty beforehand and took the text unchanged, so that a later
    // failure is about the judging and not the typing. A failed QCOMPARE returns from this helper
    // only, and the test that called it carries on.
    QCOMPARE(wynik->text(), typed);
    switch (route) {
    case Route::Enter:
        QTest::keyClick(wynik, Qt::Key_Return);
        break;
    case Route::KeypadEnter:
        // The keypad's key is Key_Enter with the keypad modifier; the route above uses Key_Return.
        QTest::keyClick(wynik, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Route::Button:
        QTest::mouseClick(child<QPushButton>("b4"), Qt::LeftButton);
        break;
    }
}

ShownEquation TestScreen::current() const
{
    // read gives no value for text that is not an equation. A failure macro of Qt Test cannot be
    // used here, as it returns without a value, so qFatal ends the run with the text in its
    // message.
    const auto parsed = ShownEquation::read(equation());
    if (!parsed)
        qFatal("not an equation: %s", qPrintable(equation()));
    return *parsed;
}

void TestScreen::window()
{
    QCOMPARE(screen->windowTitle(), QStringLiteral("Tivelo"));
    QCOMPARE(screen->size(), QSize(800, 600));
    // Minimum and maximum both equal the size, which is what keeps the player from resizing the
    // window.
    QCOMPARE(screen->minimumSize(), QSize(800, 600));
    QCOMPARE(screen->maximumSize(), QSize(800, 600));
}

// Positions are in the screen's own coordinates. The top row is four widgets of 180 from x = 40,
// ending at 760 and leaving 40 on the right of 800. The feedback picture lies between 288, where
// the message ends, and 470, where b4 starts: 182 less its 72 leaves 110, half of it is 55, and
// 288 + 55 = 343. Its y is 434 + (126 - 72) / 2 = 461.
void TestScreen::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("label_level") << "label_level" << QRect(40, 20, 180, 180);
    QTest::newRow("b1") << "b1" << QRect(220, 20, 180, 180);
    QTest::newRow("b2") << "b2" << QRect(400, 20, 180, 180);
    QTest::newRow("b3") << "b3" << QRect(580, 20, 180, 180);
    QTest::newRow("text_rownania") << "text_rownania" << QRect(40, 220, 360, 180);
    QTest::newRow("wynik") << "wynik" << QRect(400, 220, 360, 180);
    QTest::newRow("komunikat") << "komunikat" << QRect(0, 434, 288, 126);
    QTest::newRow("b4") << "b4" << QRect(470, 434, 288, 126);
    // Centred in the gap between the message and the check button.
    QTest::newRow("komunikat_button") << "komunikat_button" << QRect(343, 461, 72, 72);
}

void TestScreen::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // With an outcome shown: blank, the feedback picture is hidden.
    answer(QStringLiteral("x"));
    const auto *widget = child<QWidget>(name.toLatin1().constData());
    // mapTo adds up the offsets of the panels between the widget and the screen, where pos() would
    // count from the nearest parent only.
    QCOMPARE(QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size()), rect);
    // Nothing clips or covers it: the message reaches left of the bottom panel.
    QCOMPARE(widget->visibleRegion(), QRegion(widget->rect()));
}

void TestScreen::textFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");

    // Every equation the game can show, and every answer it can expect.
    QStringList equations;
    // The pairs give 3362 sums and differences, 441 products and 81 divisions. Differences run
    // both ways, so negative answers down to -40 are among them.
    for (int a = 0; a <= 40; ++a) {
        for (int b = 0; b <= 40; ++b) {
            equations << QStringLiteral("%1+%2=").arg(a).arg(b) << QStringLiteral("%1-%2=").arg(a).arg(b);
            if (a <= 20 && b <= 20)
                equations << QStringLiteral("%1x%2=").arg(a).arg(b);
            // Here a is the quotient and b the divisor: 8 and 7 give "56:7=". Building the
            // dividend by multiplying leaves only divisions without a remainder.
            if (a >= 1 && a <= 9 && b >= 1 && b <= 9)
                equations << QStringLiteral("%1:%2=").arg(a * b).arg(b);
        }
    }
    QStringList answers;
    // The answers are worked out from the equations, so the two lists cannot drift apart. Many
    // equations share a result, and measuring each text once is enough.
    for (const QString &equation : equations)
        answers << QString::number(ShownEquation::read(equation)->result());
    answers.removeDuplicates();
    QTest::newRow("label_level") << "label_level" << QStringList{"Level:"};
    QTest::newRow("text_rownania") << "text_rownania" << equations;
    QTest::newRow("wynik") << "wynik" << answers;
    QTest::newRow("komunikat") << "komunikat" << QStringList{"Good :)", "Bad :("};
    QTest::newRow("b4") << "b4" << QStringList{"Check ?"};
}

// Run also with only DejaVu offered (test_screen_dejavu), where the texts that would not fit
// at 70 px must shrink, and no further than they must.
void TestScreen::textFits()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    const auto *widget = child<QWidget>(name.toLatin1().constData());
    const QFont font = widget->font();
    // QFontInfo tells which font is really used, not which was asked for. A missing family thus
    // fails here instead of having a substitute measured in its place.
    QCOMPARE(QFontInfo(font).family(), qEnvironmentVariable("TIVELO_TEST_FAMILY", QStringLiteral("Comic Neue")));
    // An entry's frame and inner margin take their share of the width; a button must be as large
    // as its style would make one for the text.
    const QStyle *style = widget->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    int room = widget->width();
    // The frame and 2 px of margin are taken off on both sides: with a frame of 2 px, an entry 360
    // px wide has room for 352.
    if (qobject_cast<const QLineEdit *>(widget))
        room -= 2 * (frame + 2);
    // Null for anything but a push button, and so also the choice between the two ways of
    // measuring below.
    const auto *button = qobject_cast<const QPushButton *>(widget);
    // Says what does not fit in the given font, or nothing if all of it fits. Taking the font as a
    // parameter lets the same test judge the widget's own font and one a pixel larger.
    const auto overflow = [&](const QFont &face) -> std::optional<QString> {
        const QFontMetrics metrics(face);
        // The height depends on the font alone, so it is checked once before the texts. A font
        // exactly as high as the widget already counts as too high.
        if (metrics.height() >= widget->height())
            return QStringLiteral("%1 px high in %2 px").arg(metrics.height()).arg(widget->height());
        for (const QString &text : texts) {
            // The drawn shape of a text can reach beyond its advance width, and the advance can
            // exceed the shape. The larger of the two is what must fit.
            const int width = std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
            if (button) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = text;
                // The style adds its own borders and margins to the text's size, so a text
                // narrower than the button can still need a larger one.
                const QSize needed =
                    style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, metrics.height()), button);
                if (needed.width() > widget->width() || needed.height() > widget->height())
                    return QStringLiteral("\"%1\" needs a %2x%3 px button, in %4x%5 px")
                        .arg(text).arg(needed.width()).arg(needed.height()).arg(widget->width()).arg(widget->height());
            } else if (width > room) {
                return QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(width).arg(room);
            }
        }
        return std::nullopt;
    };
    // The failure is raised here and not inside the lambda, where the macro's return would leave
    // only the lambda.
    if (const auto fault = overflow(font))
        QFAIL(qPrintable(*fault));
    const int size = QFontInfo(font).pixelSize();
    // With the preferred font the size must be exactly 70. Another font may be smaller but never
    // larger, since a size above 70 also comes this way and fails.
    if (QFontInfo(font).family() == QStringLiteral("Comic Neue") || size >= 70) {
        QCOMPARE(size, 70);
    } else {
        qInfo("%s: %d px in %s", qPrintable(name), size, qPrintable(QFontInfo(font).family()));
        QFont larger = font;
        // One pixel more must overflow. If the screen settled on 61, then 61 fits and 62 must not,
        // which proves 61 to be the largest size that does.
        larger.setPixelSize(size + 1);
        QVERIFY2(overflow(larger), "shrunk further than it must");
    }
}

void TestScreen::colours()
{
    const QColor level = child<QLabel>("label_level")->palette().color(QPalette::WindowText);
    QCOMPARE(child<QLabel>("text_rownania")->palette().color(QPalette::WindowText), level);
    // Lightness runs from 0 to 255, so above 220 is close to white. The bounds here and below
    // leave room for a change of shade while still telling light from dark.
    QVERIFY2(level.lightness() > 220, qPrintable(level.name()));

    const QColor face = child<QPushButton>("b4")->palette().color(QPalette::Button);
    QVERIFY2(face.green() > 200 && face.red() < 30 && face.blue() < 30, qPrintable(face.name()));

    // The background is what the light text was chosen for: it must be dark where the text is.
    const QImage shot = screen->grab().toImage();
    // Each point lies a few pixels inside a text widget's edge, in label_level, text_rownania and
    // komunikat in turn, so the background is sampled beside the letters.
    for (const QPoint at : {QPoint(45, 25), QPoint(45, 390), QPoint(5, 440)})
        QVERIFY2(QColor(shot.pixel(at)).lightness() < 100, qPrintable(QColor(shot.pixel(at)).name()));
}

void TestScreen::pictures()
{
    // Run also with QT_SCALE_FACTOR=2, where the pictures drawn at twice the size must be used.
    const qreal ratio = qApp->devicePixelRatio();
    // The pattern matches a warning with any text at all, so from here on a picture that loads
    // with a complaint fails the test even if it is shown.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // The window icon has one size only; it must load quietly on any screen.
    QVERIFY(!tivelo::loadPicture(QStringLiteral("io.github.tivelo.Tivelo.png")).isNull());
    QSet<QString> listed;
    // The build supplies the names as one string separated by spaces, without folder or ending.
    for (const QString &name : QStringLiteral(TIVELO_PICTURES).split(u' ')) {
        const QString path = QStringLiteral("images/%1.png").arg(name);
        listed << path;
        const QPixmap picture = tivelo::loadPicture(path);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // The ratio shows which drawing was chosen. On a screen of ratio 2 the pixmap has twice
        // the pixels each way, yet its size in device-independent pixels must equal that of the
        // plain picture, as the next check says.
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QImage(QStringLiteral(":/images/%1.png").arg(name)).size());
        // Held once: a second load is the cached picture itself, not a copy of it.
        QCOMPARE(tivelo::loadPicture(path).cacheKey(), picture.cacheKey());
    }

    // The faces the screen shows in any state are the listed pictures, and use them all but the
    // background: a misspelt name would show nothing, without a word.
    QSet<QString> used{QStringLiteral("images/rec833.png")};
    // Adds the faces of the moment to used. The pressed faces are read from the buttons'
    // properties, so no button has to be held down for them.
    const auto collect = [&] {
        for (const PictureButton *button : screen->findChildren<PictureButton *>())
            used << button->normalPicture() << button->pressedPicture();
        used << feedbackPicture();
    };
    collect();
    // Level 1 is chosen at the start, so going to 2, 3 and back to 1 changes the chosen tile each
    // time. At every level a wrong and then a right answer bring up both feedback pictures.
    for (const char *level : {"b2", "b3", "b1"}) {
        QTest::mouseClick(child<LevelButton>(level), Qt::LeftButton);
        collect();
        answer(QStringLiteral("x"));
        collect();
        answer(QString::number(current().result()));
        collect();
    }
    // feedbackPicture() gives an empty name for a picture it does not know, and that name is no
    // entry of the list.
    used.remove(QString());
    // Equality catches both mistakes: a name on a button that is not listed, and a listed picture
    // that no state of the screen uses.
    QCOMPARE(used, listed);
}

void TestScreen::start()
{
    QCOMPARE(startLines, (Lines{"(1, 9)", "(100, 30)"}));
    const ShownEquation first = current();
    QCOMPARE(first.op, '+');
    QVERIFY(first.x >= 1 && first.x <= 9 && first.y >= 1 && first.y <= 9);
    QCOMPARE(screen->level(), tivelo::P1);
    QVERIFY(entry()->text().isEmpty());
    // Focus may arrive only once events have been processed, so the check is repeated until it
    // holds or time runs out.
    QTRY_VERIFY(entry()->hasFocus());
    QVERIFY(message().isEmpty());
    QCOMPARE(child<PictureButton>("b1")->normalPicture(), QStringLiteral("images/green_p.png"));
    QCOMPARE(feedbackPicture(), QStringLiteral("images/white.png"));
    // Blank, the picture is hidden; it shows with an outcome.
    QVERIFY(!child<QLabel>("komunikat_button")->isVisible());

    // Typing goes straight to the entry, with no click.
    typeIntoWindow(screen->windowHandle(), QStringLiteral("12"));
    QCOMPARE(entry()->text(), QStringLiteral("12"));
}

void TestScreen::answer_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("right");

    QTest::newRow("enter right") << Route::Enter << true;
    QTest::newRow("enter wrong") << Route::Enter << false;
    QTest::newRow("keypad right") << Route::KeypadEnter << true;
    QTest::newRow("keypad wrong") << Route::KeypadEnter << false;
    QTest::newRow("button right") << Route::Button << true;
    QTest::newRow("button wrong") << Route::Button << false;
}

void TestScreen::answer()
{
    QFETCH(Route, route);
    QFETCH(bool, right);
    // Taken before answering, because a right answer puts a new equation on the label.
    const ShownEquation before = current();
    const QString expected = QString::number(before.result());
    // A 1 added at the end makes any result wrong: 8 becomes "81" and 0 becomes "01", which is not
    // the text of 0.
    const QString typed = right ? expected : expected + QStringLiteral("1");

    answer(typed, route);

    // answerProblem returns an empty text when the lines agree with the outcome, the level and the
    // equation shown now, and otherwise a description that the next line reports.
    const QString problem = answerProblem(output->take(), {before.result(), typed.toStdString(), right}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (right) {
        QCOMPARE(message(), GOOD);
        QCOMPARE(child<MarkupLabel>("komunikat")->shownText(), GOOD_SHOWN);
        QCOMPARE(feedbackPicture(), QStringLiteral("images/good.png"));
        QVERIFY(child<QLabel>("komunikat_button")->isVisible());
    } else {
        QCOMPARE(message(), BAD);
        QCOMPARE(child<MarkupLabel>("komunikat")->shownText(), BAD_SHOWN);
        QCOMPARE(feedbackPicture(), QStringLiteral("images/bad.png"));
        QVERIFY(child<QLabel>("komunikat_button")->isVisible());
        // A wrong answer keeps the equation. It is rebuilt from the parts read beforehand, since
        // the label may have been written anew.
        QCOMPARE(equation(), QStringLiteral("%1%2%3=").arg(before.x).arg(before.op).arg(before.y));
    }
    QVERIFY(child<MarkupLabel>("komunikat")->markup());
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(entry()->hasFocus());
}

void TestScreen::typedText_data()
{
    // "%1" stands for the result of the equation shown.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("right");

    QTest::newRow("the result") << "%1" << QByteArray("%1") << true;
    QTest::newRow("a space first") << " %1" << QByteArray(" %1") << false;
    QTest::newRow("a space last") << "%1 " << QByteArray("%1 ") << false;
    // An empty entry is still an answer: it is judged wrong, and the typed line is written with
    // nothing on it.
    QTest::newRow("nothing") << "" << QByteArray() << false;
    QTest::newRow("full-width five") << QStringLiteral("\uFF15") << QByteArray("\xEF\xBC\x95") << false;
    QTest::newRow("arabic-indic five") << QStringLiteral("\u0665") << QByteArray("\xD9\xA5") << false;
    QTest::newRow("an emoji after the result") << QStringLiteral("%1\U0001F600") << QByteArray("%1\xF0\x9F\x98\x80") << false;
}

// The entry's text reaches the judge and the typed line untouched, written as UTF-8.
void TestScreen::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    QFETCH(bool, right);
    const int expected = current().result();
    const QString result = QString::number(expected);
    // The placeholder is filled in just before typing, as the result depends on the equation
    // drawn. With a result of 8, " %1" is typed as " 8". The written line gets the same number, so
    // both follow the same equation.
    answer(typed.replace(QStringLiteral("%1"), result));
    const std::string written = line.replace("%1", result.toLatin1()).toStdString();
    const QString problem = answerProblem(output->take(), {expected, written, right}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(message(), right ? GOOD : BAD);
}

void TestScreen::wrongTwiceThenRight()
{
    const QString before = equation();
    const int expected = current().result();
    // Two wrong answers in a row show that the first leaves nothing behind: the equation, the
    // expected number and the empty entry are the same for the second, and the right answer still
    // counts afterwards.
    for (int i = 0; i < 2; ++i) {
        answer(QString());
        const QString problem = answerProblem(output->take(), {expected, "", false}, tivelo::P1, equation());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(message(), BAD);
        QCOMPARE(equation(), before);
        QVERIFY(entry()->text().isEmpty());
    }
    answer(QString::number(expected));
    const QString problem = answerProblem(output->take(), {expected, std::to_string(expected), true}, tivelo::P1, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(message(), GOOD);
}

void TestScreen::focusReturnsOnTheNextFrame()
{
    // Both outcomes are tried because they differ in what follows: a right answer draws a new
    // equation, a wrong one keeps the old.
    for (bool right : {true, false}) {
        answer(right ? QString::number(current().result()) : QStringLiteral("x"));
        QVERIFY(entry()->hasFocus());
        // Whatever takes the focus away while the answer's own event is handled, it comes back.
        child<QPushButton>("b4")->setFocus();
        // Waiting here lets the event loop run, and that is when the entry takes the focus back
        // from the button.
        QTRY_VERIFY(entry()->hasFocus());
    }
}

void TestScreen::level_data()
{
    QTest::addColumn<int>("val");
    QTest::addColumn<QStringList>("pictures");

    // Each row lists the normal faces of b1, b2 and b3. Only the chosen tile has its _p picture.
    // The spellings yelow and yellow_p are those of the picture names the screen uses.
    QTest::newRow("1") << 1 << QStringList{"images/green_p.png", "images/yelow.png", "images/red.png"};
    QTest::newRow("2") << 2 << QStringList{"images/green.png", "images/yellow_p.png", "images/red.png"};
    QTest::newRow("3") << 3 << QStringList{"images/green.png", "images/yelow.png", "images/red_p.png"};
}

void TestScreen::level()
{
    QFETCH(int, val);
    QFETCH(QStringList, pictures);
    const tivelo::Zakres poziom = tivelo::zakres_poziomu(val);

    // Leave a message and a half-typed answer to be discarded.
    answer(QStringLiteral("x"));
    QTest::keyClicks(entry(), QStringLiteral("4"));
    // Discards the wrong answer's lines, so that the lines checked below come from the level
    // change alone.
    output->take();

    auto *button = child<LevelButton>(qPrintable(QStringLiteral("b%1").arg(val)));
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(screen->level(), poziom);
    const QStringList shown{child<PictureButton>("b1")->normalPicture(), child<PictureButton>("b2")->normalPicture(),
                            child<PictureButton>("b3")->normalPicture()};
    QCOMPARE(shown, pictures);
    // The pressed faces do not depend on the level chosen. The chosen tile thus looks the same
    // pressed or not.
    QCOMPARE(child<PictureButton>("b1")->pressedPicture(), QStringLiteral("images/green_p.png"));
    QCOMPARE(child<PictureButton>("b2")->pressedPicture(), QStringLiteral("images/yellow_p.png"));
    QCOMPARE(child<PictureButton>("b3")->pressedPicture(), QStringLiteral("images/red_p.png"));
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(message().isEmpty());
    QCOMPARE(feedbackPicture(), QStringLiteral("images/white.png"));
    // A new equation of the level, shown as drawn.
    const QString problem = drawProblem(output->take(), 0, poziom, equation());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The same level again still starts afresh.
    answer(QStringLiteral("x"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(message().isEmpty());
    QCOMPARE(screen->level(), poziom);
}

void TestScreen::newEquations_data()
{
    QTest::addColumn<int>("val");

    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// Every new equation, by level change or by right answer, is drawn at the level chosen last and
// shown as drawn; the rules' own tests say what a level may draw.
void TestScreen::newEquations()
{
    QFETCH(int, val);
    const tivelo::Zakres poziom = tivelo::zakres_poziomu(val);
    auto *button = child<LevelButton>(qPrintable(QStringLiteral("b%1").arg(val)));
    // Start from the hardest level so that a return to an easier one is checked too.
    QTest::mouseClick(child<LevelButton>("b3"), Qt::LeftButton);
    // Drops the lines written so far, including those of the move to level 3.
    output->take();

    std::set<char> seen;
    for (int i = 0; i < 60; ++i) {
        QString problem;
        // The two causes of a new equation alternate, thirty times each. The click chooses a level
        // that is already set from the second time on, and must draw again even so.
        if (i % 2 == 0) {
            QTest::mouseClick(button, Qt::LeftButton);
            problem = drawProblem(output->take(), 0, poziom, equation());
        } else {
            const int expected = current().result();
            answer(QString::number(expected));
            problem = answerProblem(output->take(), {expected, std::to_string(expected), true}, poziom, equation());
        }
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("new equation %1: %2").arg(i).arg(problem)));
        seen.insert(current().op);
    }
    // Enough draws that every operation of the level came up.
    std::string operations = levelOperations(poziom);
    // seen is a set and gives its characters in ascending order, so the level's operations must be
    // sorted before the two can be compared.
    std::sort(operations.begin(), operations.end());
    QCOMPARE(QString::fromStdString(std::string(seen.begin(), seen.end())), QString::fromStdString(operations));
}

void TestScreen::levelClickKeepsTheKeyboard()
{
    QTRY_VERIFY(entry()->hasFocus());
    QTest::mouseClick(child<LevelButton>("b2"), Qt::LeftButton);
    QVERIFY(entry()->hasFocus());
    typeIntoWindow(screen->windowHandle(), QStringLiteral("7"));
    QCOMPARE(entry()->text(), QStringLiteral("7"));
    // With this policy a tile can be reached with the Tab key but does not take the focus when
    // clicked, which is why the digit typed above still went to the entry.
    QCOMPARE(child<LevelButton>("b2")->focusPolicy(), Qt::TabFocus);
}

void TestScreen::accessibility_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    // The name a screen reader is given, which need not be the text drawn: b4 shows "Check ?" and
    // is spoken as "Check".
    QTest::addColumn<QString>("spoken");

    QTest::newRow("b1") << "b1" << QAccessible::RadioButton << "Level 1";
    QTest::newRow("b2") << "b2" << QAccessible::RadioButton << "Level 2";
    QTest::newRow("b3") << "b3" << QAccessible::RadioButton << "Level 3";
    QTest::newRow("b4") << "b4" << QAccessible::Button << "Check";
    QTest::newRow("label_level") << "label_level" << QAccessible::StaticText << "Level:";
}

void TestScreen::accessibility()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, spoken);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child<QWidget>(qPrintable(name)));
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    // The tiles report themselves as radio buttons because exactly one level is chosen at a time.
    QCOMPARE(face->text(QAccessible::Name), spoken);
}

void TestScreen::accessibilityFollowsTheGame()
{
    // Asks the widget's accessible interface anew at each call, so it gives the name as it is now
    // and can be compared before and after an answer.
    const auto spoken = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name))->text(QAccessible::Name);
    };
    QCOMPARE(spoken("text_rownania"), equation());
    // The picture has no name while it is blank, so a screen reader is not told of an outcome
    // before there is one.
    QCOMPARE(spoken("komunikat_button"), QString());
    // An entry to a screen reader; its name, the equation in words, is test_access's to follow.
    QCOMPARE(QAccessible::queryAccessibleInterface(entry())->role(), QAccessible::EditableText);
    answer(QStringLiteral("x"));
    QCOMPARE(spoken("komunikat"), QStringLiteral("Bad :("));
    QCOMPARE(spoken("komunikat_button"), QStringLiteral("Wrong"));
    answer(QString::number(current().result()));
    QCOMPARE(spoken("komunikat"), QStringLiteral("Good :)"));
    QCOMPARE(spoken("komunikat_button"), QStringLiteral("Right"));
    QCOMPARE(spoken("text_rownania"), equation());
    QTest::mouseClick(child<LevelButton>("b2"), Qt::LeftButton);
    // A level change clears the message, and the spoken names must be cleared with it, or the last
    // outcome would still be read out beside the new equation.
    QCOMPARE(spoken("komunikat"), QString());
    QCOMPARE(spoken("komunikat_button"), QString());
}

void TestScreen::tooltips()
{
    // These texts repeat the limits that the rules' tests check, so a change to a level's numbers
    // or operations has to be made here and in the tooltip as well.
    QCOMPARE(child<LevelButton>("b1")->toolTip(), QStringLiteral("Level 1: numbers 1 to 9; addition, subtraction"));
    QCOMPARE(child<LevelButton>("b2")->toolTip(),
             QStringLiteral("Level 2: numbers 0 to 20; addition, subtraction, multiplication"));
    QCOMPARE(child<LevelButton>("b3")->toolTip(),
             QStringLiteral("Level 3: numbers 0 to 40; addition, subtraction, multiplication of 0 to 20, "
                            "division of up to 81 by 1 to 9"));
}

void TestScreen::levelShortcuts()
{
    QTRY_VERIFY(entry()->hasFocus());
    // The game starts at level 1, so the order 3, 2, 1 makes each shortcut a real change of level.
    for (const auto &[key, poziom] : {std::pair{Qt::Key_3, tivelo::P3}, std::pair{Qt::Key_2, tivelo::P2},
                                      std::pair{Qt::Key_1, tivelo::P1}}) {
        answer(QStringLiteral("x"));
        // A digit left in the entry must be discarded by the shortcut as by a click. Typed this
        // way it is not submitted.
        QTest::keyClicks(entry(), QStringLiteral("5"));
        // Sent to the window while the entry has the focus: with Alt held, the digit must choose a
        // level and not be typed into the answer.
        QTest::keyClick(screen->windowHandle(), key, Qt::AltModifier);
        QTRY_COMPARE(screen->level(), poziom);
        QVERIFY(message().isEmpty());
        QVERIFY(entry()->text().isEmpty());
        QVERIFY(entry()->hasFocus());
    }
    QCOMPARE(child<PictureButton>("b1")->normalPicture(), QStringLiteral("images/green_p.png"));
}

void TestScreen::tabReachesEveryControl()
{
    QTRY_VERIFY(entry()->hasFocus());
    QSet<QString> reached;
    // There are three stops, so six presses go round twice. A control that let the focus in but
    // not out would leave the others unreached.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // The tiles are one stop, at the selected one, as an exclusive group's buttons are.
    QCOMPARE(reached, (QSet<QString>{"b1", "wynik", "b4"}));

    // The arrow keys select the next tiles, and a focused tile is pressed with the space bar.
    while (QApplication::focusWidget()->objectName() != QStringLiteral("b1"))
        QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
    // Moving right from b1 selects b2 at once, without a press of the space bar.
    QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
    QCOMPARE(screen->level(), tivelo::P2);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b3"));
    QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
    QCOMPARE(screen->level(), tivelo::P3);
    // A level change leaves the keyboard where it was, here on the tile, or on the check button.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b3"));
    // Chosen by its shortcut while another tile has the focus, the new tile takes the focus over:
    // left on a tile that is not the selected one, the arrow keys would stop selecting.
    QTest::keyClick(screen->windowHandle(), Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(screen->level(), tivelo::P1);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b1"));
    QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
    QCOMPARE(screen->level(), tivelo::P2);
    // With the focus on the check button instead of a tile, a shortcut must leave it there.
    child<QPushButton>("b4")->setFocus();
    QTest::keyClick(screen->windowHandle(), Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(screen->level(), tivelo::P2);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b4"));
}

void TestScreen::quitShortcut()
{
    QVERIFY(screen->isVisible());
    QTest::keyClick(screen->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    // Closing may take a turn of the event loop. The first check makes sure that the window was
    // visible, so that being hidden means something.
    QTRY_VERIFY(!screen->isVisible());
}

void TestScreen::independentGames()
{
    // A second game in the same application and on the same sink. It is never shown, and it is
    // destroyed at the end of this test, before cleanup() releases the capture.
    const auto other = static_cast<TiveloApp *>(qApp)->build(output->sink());
    const QString otherEquation = other->findChild<QLabel *>(QStringLiteral("text_rownania"))->text();
    // A level change and a wrong answer alter the first game's level, equation and message, so
    // state shared between the two would show in the other.
    QTest::mouseClick(child<LevelButton>("b3"), Qt::LeftButton);
    answer(QStringLiteral("x"));
    QCOMPARE(other->level(), tivelo::P1);
    QVERIFY(other->findChild<MarkupLabel *>(QStringLiteral("komunikat"))->markupText().isEmpty());
    QCOMPARE(other->findChild<QLabel *>(QStringLiteral("text_rownania"))->text(), otherEquation);
}

void TestScreen::seededGamesReplay()
{
    // Plays a whole game on an engine of its own and returns everything that depends on chance:
    // the first equation, ten more, then the lines written. The engine and the capture are
    // declared before the game, so they outlive it.
    const auto play = [](unsigned seed) {
        tivelo::Silnik silnik(seed);
        LineCapture lines;
        MainScreen game(silnik, lines.sink());
        auto *label = game.findChild<QLabel *>(QStringLiteral("text_rownania"));
        QStringList seen{label->text()};
        // Clicking b3 draws anew each time, even when level 3 is already chosen. click() needs no
        // visible window, so the game is never shown.
        for (int i = 0; i < 10; ++i) {
            ::child<LevelButton>(game, "b3")->click();
            seen << label->text();
        }
        // The lines replay too.
        for (const std::string &line : lines.take())
            seen << QString::fromStdString(line);
        return seen;
    };
    QCOMPARE(play(11), play(11));
    // Two seeds could share an equation here or there, but hardly eleven in the same order along
    // with all their lines.
    QVERIFY(play(11) != play(12));
}

int main(int argc, char *argv[])
{
    // Qt takes up its platform and screen settings while the application is constructed, so this
    // has to come first.
    useTestScreen();
    TiveloApp app(argc, argv);
    TestScreen test;
    // qExec returns the number of failed tests, which makes the exit code 0 only when all have
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen.moc"
