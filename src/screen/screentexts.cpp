// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screentexts.h"

#include "Gra.h"
#include "markup.h"

#include <QCoreApplication>
#include <QStringList>

namespace tivelo {

namespace {

// The screen's texts share one context with those of MainScreen itself.
QString tr(const char *text)
{
    return QCoreApplication::translate("MainScreen", text);
}

QString fromRules(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The words of the rules' messages (DOBRZE, ZLE), for the translators; the rules write the English
// ones on standard output whatever the language.
//: Shown in green after a right answer; keep the smiley.
[[maybe_unused]] constexpr const char *GOOD_TEXT = QT_TRANSLATE_NOOP("MainScreen", "Good :)");
//: Shown in red after a wrong answer; keep the smiley.
[[maybe_unused]] constexpr const char *BAD_TEXT = QT_TRANSLATE_NOOP("MainScreen", "Bad :(");

} // namespace

//: The screen reader's name for the picture beside the message after a right answer.
const Outcome RIGHT{DOBRZE, QStringLiteral("images/good.png"), QT_TRANSLATE_NOOP("MainScreen", "Right")};
//: The screen reader's name for the picture beside the message after a wrong answer.
const Outcome WRONG{ZLE, QStringLiteral("images/bad.png"), QT_TRANSLATE_NOOP("MainScreen", "Wrong")};
const Outcome NONE{std::string_view(), QStringLiteral("images/white.png"), ""};

QString shownMessage(const Outcome &outcome)
{
    QString markup = fromRules(outcome.message);
    for (const MarkupSpan &span : parseMarkup(markup)) {
        const QString words = tr(span.text.toUtf8().constData());
        markup.replace(QLatin1Char(']') + span.text + QLatin1Char('['), QLatin1Char(']') + words + QLatin1Char('['));
    }
    return markup;
}

QString pictureName(const Outcome &outcome)
{
    return *outcome.name ? tr(outcome.name) : QString();
}

QString levelDescription(int val)
{
    const Zakres poziom = zakres_poziomu(val);
    QStringList operations;
    for (const char s : symbole(poziom)) {
        const auto operation = static_cast<Dzialanie>(s);
        const Zakres operands = zakres_operandow(operation, poziom);
        switch (operation) {
        case Dzialanie::Dodawanie:
            operations << QCoreApplication::translate("MainScreen", "addition");
            break;
        case Dzialanie::Odejmowanie:
            operations << QCoreApplication::translate("MainScreen", "subtraction");
            break;
        case Dzialanie::Mnozenie:
            if (operands == poziom)
                operations << QCoreApplication::translate("MainScreen", "multiplication");
            else
                //: In a level's tooltip: products whose factors run from %1 to %2.
                operations << QCoreApplication::translate("MainScreen", "multiplication of %1 to %2")
                                  .arg(operands.low)
                                  .arg(operands.high);
            break;
        case Dzialanie::Dzielenie:
            //: In a level's tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.
            operations << QCoreApplication::translate("MainScreen", "division of up to %1 by %2 to %3")
                              .arg(operands.high * operands.high)
                              .arg(operands.low)
                              .arg(operands.high);
            break;
        }
    }
    //: A level tile's tooltip: its number, the range of its numbers, then what it practises.
    return QCoreApplication::translate("MainScreen", "Level %1: numbers %2 to %3; %4")
        .arg(val)
        .arg(poziom.low)
        .arg(poziom.high)
        //: Between the operations in a level's tooltip.
        .arg(operations.join(QCoreApplication::translate("MainScreen", ", ")));
}

} // namespace tivelo
