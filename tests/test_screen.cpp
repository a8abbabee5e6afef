#include "CapturedOutput.h"
#include "ShownEquation.h"
#include "LevelButton.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "TiveloApp.h"
#include "pictures.h"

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
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

using Lines = std::vector<std::string>;
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

const QString GOOD = QStringLiteral("[color=10a337]Good :)[/color]");
const QString BAD = QStringLiteral("[color=ff3333]Bad :([/color]");

enum class Route { Enter, KeypadEnter, Button };

// Keys sent to the window reach whichever widget has the keyboard focus, as a player's would.
void typeIntoWindow(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Key events carry ASCII only; other scripts arrive as an input method's commit.
void type(QWidget *widget, const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QTest::keyClicks(widget, text);
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

} // namespace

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
    void judging_data();
    void judging();
    void wrongTwiceThenRight();
    void focusReturnsOnTheNextFrame();
    void level_data();
    void level();
    void levelRanges_data();
    void levelRanges();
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
        auto *widget = screen->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QString equation() const { return child<QLabel>("text_rownania")->text(); }
    QString message() const { return child<MarkupLabel>("komunikat")->markupText(); }
    QLineEdit *entry() const { return child<QLineEdit>("wynik"); }
    void answer(const QString &typed, Route route = Route::Enter);
    ShownEquation current() const;

    std::unique_ptr<CapturedOutput> output;
    std::unique_ptr<MainScreen> screen;
    Lines startLines;
};

void TestScreen::init()
{
    output = std::make_unique<CapturedOutput>();
    screen = static_cast<TiveloApp *>(qApp)->build();
    startLines = output->take();
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
}

void TestScreen::cleanup()
{
    screen.reset();
    output.reset();
}

void TestScreen::answer(const QString &typed, Route route)
{
    QLineEdit *wynik = entry();
    type(wynik, typed);
    QCOMPARE(wynik->text(), typed);
    switch (route) {
    case Route::Enter:
        QTest::keyClick(wynik, Qt::Key_Return);
        break;
    case Route::KeypadEnter:
        QTest::keyClick(wynik, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Route::Button:
        QTest::mouseClick(child<QPushButton>("b4"), Qt::LeftButton);
        break;
    }
}

ShownEquation TestScreen::current() const
{
    const auto parsed = ShownEquation::read(equation());
    if (!parsed)
        qFatal("not an equation: %s", qPrintable(equation()));
    return *parsed;
}

void TestScreen::window()
{
    QCOMPARE(screen->windowTitle(), QStringLiteral("Tivelo"));
    QCOMPARE(screen->size(), QSize(800, 600));
    QCOMPARE(screen->minimumSize(), QSize(800, 600));
    QCOMPARE(screen->maximumSize(), QSize(800, 600));
    screen->resize(1000, 700);
    QCOMPARE(screen->size(), QSize(800, 600));
}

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
    const auto *widget = child<QWidget>(name.toLatin1().constData());
    QCOMPARE(QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size()), rect);
    // Nothing clips or covers it: the message reaches left of the bottom panel.
    QCOMPARE(widget->visibleRegion(), QRegion(widget->rect()));
}

void TestScreen::textFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");

    // Every equation the game can show.
    QStringList equations;
    for (int a = 0; a <= 40; ++a) {
        for (int b = 0; b <= 40; ++b) {
            equations << QStringLiteral("%1+%2=").arg(a).arg(b) << QStringLiteral("%1-%2=").arg(a).arg(b);
            if (a <= 20 && b <= 20)
                equations << QStringLiteral("%1x%2=").arg(a).arg(b);
            if (a >= 1 && a <= 9 && b >= 1 && b <= 9)
                equations << QStringLiteral("%1:%2=").arg(a * b).arg(b);
        }
    }
    QTest::newRow("label_level") << "label_level" << QStringList{"Level:"};
    QTest::newRow("text_rownania") << "text_rownania" << equations;
    QTest::newRow("komunikat") << "komunikat" << QStringList{"Good :)", "Bad :("};
    QTest::newRow("b4") << "b4" << QStringList{"Check ?"};
}

