// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A classroom's settings on the screen: the day's level and the levels allowed (a tile that is not
// allowed pressed every way a child or a screen reader has), the kiosk, and the face and the
// language that settings files give, which the real program shows nowhere but on the screen.

#include "LevelButton.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "Options.h"
#include "Settings.h"
#include "TiveloApp.h"
#include "Translations.h"
#include "child.h"
#include "pictures.h"
#include "rules.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointingDevice>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The ways a tile is pressed: a click, a tap, its Alt+digit shortcut, Alt with the digit row's key
// as a non-QWERTY layout types it, the arrow keys from the selected tile with the space bar after
// them, and a screen reader's press action.
enum class Route { Click, Touch, AltDigit, DigitRow, Keyboard, ScreenReader };

enum class Action { F11, CtrlQ, WindowManagerUnfullscreens, WindowManagerMinimises };

const char *const MARKED[] = {"images/green_p.png", "images/yellow_p.png", "images/red_p.png"};

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Action)

class TestClassroom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void levels_data();
    void levels();
    void lockedTile_data();
    void lockedTile();
    void kiosk_data();
    void kiosk();
    void shown_data();
    void shown();
    void picturesShared();

private:
    void build(const QStringList &arguments);
    LevelButton *tile(int val) const { return ::child<LevelButton>(*screen, qPrintable(QStringLiteral("b%1").arg(val))); }
    void press(int val, Route route);

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
    std::unique_ptr<QPointingDevice> touchscreen;
};

void TestClassroom::cleanup()
{
    screen.reset();
    output.reset();
    // The translators installTranslations gave the application, which remove themselves.
    qDeleteAll(qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly));
    static_cast<TiveloApp *>(qApp)->setOptions({QStringLiteral("tivelo")});
}

void TestClassroom::build(const QStringList &arguments)
{
    const auto problem = static_cast<TiveloApp *>(qApp)->setOptions(QStringList{"tivelo"} + arguments);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    output = std::make_unique<LineCapture>();
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
}

void TestClassroom::levels_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("start");
    // One letter a tile: y where it can be chosen, n where not.
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("no option") << QStringList{} << 1 << "yyy" << "(1, 9)";
    QTest::newRow("--level 2") << QStringList{"--level", "2"} << 2 << "yyy" << "(0, 20)";
    QTest::newRow("--level 3") << QStringList{"--level", "3"} << 3 << "yyy" << "(0, 40)";
    QTest::newRow("--levels 2") << QStringList{"--levels", "2"} << 2 << "nyn" << "(0, 20)";
    QTest::newRow("--levels 1-2") << QStringList{"--levels", "1-2"} << 1 << "yyn" << "(1, 9)";
    QTest::newRow("--levels 2-3") << QStringList{"--levels", "2-3"} << 2 << "nyy" << "(0, 20)";
    QTest::newRow("--levels 2-3 --level 3") << QStringList{"--levels", "2-3", "--level", "3"} << 3 << "nyy" << "(0, 40)";
    QTest::newRow("--levels 1-3") << QStringList{"--levels", "1-3"} << 1 << "yyy" << "(1, 9)";
}

// The game starts at its level, whose range is the first line and whose tile is marked and the
// tab stop; a tile that cannot be chosen is disabled, which a screen reader tells.
void TestClassroom::levels()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, start);
    QFETCH(QString, allowed);
    QFETCH(QString, firstLine);

    build(arguments);
    QCOMPARE(QString::fromStdString(output->take().front()), firstLine);
    QCOMPARE(screen->level(), tivelo::zakres_poziomu(start));
    for (int val = 1; val <= 3; ++val) {
        const bool can = allowed[val - 1] == u'y';
        LevelButton *button = tile(val);
        QCOMPARE(screen->level_allowed(val), can);
        QCOMPARE(button->isEnabled(), can);
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(button)->state().disabled), !can);
        // Flat review reads no state but the name.
        QCOMPARE(button->accessibleName(), (can ? QStringLiteral("Level %1") : QStringLiteral("Level %1, not available")).arg(val));
        QCOMPARE(button->isChecked(), val == start);
        QCOMPARE(button->normalPicture() == QLatin1String(MARKED[val - 1]), val == start);
        QCOMPARE(button->focusPolicy() == Qt::TabFocus, val == start);
    }
}

