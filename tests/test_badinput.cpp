// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever reaches the answer entry, the game judges it by its exact text, writes each answer's
// lines whole, and shows messages as text only.

#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"
#include "outcomes.h"
#include "testscreen.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

std::optional<int> expectedResult(const QString &equation)
{
    const auto shown = ShownEquation::read(equation);
    return shown ? std::optional<int>(shown->result()) : std::nullopt;
}

// The typed line as every reader must get it from the entry's text: each character that can end
// a line a space, and each unit that is half of no pair the replacement character, on every Qt.
// (Qt 6.11's toUtf8 drops such a unit, 6.4's writes "?": neither may decide what is judged.)
std::string oneLine(QString text)
{
    for (const QChar c : QStringLiteral("\r\n\v\f\x1c\x1d\x1e\u0085\u2028\u2029"))
        text.replace(c, u' ');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paired = text[i].isHighSurrogate() ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                            : text[i].isLowSurrogate() ? i > 0 && text[i - 1].isHighSurrogate()
                                                       : true;
        if (!paired)
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toStdString();
}

QString codePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Texts a child, a cat on the keyboard or a stray paste could put in the entry, built from
// the right answer and pieces that look like digits, hide, reorder or join to others.
class TextGenerator
{
public:
    explicit TextGenerator(std::uint32_t seed) : random(seed) {}

    QString next(const QString &right)
    {
        switch (below(10)) {
        case 0:
        case 1:
            return right;
        case 2:
        case 3:
        case 4: {
            // A near miss: the answer with something before, after or inside it.
            QString text = right;
            for (int i = 1 + below(3); i > 0; --i)
                text.insert(below(static_cast<int>(text.size()) + 1), piece(right));
            return text;
        }
        case 5:
            return otherDigits(right);
        default: {
            QString text;
            for (int i = below(21); i > 0; --i)
                text += piece(right);
            return text;
        }
        }
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

private:
    QString piece(const QString &right)
    {
        switch (below(13)) {
        case 0:
            return QString(QChar(u'0' + below(10)));
        case 1:
            return QString(QChar(std::array<char16_t, 4>{u'-', u'+', u'.', u','}[static_cast<std::size_t>(below(4))]));
        case 2: {
            // C0 and C1 controls and DEL, but not the line breaks, which lineBreaks covers.
            const char16_t c = std::array<char16_t, 3>{char16_t(below(32)), u'\x7f', char16_t(0x80 + below(32))}[static_cast<std::size_t>(below(3))];
            return c == u'\n' || c == u'\r' ? QStringLiteral("\t") : QString(QChar(c));
        }
        case 3:
            return QString(QChar(std::array<char16_t, 8>{0x200F, 0x202E, 0x200E, 0x202D, 0x202C, 0x200B, 0x200D, 0xFEFF}[static_cast<std::size_t>(below(8))]));
        case 4:
            return QString(QChar(char16_t(0x0300 + below(0x70)))); // combining marks
        case 5:
            return codePoint(std::array<char32_t, 4>{0x1F600, 0x1F9D2, 0x1F44D, 0x1F1F5}[static_cast<std::size_t>(below(4))] + static_cast<char32_t>(below(8)));
        case 6:
            return QString(QChar(std::array<char16_t, 4>{0xFF10, 0x0660, 0x06F0, 0x0966}[static_cast<std::size_t>(below(4))] + below(10)));
        case 7:
            return QString(QChar(std::array<char16_t, 5>{u' ', 0x00A0, 0x3000, 0x2009, u'\t'}[static_cast<std::size_t>(below(5))]));
        case 8: {
            char32_t c = static_cast<char32_t>(std::uniform_int_distribution<int>(0x20, 0xFFFD)(random));
            if (c >= 0xD800 && c <= 0xDFFF)
                c = 0xFFFD;
            return codePoint(c);
        }
        case 9:
            return codePoint(static_cast<char32_t>(std::uniform_int_distribution<int>(0x10000, 0x10FFFF)(random)));
        case 10:
            // Half a surrogate pair: a QString can hold one, as a cut paste leaves it.
            return QString(QChar(char16_t(0xD800 + below(0x800))));
        case 11:
            return QString(QChar(std::array<char16_t, 4>{0xFF0D, 0x2212, 0x2012, 0xFE63}[static_cast<std::size_t>(below(4))])); // other minus signs
        default:
            return right;
        }
    }

    // The answer in the digits of another script, which must not count as right.
    QString otherDigits(const QString &right)
    {
        const char16_t zero = std::array<char16_t, 4>{0xFF10, 0x0660, 0x06F0, 0x0966}[static_cast<std::size_t>(below(4))];
        QString text;
        for (const QChar c : right)
            text += c.isDigit() ? QChar(char16_t(zero + (c.unicode() - u'0'))) : c;
        return text;
    }

    std::mt19937 random;
};

// Records what a document would fetch, so that rendering shows whether any mark-up loads a file.
class WatchedDocument : public QTextDocument
{
public:
    QStringList requests;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        requests << name.toString();
        return QTextDocument::loadResource(type, name);
    }
};

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void generatedTexts();
    void longTexts_data();
    void longTexts();
    void lineBreaks_data();
    void lineBreaks();
    void markupShowsTextOnly_data();
    void markupShowsTextOnly();
    void unpairedSurrogates_data();
    void unpairedSurrogates();

