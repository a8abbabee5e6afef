// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"
#include "Faces.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "Translations.h"
#include "child.h"
#include "markup.h"
#include "rules.h"
#include "screentexts.h"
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
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The game in each language: what it shows and has spoken is the built translation's (asked of the
// .qm through QTranslator, never copied here), its diagnostic lines are English's byte for byte,
// every text is whole in its place, and the language's face has every character it shows.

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

// The face the game shows a language in, as main() gives it: "en" is the game without translation.
const tivelo::Face &faceOf(const QString &language)
{
    return tivelo::faceFor(language == QLatin1String("en") ? QString() : language);
}

// The application in a language's texts and face for as long as it lives.
class InLanguage
{
public:
    explicit InLanguage(const QString &language)
        : texts(language)
    {
        qApp->installTranslator(&texts.translator);
        static_cast<TiveloApp *>(qApp)->showIn(faceOf(language));
    }
    ~InLanguage()
    {
        static_cast<TiveloApp *>(qApp)->showIn(tivelo::faces().front());
        qApp->removeTranslator(&texts.translator);
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

    Texts texts;
};

// Every equation the rules' ranges allow, and every result, as the screen is fitted for them.
struct Equations {
    QStringList equations;
    QStringList answers;
};

const Equations &allEquations()
{
    static const Equations all = [] {
        Equations made;
        const tivelo::Rozpietosc r = tivelo::rozpietosc_rownan();
        for (const char symbol : r.symbole) {
            for (int x = r.x.low; x <= r.x.high; ++x) {
                for (int y = std::max(r.y.low, symbol == ':' ? 1 : 0); y <= r.y.high; ++y)
                    made.equations << QString::fromStdString(
                        tivelo::zapis_rownania(x, static_cast<tivelo::Dzialanie>(symbol), y));
            }
        }
        for (int n = r.wynik.low; n <= r.wynik.high; ++n)
            made.answers << QString::number(n);
        return made;
    }();
    return all;
}

// The texts that take the most width in the font: those that could overrun their place.
QStringList widest(const QStringList &texts, const QFont &font, int count)
{
    const QFontMetrics metrics(font);
    QList<std::pair<int, QString>> measured;
    for (const QString &text : texts)
        measured.append({metrics.horizontalAdvance(text), text});
    std::stable_sort(measured.begin(), measured.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList most;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, measured.size()); ++i)
        most << measured[i].second;
    return most;
}

// Where a text drawn as its widget draws it (font, alignment, plain or rich) puts ink, in a
// stand-in label with a margin of room around the text's own room: pixels outside the room
// are pixels the widget clips away. Relative to the room's top left.
QRect inkOf(const QString &text, bool rich, const QFont &font, Qt::Alignment alignment, QSize room)
{
    const int margin = font.pixelSize();
    QLabel standIn;
    standIn.setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    standIn.setText(text);
    standIn.setFont(font);
    standIn.setAlignment(alignment);
    standIn.setContentsMargins(margin, margin, margin, margin);
    standIn.resize(room + QSize(2 * margin, 2 * margin));
    QImage image(standIn.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    standIn.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(-margin, -margin);
}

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
    const InLanguage shownIn(language);
    const Texts &t = shownIn.texts;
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
    check(entry->accessibleName(), spoken(t, current()), "entry's name");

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
        check(entry->accessibleName(), spoken(t, current()), "entry's name after the answer");
    };
    answer(QStringLiteral("x"));
    outcome("Bad :(", QColor(0xff, 0x33, 0x33), "Wrong");
    answer(QString::number(current().result()));
    outcome("Good :)", QColor(0x10, 0xa3, 0x37), "Right");
    ::child<QAbstractButton>(screen, "b2")->click();
    QTRY_COMPARE(played.said.size(), 3);
    check(played.said.last(), t.screen("Level %1").arg(2) + QStringLiteral(". ") + spoken(t, current()), "level said");
    check(entry->accessibleName(), spoken(t, current()), "entry's name at the new level");
    answer(QString::number(current().result() + 1));
    QCOMPARE(played.said.size(), 4);
    played.lines = output.take();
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
    QTest::addColumn<QString>("shown");
    for (const QString &language : QStringList{QStringLiteral("en")} + languages()) {
        for (const char *shown : {"window", "pad", "full screen"})
            QTest::addRow("%s %s", qPrintable(language), shown) << language << QString::fromLatin1(shown);
    }
}