void TestClassroom::press(int val, Route route)
{
    LevelButton *button = tile(val);
    switch (route) {
    case Route::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Route::Touch: {
        if (!touchscreen)
            touchscreen.reset(QTest::createTouchDevice());
        const QPoint at = button->mapTo(screen.get(), button->rect().center());
        QTest::touchEvent(screen.get(), touchscreen.get()).press(0, at, screen.get());
        QTest::touchEvent(screen.get(), touchscreen.get()).release(0, at, screen.get());
        break;
    }
    case Route::AltDigit:
        QTest::keyClick(screen->windowHandle(), Qt::Key(Qt::Key_0 + val), Qt::AltModifier);
        break;
    case Route::DigitRow: {
        // What AZERTY's digit row sends: "&", "é", "\"", told apart only by the key's code.
        const QChar typed[] = {u'&', QChar(0xe9), u'"'};
        QKeyEvent key(QEvent::KeyPress, 0, Qt::AltModifier, quint32(9 + val), 0, 0, QString(typed[val - 1]));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
        break;
    }
    case Route::Keyboard: {
        // Tab to the tiles, which stop once, at the selected one; then the arrow toward the
        // tile, and the space bar.
        for (int i = 0; i < 4 && !qobject_cast<LevelButton *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(screen->windowHandle(), Qt::Key_Tab);
        const auto *from = qobject_cast<LevelButton *>(QApplication::focusWidget());
        QVERIFY2(from, "Tab reaches no tile");
        for (int i = from->val(); i != val; i += val > from->val() ? 1 : -1)
            QTest::keyClick(screen->windowHandle(), val > from->val() ? Qt::Key_Right : Qt::Key_Left);
        // The space bar presses the focused tile, where the arrows have taken the focus to it.
        if (QApplication::focusWidget() == button)
            QTest::keyClick(screen->windowHandle(), Qt::Key_Space);
        break;
    }
    case Route::ScreenReader:
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    // A shortcut's click comes a moment after the key.
    QTest::qWait(200);
}

void TestClassroom::lockedTile_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("val");
    QTest::addColumn<bool>("allowed");

    const std::pair<const char *, Route> routes[] = {{"click", Route::Click},       {"touch", Route::Touch},
                                                     {"Alt+digit", Route::AltDigit}, {"digit row", Route::DigitRow},
                                                     {"keyboard", Route::Keyboard},  {"screen reader", Route::ScreenReader}};
    // With --levels 2-3 the game is at level 2: tile 1 is locked, tile 3 is the way that works.
    for (const auto &[name, route] : routes) {
        QTest::newRow(qPrintable(QStringLiteral("%1, locked tile 1").arg(QLatin1String(name)))) << route << 1 << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, allowed tile 3").arg(QLatin1String(name)))) << route << 3 << true;
    }
}

void TestClassroom::lockedTile()
{
    QFETCH(Route, route);
    QFETCH(int, val);
    QFETCH(bool, allowed);

    build({"--levels", "2-3", "--no-keypad"});
    QTRY_VERIFY(::child<QLineEdit>(*screen, "wynik")->hasFocus());
    const QString equation = ::child<QLabel>(*screen, "text_rownania")->text();
    output->take();

    press(val, route);

    const int now = allowed ? val : 2;
    QCOMPARE(screen->level(), tivelo::zakres_poziomu(now));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(tile(i)->normalPicture() == QLatin1String(MARKED[i - 1]), i == now);
    if (!allowed) {
        // Nothing happened: no new equation, and no line.
        QCOMPARE(::child<QLabel>(*screen, "text_rownania")->text(), equation);
        QVERIFY(output->take().empty());
        QVERIFY(!tile(val)->hasFocus());
    }
}

void TestClassroom::kiosk_data()
{
    QTest::addColumn<bool>("kiosk");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("fullScreenAfter");
    QTest::addColumn<bool>("shownAfter");

    for (const bool kiosk : {true, false}) {
        const char *mode = kiosk ? "kiosk" : "full screen alone";
        QTest::newRow(qPrintable(QStringLiteral("%1: F11").arg(QLatin1String(mode)))) << kiosk << Action::F11 << kiosk << true;
        QTest::newRow(qPrintable(QStringLiteral("%1: Ctrl+Q").arg(QLatin1String(mode)))) << kiosk << Action::CtrlQ << true << kiosk;
        QTest::newRow(qPrintable(QStringLiteral("%1: the window manager leaves full screen").arg(QLatin1String(mode))))
            << kiosk << Action::WindowManagerUnfullscreens << kiosk << true;
        QTest::newRow(qPrintable(QStringLiteral("%1: the window manager minimises").arg(QLatin1String(mode))))
            << kiosk << Action::WindowManagerMinimises << kiosk << true;
    }
}

// Each way out of full screen or out of the game, against the same without the kiosk, which
// shows that each way works there. The window manager's close is tested under openbox.
void TestClassroom::kiosk()
{
    QFETCH(bool, kiosk);
    QFETCH(Action, action);
    QFETCH(bool, fullScreenAfter);
    QFETCH(bool, shownAfter);

    build({kiosk ? "--kiosk" : "--fullscreen"});
    QTRY_VERIFY(screen->isFullScreen());
    switch (action) {
    case Action::F11:
        QTest::keyClick(screen->windowHandle(), Qt::Key_F11);
        break;
    case Action::CtrlQ:
        QTest::keyClick(screen->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        break;
    case Action::WindowManagerUnfullscreens:
        screen->windowHandle()->setWindowStates(Qt::WindowNoState);
        break;
    case Action::WindowManagerMinimises:
        screen->windowHandle()->setWindowStates(Qt::WindowMinimized | Qt::WindowFullScreen);
        break;
    }
    // Put back on the next pass of the event loop, or not at all.
    QTest::qWait(100);
    QCOMPARE(screen->isVisible(), shownAfter);
    if (!shownAfter)
        return;
    // Full screen and nothing else: not minimised.
    QCOMPARE(screen->windowState() == Qt::WindowFullScreen, fullScreenAfter);
    // The program's own close, which the main loop makes when a signal ends it, is done.
    screen->close();
    QVERIFY(!screen->isVisible());
}

void TestClassroom::shown_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("language");

    QTest::newRow("no settings") << "" << "" << QStringList{} << "Comic Neue" << "en";
    QTest::newRow("the system's face") << "" << "font = andika\n" << QStringList{} << "Andika" << "en";
    QTest::newRow("the user's face over the system's")
        << "font = opendyslexic\n" << "font = andika\n" << QStringList{} << "OpenDyslexic" << "en";
    QTest::newRow("the command line's face over both")
        << "font = opendyslexic\n" << "font = opendyslexic\n" << QStringList{"--font", "andika"} << "Andika" << "en";
    QTest::newRow("the system's language") << "" << "language = de\n" << QStringList{} << "Comic Neue" << "de";
    QTest::newRow("a country the game lacks: its language") << "language = de_AT\n" << "" << QStringList{} << "Comic Neue" << "de";
    QTest::newRow("the command line's language over the user's")
        << "language = de\n" << "" << QStringList{"--language", "pl"} << "Comic Neue" << "pl";
    QTest::newRow("English over a file's language") << "language = en\n" << "language = fr\n" << QStringList{} << "Comic Neue" << "en";
    QTest::newRow("a bad language, then the system's") << "language = ../pl\n" << "language = it\n" << QStringList{} << "Comic Neue" << "it";
}

// The face every text is in and the language of the screen, as the program puts the settings
// together: the files read through resolveSettings, the translations installed, the window built.
void TestClassroom::shown()
{
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QStringList, arguments);
    QFETCH(QString, family);
    QFETCH(QString, language);

    const QTemporaryDir folder;
    QStringList files;
    for (const auto &[name, text] : {std::pair{"user.conf", user}, {"system.conf", system}}) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        files << path;
    }
    const tivelo::ParsedOptions parsed = tivelo::parseOptions(QStringList{"tivelo"} + arguments);
    QCOMPARE(parsed.request, tivelo::ParsedOptions::Request::Play);
    const tivelo::ResolvedSettings settings = tivelo::resolveSettings(parsed.settings, files);
    // Only the bad language says anything.
    QCOMPARE(settings.warnings.size(), qsizetype(user.contains(QLatin1String("../")) ? 1 : 0));
    tivelo::installTranslations(*qApp, settings.launch.language);
    static_cast<TiveloApp *>(qApp)->setLaunchOptions(settings.launch);
    output = std::make_unique<LineCapture>();
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());

    QString level = QStringLiteral("Level:");
    if (language != QLatin1String("en")) {
        QTranslator expected;
        QVERIFY(expected.load(QStringLiteral("tivelo_") + language, QString::fromLatin1(tivelo::TRANSLATIONS_FOLDER)));
        level = expected.translate("MainScreen", "Level:");
        QVERIFY(!level.isEmpty() && level != QLatin1String("Level:"));
    }
    const auto *label = ::child<QLabel>(*screen, "label_level");
    QCOMPARE(label->text(), level);
    // Every text, the tiles' numbers and the check button's among them, in the face.
    for (const char *name : {"label_level", "text_rownania", "wynik", "b4", "b2"}) {
        const QWidget *widget = ::child<QWidget>(*screen, name);
        QCOMPARE(QFontInfo(widget->font()).family(), family);
    }
}

// Every picture at its own size is shown from the program's own pages, where every copy of the
// program shares it, and is the same pixels as its PNG decoded.
void TestClassroom::picturesShared()
{
    for (const QString &name : QStringLiteral(TIVELO_PICTURES).split(u' ')) {
        const QString path = QStringLiteral("images/%1.png").arg(name);
        const QResource stored(QStringLiteral(":/raw/images/%1.raw").arg(name));
        QVERIFY2(stored.isValid(), qPrintable(name));
        const auto *begin = stored.data();
        const QImage image = tivelo::storedImage(path);
        QVERIFY2(image.constBits() > begin && image.constBits() < begin + stored.size(), qPrintable(name + " is a copy"));
        QCOMPARE(image, tivelo::storedForm(tivelo::decodeImage(QStringLiteral(":/") + path)));
        if (image.format() == QImage::Format_Indexed8)
            continue;
        // The pixmap the screen shows it from is no copy either.
        QCOMPARE(tivelo::loadPicture(path).toImage().constBits(), image.constBits());
    }
}

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    TestClassroom test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_classroom.moc"
