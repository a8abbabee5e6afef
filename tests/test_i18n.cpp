// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "Translations.h"
#include "child.h"
#include "markup.h"
#include "rules.h"
#include "spokenequation.h"
#include "testscreen.h"
#include "textfit.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The game in each language: what it shows and has spoken is the built translation's (asked of the
// .qm through QTranslator, never copied here), its diagnostic lines are English's byte for byte,
// every text fits its place, and the game's font has every character the translations use.

namespace {

// The languages compiled in, from their files; "en" is the game with no translation at all.
QStringList languages()
{
    QStringList found;
    const QDir folder(QString::fromLatin1(tivelo::TRANSLATIONS_FOLDER));
    for (const QString &file : folder.entryList({QStringLiteral("tivelo_*.qm")}, QDir::Files, QDir::Name))
        found << file.mid(7, file.size() - 10);
    return found;
}

// Below this a child does not read the big texts (70 px where they fit) at a glance.
constexpr int SMALLEST_READABLE_PX = 32;

// The translation of a source text, as the game asks for it: the source itself where the .qm
// has none. A language of ours must have every one.
class Texts
{
public:
    explicit Texts(const QString &language)
    {
        if (language != QLatin1String("en") &&
            !translator.load(QStringLiteral("tivelo_") + language, QString::fromLatin1(tivelo::TRANSLATIONS_FOLDER)))
            qFatal("no translation %s", qPrintable(language));
        translated = language != QLatin1String("en");
    }

    QString operator()(const char *context, const char *source) const
    {
        const QString text = translator.translate(context, source);
        if (translated && text.isEmpty())
            qFatal("%s: no translation of \"%s\"", context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }
    QString screen(const char *source) const { return (*this)("MainScreen", source); }

    QTranslator translator;
    bool translated = false;
};

QString spoken(const Texts &t, const ShownEquation &e)
{
    static const std::map<char, const char *> phrases{{'+', "%1 plus %2 equals"},
                                                      {'-', "%1 minus %2 equals"},
                                                      {'x', "%1 times %2 equals"},
                                                      {':', "%1 divided by %2 equals"}};
    return t("SpokenEquation", phrases.at(e.op)).arg(e.x).arg(e.y);
}

// What one seeded game showed, said and wrote.
struct Played {
    std::vector<std::string> lines;
    QStringList said;
};

} // namespace

class TestI18n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spokenInEnglish_data();
    void spokenInEnglish();
    void game_data();
    void game();
    void textsFit_data();
    void textsFit();
    void glyphs_data();
    void glyphs();

private:
    // Plays a seeded game in the language, checking on the way what it shows and says.
    void play(const QString &language, Played &played);
};

void TestI18n::spokenInEnglish_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<tivelo::Dzialanie>("operation");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("words");
    QTest::newRow("sum") << 7 << tivelo::Dzialanie::Dodawanie << 3 << "7 plus 3 equals";
    QTest::newRow("difference") << 12 << tivelo::Dzialanie::Odejmowanie << 15 << "12 minus 15 equals";
    QTest::newRow("zeroes") << 0 << tivelo::Dzialanie::Odejmowanie << 0 << "0 minus 0 equals";
    QTest::newRow("product") << 6 << tivelo::Dzialanie::Mnozenie << 4 << "6 times 4 equals";
    QTest::newRow("quotient") << 56 << tivelo::Dzialanie::Dzielenie << 7 << "56 divided by 7 equals";
}

// A speech engine reads "x" as a letter and ":" and "-" as punctuation: each operation must be a word.
void TestI18n::spokenInEnglish()
{
    QFETCH(int, x);
    QFETCH(tivelo::Dzialanie, operation);
    QFETCH(int, y);
    QFETCH(QString, words);
    QCOMPARE(tivelo::spokenEquation(x, operation, y), words);
}