private:
    enum class Input { Set, Paste, Keys, InputMethod };
    // Puts the text in the entry by the given route, answers with Enter and checks the lines
    // the answer wrote, the typed line being the entry's text in UTF-8 with every line break a
    // space; unless exact is false, also that the entry took the text as given. Returns what
    // was wrong, if anything.
    QString answer(const QString &text, Input input, bool exact = true);

    std::unique_ptr<LineCapture> output;
    std::unique_ptr<MainScreen> screen;
    QLabel *equation = nullptr;
    QLineEdit *wynik = nullptr;
    MarkupLabel *komunikat = nullptr;
};

void TestBadInput::initTestCase()
{
    output = std::make_unique<LineCapture>();
    screen = static_cast<TiveloApp *>(qApp)->build(output->sink());
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    equation = child<QLabel>(*screen, "text_rownania");
    wynik = child<QLineEdit>(*screen, "wynik");
    komunikat = child<MarkupLabel>(*screen, "komunikat");
    // Played at level 3, where results run from -40 to 1600 and every operation is in play.
    QTest::mouseClick(child<QPushButton>(*screen, "b3"), Qt::LeftButton);
    QCOMPARE(screen->level(), tivelo::P3);
    output->take();
}

void TestBadInput::cleanupTestCase()
{
    screen.reset();
    output.reset();
}

QString TestBadInput::answer(const QString &text, Input input, bool exact)
{
    const std::optional<int> expected = expectedResult(equation->text());
    if (!expected)
        return QStringLiteral("not an equation: ") + equation->text();
    switch (input) {
    case Input::Set:
        wynik->setText(text);
        break;
    case Input::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(wynik, QKeySequence::Paste);
        break;
    case Input::Keys:
        // One key event per code point, as a keyboard layout would send it.
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, wynik, Qt::Key_unknown, codePoint(c), Qt::NoModifier);
        break;
    case Input::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(wynik, &event);
        break;
    }
    }
    const QString typed = wynik->text();
    // Only keys are filtered; a route that silently dropped the text would prove nothing.
    if (exact && input != Input::Keys && typed != text.left(wynik->maxLength()))
        return QStringLiteral("the entry holds %1 UTF-16 units of %2").arg(typed.size()).arg(text.size());
    QTest::keyClick(wynik, Qt::Key_Return);

    const std::vector<std::string> &lines = output->take();
    const bool good = komunikat->markupText() == GOOD;
    const bool right = typed == QString::number(*expected);
    const auto describe = [&] {
        return QStringLiteral("after \"%1\" (%2 UTF-16 units) for %3: message %4, %5")
            .arg(typed.left(40))
            .arg(typed.size())
            .arg(*expected)
            .arg(komunikat->markupText())
            .arg(quoted(lines));
    };
    if (good != right || (!good && komunikat->markupText() != BAD))
        return QStringLiteral("judged wrongly ") + describe();
    // The typed line is checked byte for byte, with each line break as a space.
    QString problem = answerProblem(lines, {*expected, oneLine(typed), right}, tivelo::P3, equation->text());
    if (!problem.isEmpty())
        return problem + QStringLiteral("; ") + describe();
    if (!wynik->text().isEmpty())
        return QStringLiteral("entry not cleared ") + describe();
    return {};
}

