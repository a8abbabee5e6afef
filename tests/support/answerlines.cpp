// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerlines.h"

#include "ShownEquation.h"
#include "outcomes.h"

#include <QStringList>

#include <algorithm>

using namespace tivelo;

QString quoted(const std::vector<std::string> &lines)
{
    QStringList shown;
    for (const std::string &line : lines)
        shown << QStringLiteral("\"%1\"").arg(QString::fromStdString(line).left(40));
    return QStringLiteral("%1 lines: %2").arg(lines.size()).arg(shown.join(u' '));
}

QString drawProblem(const std::vector<std::string> &lines, std::size_t from, Zakres level, const QString &shown)
{
    // Told only on failure: a soak session checks a hundred thousand draws.
    const auto where = [&](const char *what) {
        return QStringLiteral("%1: %2 at level %3 after %4")
            .arg(QLatin1String(what), shown)
            .arg(numer_poziomu(level))
            .arg(quoted(lines));
    };
    const auto equation = ShownEquation::read(shown);
    if (!equation)
        return where("not an equation");
    if (symbole(level).find(equation->op) == std::string_view::npos)
        return where("an operation the level does not play");
    const auto dzialanie = static_cast<Dzialanie>(equation->op);
    const std::size_t written = lines.size() - std::min(from, lines.size());
    if (dzialanie == Dzialanie::Dzielenie)
        return written == 0 ? QString() : where("a division wrote a draw line");
    const Zakres range = zakres_operandow(dzialanie, level);
    if (written != 1 || lines[from] != tekst(range))
        return where("not the one draw line of the operands' range");
    if (equation->x < range.low || equation->x > range.high || equation->y < range.low || equation->y > range.high)
        return where("operands outside the range drawn from");
    return {};
}

QString answerProblem(const std::vector<std::string> &lines, const Answer &answer, Zakres level, const QString &shown)
{
    const auto all = [&](const char *what) { return QLatin1String(what) + QStringLiteral(", ") + quoted(lines); };
    if (lines.size() < 3)
        return all("too few lines for an answer");
    if (lines[0] != std::to_string(answer.expected))
        return all("the first line is not the expected result");
    if (answer.typed && lines[1] != *answer.typed)
        return all("the second line is not the typed text");
    if (!answer.right) {
        if (lines.size() != 3 || lines[2] != BAD.toStdString())
            return all("a wrong answer must end with the Bad line alone");
        return {};
    }
    if (lines[2] != tekst(level))
        return all("the third line is not the level's range");
    return drawProblem(lines, 3, level, shown);
}