void TestScreen::textFits()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    const auto *widget = child<QWidget>(name.toLatin1().constData());
    const QFont font = widget->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Comic Neue"));
    QCOMPARE(QFontInfo(font).pixelSize(), 70);
    const QFontMetrics metrics(font);
    QVERIFY(metrics.height() < widget->height());
    for (const QString &text : texts) {
        // The button's frame and margins take their share of its width.
        const QStyle *style = widget->style();
        const int frame = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
        const int room = widget->width() - (qobject_cast<const QPushButton *>(widget) ? frame : 0);
        if (metrics.boundingRect(text).width() > room || metrics.horizontalAdvance(text) > room)
            QFAIL(qPrintable(QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(metrics.horizontalAdvance(text)).arg(room)));
    }
}

void TestScreen::colours()
{
    const QColor level = child<QLabel>("label_level")->palette().color(QPalette::WindowText);
    QCOMPARE(child<QLabel>("text_rownania")->palette().color(QPalette::WindowText), level);
    QVERIFY2(level.lightness() > 220, qPrintable(level.name()));

    const QColor face = child<QPushButton>("b4")->palette().color(QPalette::Button);
    QVERIFY2(face.green() > 200 && face.red() < 30 && face.blue() < 30, qPrintable(face.name()));

    // The background is what the light text was chosen for: it must be dark where the text is.
    const QImage shot = screen->grab().toImage();
    for (const QPoint at : {QPoint(45, 25), QPoint(45, 390), QPoint(5, 440)})
        QVERIFY2(QColor(shot.pixel(at)).lightness() < 100, qPrintable(QColor(shot.pixel(at)).name()));
}

void TestScreen::pictures()
{
    // Run also with QT_SCALE_FACTOR=2, where the pictures drawn at twice the size must be used.
    const qreal ratio = qApp->devicePixelRatio();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // The window icon has one size only; it must load quietly on any screen.
    QVERIFY(!tivelo::loadPicture(QStringLiteral("io.github.tivelo.Tivelo.png")).isNull());
    const QStringList names{"rec833", "green", "green_p", "yelow", "yellow_p", "red", "red_p", "white", "good", "bad"};
    for (const QString &name : names) {
        const QPixmap picture = tivelo::loadPicture(QStringLiteral("images/%1.png").arg(name));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QImage(QStringLiteral(":/images/%1.png").arg(name)).size());
    }
}

void TestScreen::start()
{
    QCOMPARE(startLines, (Lines{"(1, 9)", "(100, 30)"}));
    const ShownEquation first = current();
    QCOMPARE(first.op, '+');
    QVERIFY(first.x >= 1 && first.x <= 9 && first.y >= 1 && first.y <= 9);
    QCOMPARE(screen->poziom, tivelo::P1);
    QVERIFY(entry()->text().isEmpty());
    QTRY_VERIFY(entry()->hasFocus());
    QVERIFY(message().isEmpty());
    QCOMPARE(child<PictureButton>("b1")->normalPicture(), QStringLiteral("images/green_p.png"));
    QCOMPARE(child<PictureButton>("komunikat_button")->normalPicture(), QStringLiteral("images/white.png"));
    QVERIFY(child<PictureButton>("komunikat_button")->isVisible());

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
    const ShownEquation before = current();
    const QString expected = QString::number(before.result());
    const QString typed = right ? expected : expected + QStringLiteral("1");

    answer(typed, route);

    const Lines lines = output->take();
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0], expected.toStdString());
    QCOMPARE(lines[1], typed.toStdString());
    if (right) {
        QCOMPARE(message(), GOOD);
        QCOMPARE(child<MarkupLabel>("komunikat")->shownText(), QStringLiteral("Good :)"));
        QCOMPARE(child<PictureButton>("komunikat_button")->normalPicture(), QStringLiteral("images/good.png"));
        QCOMPARE(lines[2], "(1, 9)");
        // Level 1 draws every new equation through a range line.
        QCOMPARE(lines, (Lines{lines[0], lines[1], "(1, 9)", "(1, 9)"}));
        QVERIFY(current().op == '+' || current().op == '-');
    } else {
        QCOMPARE(message(), BAD);
        QCOMPARE(child<MarkupLabel>("komunikat")->shownText(), QStringLiteral("Bad :("));
        QCOMPARE(child<PictureButton>("komunikat_button")->normalPicture(), QStringLiteral("images/bad.png"));
        QCOMPARE(lines, (Lines{lines[0], lines[1], BAD.toStdString()}));
        QCOMPARE(equation(), QStringLiteral("%1%2%3=").arg(before.x).arg(before.op).arg(before.y));
    }
    QVERIFY(child<MarkupLabel>("komunikat")->markup());
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(entry()->hasFocus());
}