void TestBadInput::generatedTexts()
{
    constexpr std::uint32_t seed = 7031;
    TextGenerator generator(seed);
    int goods = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::optional<int> expected = expectedResult(equation->text());
        QVERIFY(expected);
        const QString text = generator.next(QString::number(*expected));
        const auto input = static_cast<Input>(generator.below(4));
        const QString problem = answer(text, input);
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, text %2, route %3: %4").arg(seed).arg(i).arg(int(input)).arg(problem)));
        goods += komunikat->markupText() == GOOD ? 1 : 0;
        if (i % 64 == 0)
            QCoreApplication::processEvents();
    }
    // The generator gives the plain answer a fifth of the time; typed, set or pasted it must count.
    QVERIFY2(goods > 1500, qPrintable(QString::number(goods)));
}

void TestBadInput::longTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("input");

    const int max = wynik->maxLength();
    QTest::newRow("maxLength set") << QString(max, u'7') << int(Input::Set);
    QTest::newRow("maxLength + 1 set") << QString(max + 1, u'7') << int(Input::Set);
    QTest::newRow("maxLength typed by input method") << QString(max, u'\x0663') << int(Input::InputMethod);
    QTest::newRow("1 MB of digits pasted") << QString(1 << 20, u'1') << int(Input::Paste);
    QString mixed;
    while (mixed.size() < (1 << 20))
        mixed += QStringLiteral("5\u200F\u202E\U0001F600\u0301\uFF15 ");
    QTest::newRow("1 MB of mixed text pasted") << mixed << int(Input::Paste);
    // The limit falls inside a surrogate pair: what is kept must still be written on one line.
    QString emoji;
    while (emoji.size() < max + 10)
        emoji += QStringLiteral("\U0001F9D2");
    QTest::newRow("pairs cut at maxLength") << emoji << int(Input::Paste);
}

void TestBadInput::longTexts()
{
    QFETCH(QString, text);
    QFETCH(int, input);
    const QString problem = answer(text, static_cast<Input>(input));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(komunikat->markupText(), BAD);
}

void TestBadInput::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("input");

    QTest::newRow("set LF") << QStringLiteral("5\n6") << int(Input::Set);
    QTest::newRow("set CR") << QStringLiteral("5\r6") << int(Input::Set);
    QTest::newRow("pasted LF") << QStringLiteral("5\n6") << int(Input::Paste);
    QTest::newRow("pasted CR LF") << QStringLiteral("5\r\n6") << int(Input::Paste);
    QTest::newRow("pasted trailing LF") << QStringLiteral("5\n") << int(Input::Paste);
    QTest::newRow("input method LF") << QStringLiteral("5\n6") << int(Input::InputMethod);
    QTest::newRow("key LF") << QStringLiteral("5\n6") << int(Input::Keys);
    QTest::newRow("pasted line separator") << QStringLiteral("5\u20286") << int(Input::Paste);
    QTest::newRow("pasted paragraph separator") << QStringLiteral("5\u20296") << int(Input::Paste);
    QTest::newRow("pasted NEL") << QStringLiteral("5\u00856") << int(Input::Paste);
    QTest::newRow("pasted VT and FF") << QStringLiteral("5\v6\f") << int(Input::Paste);
    QTest::newRow("input method separators") << QStringLiteral("\u20285\u2029\u0085") << int(Input::InputMethod);
    QTest::newRow("set VT, FF and RS") << QStringLiteral("5\v6\f7\x1e") << int(Input::Set);
}

void TestBadInput::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, input);
    // A line break set, pasted or committed into the entry stays in it; the answer must still
    // take one typed line of its own.
    const QString problem = answer(text, static_cast<Input>(input), false);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A unit that is half of no pair, next to the right digits, makes a wrong answer: the judge
// sees the entry's text as it is, never as a lossy conversion leaves it.
void TestBadInput::unpairedSurrogates_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("input");

    const QString high(QChar(0xd83d));
    const QString low(QChar(0xde00));
    QTest::newRow("high before, by input method") << high << QString() << int(Input::InputMethod);
    QTest::newRow("low before, set") << low << QString() << int(Input::Set);
    QTest::newRow("high after, by input method") << QString() << high << int(Input::InputMethod);
    QTest::newRow("low before and high after, set") << low << high << int(Input::Set);
}

