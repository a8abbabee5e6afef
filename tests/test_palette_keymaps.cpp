// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineCapture.h"
#include "MainScreen.h"
#include "PictureButton.h"
#include "TiveloApp.h"
#include "child.h"
#include "testscreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QPalette::ColorRole)

// What the game looks like and how it takes keys whatever the desktop around it: its palette,
// and the level keys on keymaps whose digit row does not type digits.
class TestPaletteKeymaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void palette_data();
    void palette();
    void faces_data();
    void faces();
    void digitRow_data();
    void digitRow();

private:
    // The level whose tile shows its marked picture; 0 when none or several do.
    int markedLevel() const;

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
};

void TestPaletteKeymaps::init()
{
    output = std::make_unique<LineCapture>();
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    screen->show();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    QTRY_VERIFY(child<QLineEdit>(*screen, "wynik")->hasFocus());
}

void TestPaletteKeymaps::cleanup()
{
    screen.reset();
    output.reset();
}

int TestPaletteKeymaps::markedLevel() const
{
    int marked = 0;
    for (int val = 1; val <= 3; ++val) {
        if (child<PictureButton>(*screen, qPrintable(QStringLiteral("b%1").arg(val)))->normalPicture().endsWith(QStringLiteral("_p.png")))
            marked = marked ? -1 : val;
    }
    return qMax(marked, 0);
}

void TestPaletteKeymaps::palette_data()
{
    QTest::addColumn<QPalette::ColorRole>("role");
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        QTest::newRow(roles.valueToKey(role)) << QPalette::ColorRole(role);
}

// The game's own palette holds Qt's plain light colours, which this platform, having no desktop
// theme, offers as the style's standard palette; under a desktop's theme that one would differ
// (e2e/desktop.sh dark compares the real windows).
void TestPaletteKeymaps::palette()
{
    QFETCH(QPalette::ColorRole, role);
    const QPalette standard = qApp->style()->standardPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(qApp->palette().color(group, role).name(QColor::HexArgb), standard.color(group, role).name(QColor::HexArgb));
}

void TestPaletteKeymaps::faces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("color");

    // Dark numbers on the tiles' white discs, dark text on a white entry, the check button green.
    QTest::newRow("b1 number") << "b1" << QPalette::ButtonText << QColor(Qt::black);
    QTest::newRow("b3 number") << "b3" << QPalette::ButtonText << QColor(Qt::black);
    QTest::newRow("entry face") << "wynik" << QPalette::Base << QColor(Qt::white);
    QTest::newRow("entry text") << "wynik" << QPalette::Text << QColor(Qt::black);
    QTest::newRow("check face") << "b4" << QPalette::Button << QColor(0x00, 0xef, 0x00);
    QTest::newRow("check text") << "b4" << QPalette::ButtonText << QColor(Qt::black);
}

void TestPaletteKeymaps::faces()
{
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, color);
    QCOMPARE(child<QWidget>(*screen, qPrintable(name))->palette().color(role), color);
}

void TestPaletteKeymaps::digitRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("level");

    // The key codes are X11's and Wayland's for the digit row; the same physical keys on every layout.
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    QTest::newRow("AZERTY Alt+& is level 1") << int(Qt::Key_Ampersand) << "&" << 10u << alt << 1;
    QTest::newRow("AZERTY Alt+é is level 2") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << 11u << alt << 2;
    QTest::newRow("AZERTY Alt+\" is level 3") << int(Qt::Key_QuoteDbl) << "\"" << 12u << alt << 3;
    QTest::newRow("AZERTY Alt+Shift+3 is level 3") << int(Qt::Key_3) << "3" << 12u << (alt | Qt::ShiftModifier) << 3;
    QTest::newRow("US Alt+2 is level 2") << int(Qt::Key_2) << "2" << 11u << alt << 2;
    QTest::newRow("German Alt+3 is level 3") << int(Qt::Key_3) << "3" << 12u << alt << 3;
    // Guards against taking keys that are not Alt with the row's first three.
    QTest::newRow("AZERTY Alt+' is no level") << int(Qt::Key_Apostrophe) << "'" << 13u << alt << 0;
    QTest::newRow("AZERTY & alone is text") << int(Qt::Key_Ampersand) << "&" << 10u << Qt::KeyboardModifiers() << 0;
    QTest::newRow("AZERTY Ctrl+Alt+& is no level") << int(Qt::Key_Ampersand) << "&" << 10u << (alt | Qt::ControlModifier) << 0;
}

// The keys as the keyboard sends them to the entry, which has the focus: Alt with a key of the
// digit row, told by its key code, chooses a level and types nothing; the entry keeps the focus.
void TestPaletteKeymaps::digitRow()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(quint32, scanCode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, level);

    // Start at another level than the one chosen, so that a change shows.
    QTest::mouseClick(child<QPushButton>(*screen, level == 2 ? "b3" : "b2"), Qt::LeftButton);
    const int before = markedLevel();
    auto *entry = child<QLineEdit>(*screen, "wynik");
    QVERIFY(entry->hasFocus());
    output->take();

    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(entry, &press);
    QApplication::sendEvent(entry, &release);

    // A level key presses its tile at once, as a shortcut does, and the click follows; a key
    // that presses no tile chooses no level.
    for (int val = 1; val <= 3; ++val) {
        const bool down = child<QPushButton>(*screen, qPrintable(QStringLiteral("b%1").arg(val)))->isDown();
        QVERIFY2(down == (val == level), qPrintable(QStringLiteral("b%1 %2").arg(val).arg(down ? "down" : "up")));
    }
    if (level) {
        QTRY_COMPARE(markedLevel(), level);
        QVERIFY(entry->text().isEmpty());
        // One level change: at most one range line, none for a division.
        QVERIFY(output->take().size() <= 1);
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(markedLevel(), before);
        QVERIFY(output->take().empty());
    }
    QVERIFY(entry->hasFocus());
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestPaletteKeymaps test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_palette_keymaps.moc"