void TestScreen::judging_data()
{
    QTest::addColumn<tivelo::Dzialanie>("dzialanie");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    using tivelo::Dzialanie;
    QTest::newRow("56:7 8") << Dzialanie::Dzielenie << 56 << 7 << "8" << true;
    QTest::newRow("56:7 8.0") << Dzialanie::Dzielenie << 56 << 7 << "8.0" << false;
    QTest::newRow("3-8 -5") << Dzialanie::Odejmowanie << 3 << 8 << "-5" << true;
    QTest::newRow("3-8 5") << Dzialanie::Odejmowanie << 3 << 8 << "5" << false;
    QTest::newRow("0-0 -0") << Dzialanie::Odejmowanie << 0 << 0 << "-0" << false;
    QTest::newRow("3+4 07") << Dzialanie::Dodawanie << 3 << 4 << "07" << false;
    QTest::newRow("2+3 +5") << Dzialanie::Dodawanie << 2 << 3 << "+5" << false;
    QTest::newRow("2+3 space first") << Dzialanie::Dodawanie << 2 << 3 << " 5" << false;
    QTest::newRow("2+3 space last") << Dzialanie::Dodawanie << 2 << 3 << "5 " << false;
    QTest::newRow("2+3 empty") << Dzialanie::Dodawanie << 2 << 3 << "" << false;
    QTest::newRow("2+3 letters") << Dzialanie::Dodawanie << 2 << 3 << "five" << false;
    QTest::newRow("2+3 full-width") << Dzialanie::Dodawanie << 2 << 3 << QStringLiteral("\uFF15") << false;
    QTest::newRow("2+3 arabic-indic") << Dzialanie::Dodawanie << 2 << 3 << QStringLiteral("\u0665") << false;
    QTest::newRow("20x20 400") << Dzialanie::Mnozenie << 20 << 20 << "400" << true;
}

void TestScreen::judging()
{
    QFETCH(tivelo::Dzialanie, dzialanie);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    screen->dzialanie = dzialanie;
    screen->x = x;
    screen->y = y;
    answer(typed);
    QCOMPARE(message(), right ? GOOD : BAD);
    QCOMPARE(output->take().at(1), typed.toStdString());
}

void TestScreen::wrongTwiceThenRight()
{
    const QString before = equation();
    const QString expected = QString::number(current().result());
    for (int i = 0; i < 2; ++i) {
        answer(QString());
        QCOMPARE(message(), BAD);
        QCOMPARE(equation(), before);
        QVERIFY(entry()->text().isEmpty());
    }
    answer(expected);
    QCOMPARE(message(), GOOD);
    QCOMPARE(output->take().size(), 3u + 3u + 4u);
}

void TestScreen::focusReturnsOnTheNextFrame()
{
    for (bool right : {true, false}) {
        answer(right ? QString::number(current().result()) : QStringLiteral("x"));
        QVERIFY(entry()->hasFocus());
        // Whatever takes the focus away while the answer's own event is handled, it comes back.
        child<QPushButton>("b4")->setFocus();
        QTRY_VERIFY(entry()->hasFocus());
    }
}

void TestScreen::level_data()
{
    QTest::addColumn<int>("val");
    QTest::addColumn<tivelo::Zakres>("poziom");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<std::string>("rangeLine");

    QTest::newRow("1") << 1 << tivelo::P1
                       << QStringList{"images/green_p.png", "images/yelow.png", "images/red.png"} << std::string("(1, 9)");
    QTest::newRow("2") << 2 << tivelo::P2
                       << QStringList{"images/green.png", "images/yellow_p.png", "images/red.png"} << std::string("(0, 20)");
    QTest::newRow("3") << 3 << tivelo::P3
                       << QStringList{"images/green.png", "images/yelow.png", "images/red_p.png"} << std::string("(0, 40)");
}

