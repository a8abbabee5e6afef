// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markup.h"

#include <QTest>

using tivelo::MarkupSpan;

// Lets the test table hold lists of spans, which it stores by their meta type.
Q_DECLARE_METATYPE(QList<MarkupSpan>)

namespace QTest {
// QCOMPARE prints both lists through this when they differ, as in plain'a', #ff3333'b'. It must
// stand before the comparison that uses it.
template<>
char *toString(const QList<MarkupSpan> &spans)
{
    QStringList parts;
    for (const MarkupSpan &span : spans)
        parts << QStringLiteral("%1'%2'").arg(span.color.isValid() ? span.color.name() : QStringLiteral("plain"), span.text);
    // Qt Test frees the text with delete[], so it has to be a copy made by qstrdup, not a pointer
    // into the temporary byte array.
    return qstrdup(parts.join(QStringLiteral(", ")).toUtf8().constData());
}
} // namespace QTest

class TestMarkup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestMarkup::parse_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QList<MarkupSpan>>("spans");

    const QColor green(0x10, 0xa3, 0x37);
    const QColor red(0xff, 0x33, 0x33);
    // No text gives no spans, not one empty span.
    QTest::newRow("empty") << QString() << QList<MarkupSpan>{};
    // The {} is an invalid QColor, which marks text without a colour of its own.
    QTest::newRow("plain") << "Good :)" << QList<MarkupSpan>{{"Good :)", {}}};
    QTest::newRow("good") << "[color=10a337]Good :)[/color]" << QList<MarkupSpan>{{"Good :)", green}};
    QTest::newRow("bad") << "[color=ff3333]Bad :([/color]" << QList<MarkupSpan>{{"Bad :(", red}};
    QTest::newRow("upperCaseHex") << "[color=FF3333]x[/color]" << QList<MarkupSpan>{{"x", red}};
    QTest::newRow("around") << "a[color=ff3333]b[/color]c"
                            << QList<MarkupSpan>{{"a", {}}, {"b", red}, {"c", {}}};
    // A closing tag brings back the colour around it: c is red again, not plain.
    QTest::newRow("nested") << "[color=ff3333]a[color=10a337]b[/color]c[/color]"
                            << QList<MarkupSpan>{{"a", red}, {"b", green}, {"c", red}};
    QTest::newRow("unclosed") << "[color=ff3333]open" << QList<MarkupSpan>{{"open", red}};
    // With no colour open, a closing tag is kept as text, in one span with the a before it.
    QTest::newRow("strayClose") << "a[/color]" << QList<MarkupSpan>{{"a[/color]", {}}};
    QTest::newRow("shortHex") << "[color=fff]x" << QList<MarkupSpan>{{"[color=fff]x", {}}};
    QTest::newRow("notHex") << "[color=zzzzzz]x" << QList<MarkupSpan>{{"[color=zzzzzz]x", {}}};
    // Six characters, as a colour needs, but a number parser may accept the sign, so this checks
    // that each one is a hex digit.
    QTest::newRow("signInHex") << "[color=+12345]x" << QList<MarkupSpan>{{"[color=+12345]x", {}}};
    QTest::newRow("truncatedTag") << "[color=ff33" << QList<MarkupSpan>{{"[color=ff33", {}}};
    QTest::newRow("otherTag") << "[b]x[/b]" << QList<MarkupSpan>{{"[b]x[/b]", {}}};
    // The tags are valid but hold no text, so they leave no span.
    QTest::newRow("emptyColoured") << "[color=ff3333][/color]" << QList<MarkupSpan>{};
}

void TestMarkup::parse()
{
    QFETCH(QString, markup);
    QFETCH(QList<MarkupSpan>, spans);
    QCOMPARE(tivelo::parseMarkup(markup), spans);
}

QTEST_GUILESS_MAIN(TestMarkup)
#include "test_markup.moc"