void TestI18n::game_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    const QStringList compiled = languages();
    QVERIFY2(compiled.contains(QStringLiteral("pl")), qPrintable(compiled.join(QLatin1Char(' '))));
    for (const QString &language : compiled)
        QTest::newRow(qPrintable(language)) << language;
}

void TestI18n::play(const QString &language, Played &played)
{
    Texts t(language);
    qApp->installTranslator(&t.translator);
    LineCapture output;
    tivelo::Silnik silnik(2026);
    MainScreen screen(silnik, output.sink());
    screen.show_pad();
    connect(::child<Announcer>(screen, "announcer"), &Announcer::said, this,
            [&played](const QString &text) { played.said << text; });
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    const auto current = [&] { return *ShownEquation::read(::child<QLabel>(screen, "text_rownania")->text()); };
    auto *entry = ::child<QLineEdit>(screen, "wynik");
    auto *message = ::child<MarkupLabel>(screen, "komunikat");
    auto *feedback = ::child<QLabel>(screen, "komunikat_button");

    const auto check = [](const QString &shown, const QString &expected, const char *what) {
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"").arg(QLatin1String(what), shown, expected)));
    };
    check(::child<QLabel>(screen, "label_level")->text(), t.screen("Level:"), "level label");
    check(::child<QPushButton>(screen, "b4")->text(), t.screen("Check ?"), "check button");
    check(::child<QPushButton>(screen, "b4")->accessibleName(), t.screen("Check"), "check button's name");
    check(entry->accessibleName(), t.screen("Answer"), "entry's name");
    const QString both = t.screen("addition") + t.screen(", ") + t.screen("subtraction");
    const QString level = t.screen("Level %1: numbers %2 to %3; %4");
    check(::child<QAbstractButton>(screen, "b1")->toolTip(), level.arg(1).arg(1).arg(9).arg(both), "level 1's tooltip");
    check(::child<QAbstractButton>(screen, "b2")->toolTip(),
          level.arg(2).arg(0).arg(20).arg(both + t.screen(", ") + t.screen("multiplication")), "level 2's tooltip");
    check(::child<QAbstractButton>(screen, "b3")->toolTip(),
          level.arg(3).arg(0).arg(40).arg(both + t.screen(", ") + t.screen("multiplication of %1 to %2").arg(0).arg(20) +
                                          t.screen(", ") + t.screen("division of up to %1 by %2 to %3").arg(81).arg(1).arg(9)),
          "level 3's tooltip");
    for (const auto &[key, name] : {std::pair{"key_minus", "minus"}, {"key_erase", "erase"}, {"key_check", "check"}})
        check(::child<QAbstractButton>(screen, key)->accessibleName(), t("NumberPad", name), key);
    check(entry->accessibleDescription(), spoken(t, current()), "entry's description");

    // A wrong answer, then the right one, then a level: each said with the equation that follows,
    // on the event loop's next pass.
    const auto answer = [&](const QString &typed) {
        const qsizetype before = played.said.size();
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_COMPARE(played.said.size(), before + 1);
    };
    const auto outcome = [&](const char *words, const QColor &colour, const char *name) {
        // The rules' colours, the words translated.
        const QList<tivelo::MarkupSpan> spans = tivelo::parseMarkup(message->markupText());
        const QList<tivelo::MarkupSpan> expected{{t.screen(words), colour}};
        QVERIFY2(spans == expected, qPrintable(message->markupText()));
        check(feedback->accessibleName(), t.screen(name), "feedback picture's name");
        check(played.said.last(), t.screen(words) + QLatin1Char(' ') + spoken(t, current()), "outcome said");
    };
    answer(QStringLiteral("x"));
    outcome("Bad :(", QColor(0xff, 0x33, 0x33), "Wrong");
    answer(QString::number(current().result()));
    outcome("Good :)", QColor(0x10, 0xa3, 0x37), "Right");
    ::child<QAbstractButton>(screen, "b2")->click();
    QTRY_COMPARE(played.said.size(), 3);
    check(played.said.last(), t.screen("Level %1").arg(2) + QStringLiteral(". ") + spoken(t, current()), "level said");
    answer(QString::number(current().result() + 1));
    QCOMPARE(played.said.size(), 4);
    played.lines = output.take();
    qApp->removeTranslator(&t.translator);
}