void TestScreen::level()
{
    QFETCH(int, val);
    QFETCH(tivelo::Zakres, poziom);
    QFETCH(QStringList, pictures);
    QFETCH(std::string, rangeLine);

    // Leave a message and a half-typed answer to be discarded.
    answer(QStringLiteral("x"));
    QTest::keyClicks(entry(), QStringLiteral("4"));
    output->take();

    auto *button = child<LevelButton>(qPrintable(QStringLiteral("b%1").arg(val)));
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(screen->poziom, poziom);
    const QStringList shown{child<PictureButton>("b1")->normalPicture(), child<PictureButton>("b2")->normalPicture(),
                            child<PictureButton>("b3")->normalPicture()};
    QCOMPARE(shown, pictures);
    QCOMPARE(child<PictureButton>("b1")->pressedPicture(), QStringLiteral("images/green_p.png"));
    QCOMPARE(child<PictureButton>("b2")->pressedPicture(), QStringLiteral("images/yellow_p.png"));
    QCOMPARE(child<PictureButton>("b3")->pressedPicture(), QStringLiteral("images/red_p.png"));
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(message().isEmpty());
    QCOMPARE(child<PictureButton>("komunikat_button")->normalPicture(), QStringLiteral("images/white.png"));
    // A new equation: its range line, unless it is a division; level 3 multiplies within 0..20.
    const char op = current().op;
    const Lines expected = op == ':' ? Lines{} : Lines{op == 'x' && val == 3 ? "(0, 20)" : rangeLine};
    QCOMPARE(output->take(), expected);

    // The same level again still starts afresh.
    answer(QStringLiteral("x"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(message().isEmpty());
    QCOMPARE(screen->poziom, poziom);
}

void TestScreen::levelRanges_data()
{
    QTest::addColumn<int>("val");
    QTest::addColumn<QString>("operations");

    QTest::newRow("1") << 1 << "+-";
    QTest::newRow("2") << 2 << "+-x";
    QTest::newRow("3") << 3 << "+-:x";
}

void TestScreen::levelRanges()
{
    QFETCH(int, val);
    QFETCH(QString, operations);
    auto *button = child<LevelButton>(qPrintable(QStringLiteral("b%1").arg(val)));
    // Start from the hardest level so that a return to an easier one is checked too.
    QTest::mouseClick(child<LevelButton>("b3"), Qt::LeftButton);

    std::set<char> seen;
    const int high = tivelo::zakres_poziomu(val).high;
    for (int i = 0; i < 400; ++i) {
        // Alternate new equations by level change and by right answer.
        if (i % 2 == 0)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            answer(QString::number(current().result()));
        const ShownEquation e = current();
        seen.insert(e.op);
        if (e.op == ':') {
            QVERIFY(e.y >= 1 && e.y <= 9 && e.x % e.y == 0 && e.x / e.y >= 1 && e.x / e.y <= 9);
        } else {
            const int limit = e.op == 'x' ? qMin(high, 20) : high;
            QVERIFY2(e.x <= limit && e.y <= limit, qPrintable(equation()));
            QVERIFY2(val != 1 || (e.x >= 1 && e.y >= 1), qPrintable(equation()));
        }
    }
    QCOMPARE(QString::fromLatin1(std::string(seen.begin(), seen.end())), operations);
}

void TestScreen::levelClickKeepsTheKeyboard()
{
    QTRY_VERIFY(entry()->hasFocus());
    QTest::mouseClick(child<LevelButton>("b2"), Qt::LeftButton);
    QVERIFY(entry()->hasFocus());
    typeIntoWindow(screen->windowHandle(), QStringLiteral("7"));
    QCOMPARE(entry()->text(), QStringLiteral("7"));
    QCOMPARE(child<LevelButton>("b2")->focusPolicy(), Qt::TabFocus);
}

void TestScreen::accessibility_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("b1") << "b1" << QAccessible::RadioButton << "Level 1";
    QTest::newRow("b2") << "b2" << QAccessible::RadioButton << "Level 2";
    QTest::newRow("b3") << "b3" << QAccessible::RadioButton << "Level 3";
    QTest::newRow("wynik") << "wynik" << QAccessible::EditableText << "Answer";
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
    QCOMPARE(face->text(QAccessible::Name), spoken);
}

void TestScreen::accessibilityFollowsTheGame()
{
    const auto spoken = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name))->text(QAccessible::Name);
    };
    QCOMPARE(spoken("text_rownania"), equation());
    QCOMPARE(spoken("komunikat_button"), QString());
    answer(QStringLiteral("x"));
    QCOMPARE(spoken("komunikat"), QStringLiteral("Bad :("));
    QCOMPARE(spoken("komunikat_button"), QStringLiteral("Wrong"));
    answer(QString::number(current().result()));
    QCOMPARE(spoken("komunikat"), QStringLiteral("Good :)"));
    QCOMPARE(spoken("komunikat_button"), QStringLiteral("Right"));
    QCOMPARE(spoken("text_rownania"), equation());
    QTest::mouseClick(child<LevelButton>("b2"), Qt::LeftButton);
    QCOMPARE(spoken("komunikat"), QString());
    QCOMPARE(spoken("komunikat_button"), QString());
}

