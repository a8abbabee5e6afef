// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerlines.h"

#include "Gra.h"
#include "ShownEquation.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <string_view>

using namespace tivelo;

QString quoted(const std::vector<std::string> &lines)
{
    QStringList shown;
    for (const std::string &line : lines)
        shown << QStringLiteral("\"%1\"").arg(QString::fromStdString(line).left(40));
    return QStringLiteral("%1 lines: %2").arg(lines.size()).arg(shown.join(u' '));
}

namespace {

// What the game's sink writes of each line.
std::vector<std::string> written(const std::vector<std::string> &lines)
{
    std::vector<std::string> shown;
    for (const std::string &line : lines)
        shown.push_back(jedna_linia(line));
    return shown;
}

std::vector<std::string> from(const std::vector<std::string> &lines, std::size_t first)
{
    return {lines.begin() + std::ptrdiff_t(std::min(first, lines.size())), lines.end()};
}

} // namespace

QString drawProblem(const std::vector<std::string> &lines, std::size_t first, Zakres level, const QString &shown)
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
    if (from(lines, first) != written(Gra::linie_rownania(dzialanie, level)))
        return where("not the lines the game writes for this equation");
    if (dzialanie != Dzialanie::Dzielenie) {
        const Zakres range = zakres_operandow(dzialanie, level);
        if (equation->x < range.low || equation->x > range.high || equation->y < range.low || equation->y > range.high)
            return where("operands outside the range drawn from");
    }
    return {};
}

QString answerProblem(const std::vector<std::string> &lines, const Answer &answer, Zakres level, const QString &shown)
{
    const auto all = [&](const char *what) { return QLatin1String(what) + QStringLiteral(", ") + quoted(lines); };
    if (lines.size() < 2)
        return all("too few lines for an answer");
    // Where the test does not know the typed bytes, the typed line is taken as written.
    const std::string typed = answer.typed.value_or(lines[1]);
    const auto equation = ShownEquation::read(shown);
    if (answer.right && !equation)
        return all("no equation shown after a right answer");
    const Dzialanie next = answer.right ? static_cast<Dzialanie>(equation->op) : Dzialanie::Dodawanie;
    const std::vector<std::string> expected =
        written(Gra::linie_odpowiedzi(answer.expected, typed, answer.right, level, next));
    if (lines != expected)
        return all("not the lines the game writes for this answer");
    if (!answer.right)
        return {};
    // The new equation's lines end the answer's.
    return drawProblem(lines, lines.size() - Gra::linie_rownania(next, level).size(), level, shown);
}
