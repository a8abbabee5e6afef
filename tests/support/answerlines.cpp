// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerlines.h"

#include "ShownEquation.h"
#include "outcomes.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using namespace tivelo;

QString quoted(const std::vector<std::string> &lines)
{
    QStringList shown;
    for (const std::string &line : lines)
        shown << QStringLiteral("\"%1\"").arg(QString::fromStdString(line).left(40));
    return QStringLiteral("%1 lines: %2").arg(lines.size()).arg(shown.join(u' '));
}

namespace {

// The three levels: the range of their numbers and the operations they play. Level 3 multiplies
// numbers of 0 to 20 and divides up to 81 by 1 to 9, exactly.
struct Level {
    Zakres range;
    const char *operations;
};
constexpr std::array<Level, 3> LEVELS{{{{1, 9}, "+-"}, {{0, 20}, "+-x"}, {{0, 40}, "+-x:"}}};
constexpr Zakres LEVEL_3_PRODUCTS{0, 20};

const Level *levelOf(Zakres range)
{
    const auto found = std::find_if(LEVELS.begin(), LEVELS.end(), [range](const Level &l) { return l.range == range; });
    return found == LEVELS.end() ? nullptr : &*found;
}

// A range as a diagnostic line: "(0, 20)".
std::string rangeLine(Zakres range)
{
    return '(' + std::to_string(range.low) + ", " + std::to_string(range.high) + ')';
}

// The range a level draws the operands of an operation from; none for a division, which is
// drawn by its divisor and quotient.
std::optional<Zakres> operandRange(char op, Zakres level)
{
    if (op == ':')
        return std::nullopt;
    if (op == 'x' && level == LEVELS[2].range)
        return LEVEL_3_PRODUCTS;
    return level;
}

// The lines a new equation of the operation writes: the range its operands come from.
std::vector<std::string> drawLines(char op, Zakres level)
{
    const std::optional<Zakres> range = operandRange(op, level);
    return range ? std::vector<std::string>{rangeLine(*range)} : std::vector<std::string>{};
}

// The typed text as a reader of standard output must get it, on one line: each character that
// some reader takes for a line break (CR, LF, VT, FF, FS, GS, RS, NEL, LINE and PARAGRAPH
// SEPARATOR) is a space.
std::string oneLine(const std::string &typed)
{
    // A byte order mark at the start is a character of the typed text like any other.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(typed.data(), qsizetype(typed.size())));
    for (const QChar c : QStringLiteral("\r\n\v\f\x1c\x1d\x1e\u0085\u2028\u2029"))
        text.replace(c, u' ');
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

std::vector<std::string> from(const std::vector<std::string> &lines, std::size_t first)
{
    return {lines.begin() + std::ptrdiff_t(std::min(first, lines.size())), lines.end()};
}

} // namespace

std::string levelOperations(Zakres level)
{
    const Level *known = levelOf(level);
    return known ? known->operations : "";
}

QString drawProblem(const std::vector<std::string> &lines, std::size_t first, Zakres level, const QString &shown)
{
    // Told only on failure: a soak session checks a hundred thousand draws.
    const auto where = [&](const char *what) {
        return QStringLiteral("%1: %2 at level (%3, %4) after %5")
            .arg(QLatin1String(what), shown)
            .arg(level.low)
            .arg(level.high)
            .arg(quoted(lines));
    };
    if (!levelOf(level))
        return where("no level has this range");
    const auto equation = ShownEquation::read(shown);
    if (!equation)
        return where("not an equation");
    if (levelOperations(level).find(equation->op) == std::string::npos)
        return where("an operation the level does not play");
    if (from(lines, first) != drawLines(equation->op, level))
        return where("not the lines a game writes for this equation");
    if (const std::optional<Zakres> range = operandRange(equation->op, level)) {
        if (equation->x < range->low || equation->x > range->high || equation->y < range->low || equation->y > range->high)
            return where("operands outside the range drawn from");
    } else if (equation->y < 1 || equation->y > 9 || equation->x % equation->y != 0 || equation->x / equation->y < 1 ||
               equation->x / equation->y > 9) {
        return where("not an exact division by 1 to 9 with a quotient of 1 to 9");
    }
    return {};
}

QString answerProblem(const std::vector<std::string> &lines, const Answer &answer, Zakres level, const QString &shown)
{
    const auto all = [&](const char *what) { return QLatin1String(what) + QStringLiteral(", ") + quoted(lines); };
    if (lines.size() < 2)
        return all("too few lines for an answer");
    // Where the test does not know the typed bytes, the typed line is taken as written.
    std::vector<std::string> expected{std::to_string(answer.expected), oneLine(answer.typed.value_or(lines[1]))};
    if (!answer.right) {
        expected.push_back(BAD.toStdString());
        return lines == expected ? QString() : all("not the lines a game writes for a wrong answer");
    }
    // After a right answer: the level's range, then the new equation's own lines.
    const auto equation = ShownEquation::read(shown);
    if (!equation)
        return all("no equation shown after a right answer");
    expected.push_back(rangeLine(level));
    const std::size_t drawn = expected.size();
    for (const std::string &line : drawLines(equation->op, level))
        expected.push_back(line);
    if (lines != expected)
        return all("not the lines a game writes for a right answer");
    return drawProblem(lines, drawn, level, shown);
}