// Each text in its place, in the window fitted to the test's screen (with the pad and without)
// and in full screen on it: in the language's face, whole (no ink clipped on any side, the
// stacked letters of Malayalam and the height of Chinese among it), and no smaller than a
// child reads. The tests run it on screens of 3840 x 2160, 1920 x 1080 and 800 x 480. The sizes
// reached are printed for the record.
void TestI18n::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    const InLanguage shownIn(language);
    const Texts &t = shownIn.texts;
    const tivelo::Face &face = faceOf(language);
    LineCapture output;
    const auto screen = static_cast<TiveloApp *>(qApp)->build(output.sink());
    if (shown == QLatin1String("pad"))
        screen->show_pad();
    screen->set_full_screen(shown == QLatin1String("full screen"));
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    const QSize laidOut = screen->scene_size();
    const double scale = std::min(double(screen->width()) / laidOut.width(), double(screen->height()) / laidOut.height());

    // The tooltips too: the desktop's face may lack the language's letters.
    QCOMPARE(QFontInfo(QToolTip::font()).family(), face.family);

    const auto markup = [](const tivelo::Outcome &outcome) {
        return tivelo::markupToHtml(tivelo::parseMarkup(tivelo::shownMessage(outcome)));
    };
    struct Place {
        const char *name;
        QStringList texts;
        bool rich;
    };
    const QFont equationFont = ::child<QWidget>(*screen, "text_rownania")->font();
    const QFont answerFont = ::child<QWidget>(*screen, "wynik")->font();
    const std::vector<Place> places{
        {"label_level", {t.screen("Level:")}, false},
        {"b4", {t.screen("Check ?")}, false},
        {"komunikat", {markup(tivelo::RIGHT), markup(tivelo::WRONG)}, true},
        {"text_rownania", widest(allEquations().equations, equationFont, 3), false},
        {"wynik", widest(allEquations().answers, answerFont, 3), false},
    };
    QStringList sizes;
    for (const Place &place : places) {
        const auto *widget = ::child<QWidget>(*screen, place.name);
        const QFont font = widget->font();
        QCOMPARE(QFontInfo(font).family(), face.family);
        Qt::Alignment alignment = Qt::AlignCenter;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            alignment = label->alignment();
        else if (const auto *entry = qobject_cast<const QLineEdit *>(widget))
            alignment = entry->alignment();
        const QSize room = tivelo::textRoom(widget);
        for (const QString &text : place.texts) {
            const QRect ink = inkOf(text, place.rich, font, alignment, room);
            QVERIFY2(!ink.isEmpty() && QRect(QPoint(0, 0), room).contains(ink),
                     qPrintable(QStringLiteral("%1: \"%2\" at %3 px inks %4,%5 to %6,%7, outside %8x%9")
                                    .arg(QLatin1String(place.name), text)
                                    .arg(font.pixelSize())
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
        QVERIFY2(font.pixelSize() >= qRound(SMALLEST_READABLE_PX * scale),
                 qPrintable(QStringLiteral("%1 at %2 px, the scene at %3").arg(QLatin1String(place.name)).arg(font.pixelSize()).arg(scale)));
        sizes << QStringLiteral("%1 %2 px").arg(QLatin1String(place.name)).arg(font.pixelSize());
    }
    qInfo("%s at %.3f: %s", qPrintable(face.family), scale, qPrintable(sizes.join(QStringLiteral(", "))));
}

void TestI18n::glyphs_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every character of every translation, and of the equations, is in the language's face itself,
// so that none is drawn from another font in its place; and a language keeps the game's own
// face wherever that has every one of them.
void TestI18n::glyphs()
{
    QFETCH(QString, language);
    QFile ts(QStringLiteral(TIVELO_TRANSLATIONS_SOURCE "/tivelo_%1.ts").arg(language));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    const tivelo::Face &face = faceOf(language);
    const auto rawFont = [](const QString &family) {
        QFont font(family);
        font.setPixelSize(70);
        return QRawFont::fromFont(font);
    };
    const QRawFont raw = rawFont(face.family);
    QCOMPARE(raw.familyName(), face.family);
    const QRawFont own = rawFont(tivelo::faces().front().family);
    QCOMPARE(own.familyName(), tivelo::faces().front().family);
    QFont font(face.family);
    font.setPixelSize(70);
    const QFontMetrics metrics(font);
    QStringList texts{QStringLiteral("0123456789+-x:=")};
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
            continue;
        texts << xml.readElementText();
        QVERIFY(!texts.last().isEmpty());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts.size() > 1);
    QString lacking;
    for (const QString &text : texts) {
        for (const char32_t c : text.toUcs4()) {
            QVERIFY2(raw.supportsCharacter(c) && metrics.inFontUcs4(c),
                     qPrintable(QStringLiteral("U+%1 in \"%2\"").arg(uint(c), 4, 16, QLatin1Char('0')).arg(text)));
            if (!own.supportsCharacter(c) && !lacking.contains(QString::fromUcs4(&c, 1)))
                lacking += QString::fromUcs4(&c, 1);
        }
    }
    if (&face == &tivelo::faces().front())
        return;
    QVERIFY2(!lacking.isEmpty(), qPrintable(QStringLiteral("%1 has every character: the game's own face for it")
                                                .arg(tivelo::faces().front().family)));
    qInfo("%s, for %s", qPrintable(face.family), qPrintable(lacking.left(12)));
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestI18n test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_i18n.moc"