void TestBadInput::unpairedSurrogates()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, input);
    const std::optional<int> expected = expectedResult(equation->text());
    QVERIFY(expected);
    const QString problem = answer(before + QString::number(*expected) + after, static_cast<Input>(input));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(komunikat->markupText(), BAD);
}

void TestBadInput::markupShowsTextOnly_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("shown");
    // How the label must look: the shown text, escaped, in the colours of the mark-up around it.
    QTest::addColumn<QString>("painted");

    const auto same = [](const char *name, const QString &text) { QTest::newRow(name) << text << text << text.toHtmlEscaped(); };
    same("bold", QStringLiteral("<b>x</b>"));
    same("image", QStringLiteral("<img src=file:///etc/passwd>"));
    same("quoted image", QStringLiteral("<img src=\"file:///etc/passwd\" width=100>"));
    same("link", QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"));
    same("style sheet", QStringLiteral("<style>*{color:red;font-weight:bold}</style>x"));
    same("rich text header", QStringLiteral("<qt><h1>x</h1></qt>"));
    same("entity", QStringLiteral("&amp;"));
    same("escaped tag", QStringLiteral("&lt;b&gt;x&#60;/b&#62;"));
    same("unknown tag", QStringLiteral("[b]tag[/b]"));
    same("bad colour", QStringLiteral("[color=zzzzzz]x[/color]"));
    same("colour breaking out of its attribute", QStringLiteral("[color=10a337\" style=\"font-weight:bold]x[/color]"));
    same("unclosed tag", QStringLiteral("<b"));
    QTest::newRow("tag inside a colour") << QStringLiteral("[color=10a337]<img src=file:///etc/passwd>[/color]")
                                         << QStringLiteral("<img src=file:///etc/passwd>")
                                         << QStringLiteral("<font color=\"#10a337\">&lt;img src=file:///etc/passwd&gt;</font>");
    QTest::newRow("tags across nested colours")
        << QStringLiteral("[color=ff3333]<i>[color=10a337]&amp;<a href=x>[/color]</i>[/color]")
        << QStringLiteral("<i>&amp;<a href=x></i>")
        << QStringLiteral("<font color=\"#ff3333\">&lt;i&gt;</font><font color=\"#10a337\">&amp;amp;&lt;a href=x&gt;</font>"
                          "<font color=\"#ff3333\">&lt;/i&gt;</font>");
}

void TestBadInput::markupShowsTextOnly()
{
    QFETCH(QString, markup);
    QFETCH(QString, shown);
    QFETCH(QString, painted);

    MarkupLabel label;
    label.setMarkupText(markup);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), markup);
    QCOMPARE(label.shownText(), markup);

    label.setMarkup(true);
    QCOMPARE(label.shownText(), shown);
    // The only tags in what Qt renders are the label's own spans.
    QString tags = label.text();
    tags.remove(QRegularExpression(QStringLiteral("<span style=\"[-a-z:#0-9; ]*\">|</span>")));
    QVERIFY2(!tags.contains(u'<') && !tags.contains(u'>'), qPrintable(label.text()));

    // Rendered as the label's rich text is, it reads as the shown text, plain, and fetches nothing.
    WatchedDocument document;
    document.setHtml(label.text());
    QImage image(400, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    QCOMPARE(document.toPlainText(), shown);
    QVERIFY2(document.requests.isEmpty(), qPrintable(document.requests.join(u' ')));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            QVERIFY(!format.isImageFormat());
            QVERIFY(!format.isAnchor());
            QCOMPARE(format.fontWeight(), int(QFont::Normal));
            QVERIFY(!format.fontItalic());
        }
    }
    // Painted, it is the shown text in its colours, pixel for pixel, and nothing else.
    QLabel expected;
    expected.setTextFormat(Qt::RichText);
    expected.setText(painted);
    for (QLabel *each : {static_cast<QLabel *>(&label), &expected})
        each->resize(600, 60);
    const QImage seen = label.grab().toImage();
    QVERIFY2(seen == expected.grab().toImage(), qPrintable(label.text()));
    // And painted at all: not the face of an empty label.
    QLabel blank;
    blank.resize(600, 60);
    QVERIFY(seen != blank.grab().toImage());
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestBadInput test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_badinput.moc"