void TestScreen::tooltips()
{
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
    for (const auto &[key, poziom] : {std::pair{Qt::Key_3, tivelo::P3}, std::pair{Qt::Key_2, tivelo::P2},
                                      std::pair{Qt::Key_1, tivelo::P1}}) {
        answer(QStringLiteral("x"));
        QTest::keyClicks(entry(), QStringLiteral("5"));
        QTest::keyClick(screen->windowHandle(), key, Qt::AltModifier);
        QTRY_COMPARE(screen->poziom, poziom);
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
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // The tiles are one stop, at the selected one, as an exclusive group's buttons are.
    QCOMPARE(reached, (QSet<QString>{"b1", "wynik", "b4"}));

    // The arrow keys select the next tiles, and a focused tile is pressed with the space bar.
    while (QApplication::focusWidget()->objectName() != QStringLiteral("b1"))
        QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
    QCOMPARE(screen->poziom, tivelo::P2);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b3"));
    QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
    QCOMPARE(screen->poziom, tivelo::P3);
    // A level change leaves the keyboard where it was, here on the tile, or on the check button.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b3"));
    child<QPushButton>("b4")->setFocus();
    QTest::keyClick(screen->windowHandle(), Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(screen->poziom, tivelo::P2);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b4"));
}

void TestScreen::quitShortcut()
{
    QVERIFY(screen->isVisible());
    QTest::keyClick(screen->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!screen->isVisible());
}

void TestScreen::independentGames()
{
    const auto other = static_cast<TiveloApp *>(qApp)->build();
    const QString otherEquation = other->findChild<QLabel *>(QStringLiteral("text_rownania"))->text();
    QTest::mouseClick(child<LevelButton>("b3"), Qt::LeftButton);
    answer(QStringLiteral("x"));
    QCOMPARE(other->poziom, tivelo::P1);
    QVERIFY(other->findChild<MarkupLabel *>(QStringLiteral("komunikat"))->markupText().isEmpty());
    QCOMPARE(other->findChild<QLabel *>(QStringLiteral("text_rownania"))->text(), otherEquation);
}

void TestScreen::seededGamesReplay()
{
    const auto play = [](unsigned seed) {
        tivelo::Silnik silnik(seed);
        MainScreen game(silnik);
        auto *label = game.findChild<QLabel *>(QStringLiteral("text_rownania"));
        QStringList seen{label->text()};
        for (int i = 0; i < 10; ++i) {
            game.ustaw_poziom(game.findChild<LevelButton *>(QStringLiteral("b3")));
            seen << label->text();
        }
        return seen;
    };
    QCOMPARE(play(11), play(11));
    QVERIFY(play(11) != play(12));
}

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    TestScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen.moc"