void TestI18n::game()
{
    QFETCH(QString, language);
    Played english;
    Played translated;
    play(QStringLiteral("en"), english);
    if (QTest::currentTestFailed())
        return;
    play(language, translated);
    if (QTest::currentTestFailed())
        return;
    // The diagnostic lines are the program's interface: never translated.
    QCOMPARE(translated.lines, english.lines);
    QVERIFY(std::find(english.lines.begin(), english.lines.end(), "[color=ff3333]Bad :([/color]") != english.lines.end());
    QCOMPARE(translated.said.size(), english.said.size());
    if (language != QLatin1String("en")) {
        for (qsizetype i = 0; i < english.said.size(); ++i)
            QVERIFY2(translated.said[i] != english.said[i], qPrintable(translated.said[i]));
    }
}

void TestI18n::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("shown");
    for (const QString &language : QStringList{QStringLiteral("en")} + languages()) {
        for (const QSize shown : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)})
            QTest::addRow("%s %dx%d", qPrintable(language), shown.width(), shown.height()) << language << shown;
    }
}

// Each translated text in its place, at 800 x 600 and scaled as full screen scales it: whole, and
// no smaller than a child reads. The sizes reached are printed for the record.
void TestI18n::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QSize, shown);
    Texts t(language);
    qApp->installTranslator(&t.translator);
    LineCapture output;
    MainScreen screen(output.sink());
    qApp->removeTranslator(&t.translator);
    screen.resize(shown);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const double scale = std::min(shown.width() / 800.0, shown.height() / 600.0);

    const std::vector<std::pair<const char *, QStringList>> places{
        {"label_level", {t.screen("Level:")}},
        {"b4", {t.screen("Check ?")}},
        {"komunikat", {t.screen("Good :)"), t.screen("Bad :(")}},
    };
    QStringList sizes;
    for (const auto &[name, texts] : places) {
        const auto *widget = ::child<QWidget>(screen, name);
        const QFont font = widget->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Comic Neue"));
        const QSize room = tivelo::textRoom(widget);
        const QFontMetrics metrics(font);
        QVERIFY2(metrics.height() <= room.height(), name);
        for (const QString &text : texts) {
            const int width = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
            QVERIFY2(width <= room.width(),
                     qPrintable(QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(width).arg(room.width())));
        }
        QVERIFY2(font.pixelSize() >= qRound(SMALLEST_READABLE_PX * scale),
                 qPrintable(QStringLiteral("%1 at %2 px").arg(QLatin1String(name)).arg(font.pixelSize())));
        sizes << QStringLiteral("%1 %2 px").arg(texts.join(QLatin1Char('/'))).arg(font.pixelSize());
    }
    qInfo("%s", qPrintable(sizes.join(QStringLiteral(", "))));
}

void TestI18n::glyphs_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every character of every translation is in Comic Neue itself, so that none is drawn from
// another font in its place.
void TestI18n::glyphs()
{
    QFETCH(QString, language);
    QFile ts(QStringLiteral(TIVELO_TRANSLATIONS_SOURCE "/tivelo_%1.ts").arg(language));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(70);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), QStringLiteral("Comic Neue"));
    const QFontMetrics metrics(font);
    QXmlStreamReader xml(&ts);
    int translations = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
            continue;
        const QString text = xml.readElementText();
        QVERIFY(!text.isEmpty());
        ++translations;
        for (const char32_t c : text.toUcs4()) {
            QVERIFY2(raw.supportsCharacter(c) && metrics.inFontUcs4(c),
                     qPrintable(QStringLiteral("U+%1 in \"%2\"").arg(uint(c), 4, 16, QLatin1Char('0')).arg(text)));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(translations > 0);
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestI18n test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_i18n.moc"
