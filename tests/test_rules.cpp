// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gra.h"
#include "LineCapture.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace tivelo;


// A level's number and its range convert both ways: the loop turns 1 to 3 into a range and back
// into the same number. EquationsPerLevel depends on that round trip when it passes a range's
// number to ustaw_poziom.
TEST(Levels, RangesAndTheirLevels)
{
    EXPECT_EQ(zakres_poziomu(1), (Zakres{1, 9}));
    EXPECT_EQ(zakres_poziomu(2), (Zakres{0, 20}));
    EXPECT_EQ(zakres_poziomu(3), (Zakres{0, 40}));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(numer_poziomu(zakres_poziomu(level)), level);
    // Each end of this range belongs to some level, 1 to the first and 20 to the second, but no
    // level has both, so the answer is 0, which is no level's number.
    EXPECT_EQ(numer_poziomu(Zakres{1, 20}), 0);
    EXPECT_EQ(tekst(P1), "(1, 9)");
    EXPECT_EQ(tekst(P3), "(0, 40)");
}

// A pasted line break must not split a line in two for a reader of standard output: the game
// hands the sink each line with its breaks made spaces.
TEST(Diagnostics, ALineStaysOneLine)
{
    Silnik silnik(3);
    LineCapture output;
    Gra gra(silnik, output.sink());
    // Building the game writes its opening range line. Taking it here leaves the capture empty, so
    // each row's take() below returns the lines of that one answer.
    output.take();
    // Each break a reader may split on becomes one space, multi-byte ones included; the
    // bytes around them, and characters that merely share a byte with them, stay as they are.
    const std::pair<std::string, std::string> rows[] = {
        {"5\n6", "5 6"},
        {"7\r\n", "7  "},
        {"", ""},
        {"1\v2\f3", "1 2 3"},
        {"1\x1c" "2\x1d" "3\x1e" "4", "1 2 3 4"},
        {"5\xc2\x85" "6", "5 6"},                      // NEL
        {"5\xe2\x80\xa8" "6\xe2\x80\xa9", "5 6 "},     // LINE and PARAGRAPH SEPARATOR
        {"\xc2\x84\xc3\x85\xe2\x80\xa7\xe2\x80\xaa", "\xc2\x84\xc3\x85\xe2\x80\xa7\xe2\x80\xaa"}, // IND, \u00c5, \u2027, \u202a
        {"\t7\x7f", "\t7\x7f"},
    };
    // No row is a plain number, so each is a wrong answer to whatever equation is shown. The
    // equation therefore stays, no range line joins the output, and one game serves all the rows.
    for (const auto &[raw, shown] : rows) {
        const int expected = gra.oczekiwany();
        ASSERT_FALSE(gra.sprawdzenie_wyniku(raw));
        EXPECT_EQ(output.take(), (std::vector<std::string>{std::to_string(expected), shown, std::string(ZLE)})) << raw;
    }
}

namespace {

// Swaps std::cout's buffer while it lives: whatever the rules would write around their sink.
class StdoutWatch
{
public:
    // rdbuf with an argument installs the new buffer and returns the old one, so a single call
    // both diverts std::cout and saves what the destructor must put back.
    StdoutWatch() : previous(std::cout.rdbuf(text.rdbuf())) {}
    // A destructor's body runs before the members are destroyed, so std::cout has its own buffer
    // back before text, and the buffer inside it, goes away.
    ~StdoutWatch() { std::cout.rdbuf(previous); }
    // A copy would restore the same saved buffer a second time, at a moment unrelated to the life
    // of the watch that diverted std::cout.
    StdoutWatch(const StdoutWatch &) = delete;
    StdoutWatch &operator=(const StdoutWatch &) = delete;
    std::string written() const { return text.str(); }

private:
    // Declared before previous because members are initialised in order of declaration, and the
    // initialiser of previous already uses this stream's buffer.
    std::ostringstream text;
    std::streambuf *previous;
};

} // namespace

// The rules write nothing themselves: every line comes from the game, through its sink.
TEST(Losowanie, DrawsWithinTheRangeAndWritesNothing)
{
    Silnik silnik(7);
    const StdoutWatch output;
    std::set<int> seen;
    // The 2000 pairs give 4000 values for 21 numbers, about 190 of each if the draw is even. A
    // number absent from seen is then one that cannot come up, not one that was unlucky.
    for (int i = 0; i < 2000; ++i) {
        const auto [x, y] = losowanie(P2, silnik);
        for (int value : {x, y}) {
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 20);
            seen.insert(value);
        }
    }
    EXPECT_EQ(seen.size(), 21u) << "every value of the range should come up";
    EXPECT_EQ(output.written(), "");
}

// The engine is the only source of chance in a draw. Each call of draws makes a fresh one, so a
// second call with the same seed starts again from the first pair.
TEST(Losowanie, SameSeedSameGameOtherSeedOtherGame)
{
    const auto draws = [](unsigned seed) {
        Silnik silnik(seed);
        std::vector<std::pair<int, int>> result;
        for (int i = 0; i < 20; ++i)
            result.push_back(losowanie(P3, silnik));
        return result;
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
}

struct LevelCase {
    const char *name;
    Zakres poziom;
    // Symbols in ascending character order, as a std::set of char hands them out: '+' is 43, '-'
    // 45, ':' 58 and 'x' 120, hence "+-:x" and not "+-x:".
    std::string allowed;
};

// Names the case in test output, rather than dumping its bytes.
void PrintTo(const LevelCase &c, std::ostream *out)
{
    *out << c.name;
}

class EquationsPerLevel : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(EquationsPerLevel, OperationsAndOperandsStayInTheirRanges)
{
    const LevelCase &level = GetParam();
    Silnik silnik(2024);
    std::vector<std::string> lines;
    Gra gra(silnik, [&lines](std::string_view line) { lines.emplace_back(line); });
    gra.ustaw_poziom(numer_poziomu(level.poziom));
    // The constructor and ustaw_poziom may both have written range lines. They are dropped because
    // the count at the end covers the loop's draws alone.
    lines.clear();
    std::set<char> seen;
    std::size_t rangeLines = 0;
    for (int i = 0; i < 5000; ++i) {
        gra.nowe_rownanie();
        const Dzialanie dzialanie = gra.dzialanie();
        const Operandy op{gra.poziom_r(), gra.x(), gra.y()};
        seen.insert(symbol(dzialanie));
        switch (dzialanie) {
        case Dzialanie::Dzielenie:
            // A division's operands come from level 1's range whatever the level. The divisor is
            // checked to be at least 1 before the remainder is taken, and a failed ASSERT leaves
            // the test, so nothing here divides by zero. For 56:7 the remainder is 0 and the
            // quotient 8, within 1 to 9.
            ASSERT_EQ(op.poziom_r, P1);
            ASSERT_GE(op.y, 1);
            ASSERT_LE(op.y, 9);
            ASSERT_EQ(op.x % op.y, 0) << op.x << ":" << op.y;
            ASSERT_GE(op.x / op.y, 1);
            ASSERT_LE(op.x / op.y, 9);
            ASSERT_LE(op.x, 81);
            break;
        case Dzialanie::Mnozenie:
            // Level 3 multiplies numbers of level 2's range, which keeps its products within 20x20
            // = 400 where 40x40 would give 1600. The other levels multiply within their own range.
            ASSERT_EQ(op.poziom_r, level.poziom == P3 ? P2 : level.poziom);
            ++rangeLines;
            break;
        default:
            ASSERT_EQ(op.poziom_r, level.poziom);
            ++rangeLines;
        }
        if (dzialanie != Dzialanie::Dzielenie) {
            ASSERT_GE(op.x, op.poziom_r.low);
            ASSERT_LE(op.x, op.poziom_r.high);
            ASSERT_GE(op.y, op.poziom_r.low);
            ASSERT_LE(op.y, op.poziom_r.high);
            // A draw other than a division has just written its range, so the last line is that of
            // this equation and names the range its operands were checked against.
            ASSERT_EQ(lines.back(), tekst(op.poziom_r));
        }
    }
    // The comparison works in both directions: a symbol the level must not draw would lengthen the
    // string, and one that never came up in 5000 draws would shorten it.
    EXPECT_EQ(std::string(seen.begin(), seen.end()), level.allowed);
    // Divisions are drawn without writing a range line.
    EXPECT_EQ(lines.size(), rangeLines);
}

// The last argument names each case from its name field. GoogleTest accepts only letters, digits
// and underscores there, so names such as level1 have no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Levels, EquationsPerLevel,
                         ::testing::Values(LevelCase{"level1", P1, "+-"}, LevelCase{"level2", P2, "+-x"},
                                           LevelCase{"level3", P3, "+-:x"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Losowanie, LevelThreeAddsBeyondTwenty)
{
    Silnik silnik(5);
    int largest = 0;
    // The 500 additions give 1000 operands from 0 to 40, of which about half should exceed 20. If
    // addition took the narrower range of level 3's multiplication, largest would stop at 20.
    for (int i = 0; i < 500; ++i) {
        const Operandy op = losuj_operandy(Dzialanie::Dodawanie, P3, silnik);
        largest = std::max({largest, op.x, op.y});
    }
    EXPECT_GT(largest, 20);
}

// The screen sizes its big texts for these; an equation outside them could be cut off.
TEST(Rozpietosc, HoldsTheExtremesOfEveryLevel)
{
    const Rozpietosc r = rozpietosc_rownan();
    // 40+40 and 0-40 at level 3, 20x20 its largest product, 81:9 the largest dividend.
    EXPECT_EQ(std::make_pair(r.x.low, r.x.high), std::make_pair(0, 81));
    // The low end is 0 although a divisor starts at 1, because the span covers the other
    // operations' second operands too.
    EXPECT_EQ(std::make_pair(r.y.low, r.y.high), std::make_pair(0, 40));
    EXPECT_EQ(std::make_pair(r.wynik.low, r.wynik.high), std::make_pair(-40, 400));
    // Compared as sets, so neither the order of the symbols nor a repeated one matters.
    EXPECT_EQ(std::set<char>(r.symbole.begin(), r.symbole.end()), (std::set<char>{'+', '-', 'x', ':'}));
}

// The operation stands between its operands so that a row reads as its equation does: 12,
// Odejmowanie, 15 gives -3 and is written "12-15=". The text includes the closing equals sign.
struct EquationCase {
    const char *name;
    int x;
    Dzialanie dzialanie;
    int y;
    int result;
    const char *text;
};

// Names the case in test output, rather than dumping its bytes.
void PrintTo(const EquationCase &c, std::ostream *out)
{
    *out << c.name;
}

class Equations : public ::testing::TestWithParam<EquationCase>
{
};

TEST_P(Equations, ResultAndText)
{
    const EquationCase &c = GetParam();
    // The argument orders differ: rownanie takes the operation first, zapis_rownania takes it
    // between the operands. Swapped operands would show in the rows that subtract unequal numbers
    // or divide, since 3-8 is -5 and 8-3 is 5.
    EXPECT_EQ(rownanie(c.dzialanie, c.x, c.y), c.result);
    EXPECT_EQ(zapis_rownania(c.x, c.dzialanie, c.y), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    All, Equations,
    ::testing::Values(EquationCase{"sum", 7, Dzialanie::Dodawanie, 3, 10, "7+3="},
                      EquationCase{"negativeDifference", 3, Dzialanie::Odejmowanie, 8, -5, "3-8="},
                      EquationCase{"zeroDifference", 0, Dzialanie::Odejmowanie, 0, 0, "0-0="},
                      EquationCase{"twoDigits", 12, Dzialanie::Odejmowanie, 15, -3, "12-15="},
                      EquationCase{"product", 6, Dzialanie::Mnozenie, 4, 24, "6x4="},
                      EquationCase{"largestProduct", 20, Dzialanie::Mnozenie, 20, 400, "20x20="},
                      EquationCase{"quotient", 56, Dzialanie::Dzielenie, 7, 8, "56:7="},
                      EquationCase{"largestQuotient", 81, Dzialanie::Dzielenie, 9, 9, "81:9="}),
    [](const auto &info) { return std::string(info.param.name); });

struct JudgingCase {
    const char *name;
    int result;
    const char *typed;
    bool right;
};

// Names the case in test output, rather than dumping its bytes.
void PrintTo(const JudgingCase &c, std::ostream *out)
{
    *out << c.name;
}

class Judging : public ::testing::TestWithParam<JudgingCase>
{
};

// An answer is compared as text with the result's decimal digits, not read as a number. That is
// why "8.0", "07", "+5" and "-0" are wrong although each has the right value, and why digits of
// other scripts are wrong too.
TEST_P(Judging, CharacterForCharacter)
{
    const JudgingCase &c = GetParam();
    EXPECT_EQ(dobra_odpowiedz(c.result, c.typed), c.right) << '"' << c.typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    All, Judging,
    ::testing::Values(JudgingCase{"plain", 8, "8", true}, JudgingCase{"fraction", 8, "8.0", false},
                      JudgingCase{"negative", -5, "-5", true}, JudgingCase{"missingSign", -5, "5", false},
                      JudgingCase{"zero", 0, "0", true}, JudgingCase{"negativeZero", 0, "-0", false},
                      JudgingCase{"leadingZero", 7, "07", false}, JudgingCase{"plusSign", 5, "+5", false},
                      JudgingCase{"leadingSpace", 5, " 5", false}, JudgingCase{"trailingSpace", 5, "5 ", false},
                      JudgingCase{"empty", 0, "", false}, JudgingCase{"letters", 5, "five", false},
                      JudgingCase{"fullWidth", 5, "\xEF\xBC\x95", false},    // U+FF15
                      JudgingCase{"arabicIndic", 5, "\xD9\xA5", false},      // U+0665
                      JudgingCase{"largest", 400, "400", true}, JudgingCase{"wrongNumber", 400, "40", false}),
    [](const auto &info) { return std::string(info.param.name); });


// The game's lines, each with its exact bytes. A draw writes the range its operands come from:
// the level's, level 3's multiplication 0 to 20, a division nothing.
std::vector<std::string> drawLines(int level, Dzialanie dzialanie)
{
    // An empty list, not a list with an empty line: callers add these lines to what they expect,
    // and a division must add none.
    if (dzialanie == Dzialanie::Dzielenie)
        return {};
    // Tested before the table is used, which would give level 3's own "(0, 40)" for its
    // multiplication.
    if (level == 3 && dzialanie == Dzialanie::Mnozenie)
        return {"(0, 20)"};
    const char *const ranges[] = {"(1, 9)", "(0, 20)", "(0, 40)"};
    // The table counts from 0 and levels from 1, so level must be 1 to 3.
    return {ranges[level - 1]};
}

TEST(Gra, StartsWithAnAdditionOfLevelOneAndWritesItsRange)
{
    // Level 1 has addition and subtraction. If the first operation were drawn evenly between them,
    // fifty additions in a row would be all but impossible, so passing shows that it is fixed.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        Silnik silnik(seed);
        std::vector<std::string> lines;
        Gra gra(silnik, [&lines](std::string_view line) { lines.emplace_back(line); });
        ASSERT_EQ(lines, std::vector<std::string>{"(1, 9)"});
        ASSERT_EQ(gra.poziom(), P1);
        ASSERT_EQ(gra.poziom_r(), P1);
        ASSERT_EQ(gra.dzialanie(), Dzialanie::Dodawanie);
        ASSERT_TRUE(gra.x() >= 1 && gra.x() <= 9 && gra.y() >= 1 && gra.y() <= 9);
        gra.rozmiar_kafelka(100, 30);
        ASSERT_EQ(lines, (std::vector<std::string>{"(1, 9)", "(100, 30)"}));
    }
}

// Started at another level, for the day's lesson: still an addition, not drawn, of that
// level's numbers, and its range is the first line.
TEST(Gra, StartsAtTheLevelItIsGiven)
{
    for (const int level : {1, 2, 3}) {
        // POZIOMY is indexed from 0, so level 1 is its first entry.
        const Zakres range = POZIOMY[static_cast<std::size_t>(level - 1)];
        bool beyondLevelOne = false;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            Silnik silnik(seed);
            std::vector<std::string> lines;
            Gra gra(silnik, [&lines](std::string_view line) { lines.emplace_back(line); }, level);
            ASSERT_EQ(lines, std::vector<std::string>{tekst(range)}) << "level " << level;
            ASSERT_EQ(gra.poziom(), range);
            ASSERT_EQ(gra.poziom_r(), range);
            ASSERT_EQ(gra.dzialanie(), Dzialanie::Dodawanie);
            ASSERT_TRUE(gra.x() >= range.low && gra.x() <= range.high && gra.y() >= range.low && gra.y() <= range.high);
            // Level 1 has 1 to 9, so a 0 or anything above 9 shows that the wider range is really
            // in use. The flag gathers over all fifty seeds, as a single equation of level 2 or 3
            // may well have two small numbers.
            beyondLevelOne = beyondLevelOne || gra.x() > 9 || gra.y() > 9 || gra.x() == 0 || gra.y() == 0;
        }
        EXPECT_EQ(beyondLevelOne, level > 1) << "level " << level << ": operands from level 1's range only";
    }
}

// What a GameLines case repeats at each step. LevelSet chooses the level that is already set,
// which must draw a new equation all the same.
enum class Operation { NewEquation, LevelSet, RightAnswer, WrongAnswer, AnswerWithABreak };

struct OperationCase {
    const char *name;
    int level;
    Operation operation;
};

void PrintTo(const OperationCase &c, std::ostream *out)
{
    *out << c.name;
}

class GameLines : public ::testing::TestWithParam<OperationCase>
{
};

// Every operation of the game, many times over so that every operation of the level is drawn:
// the lines it writes, in order, and the state it leaves. What Gra::linie_rownania and
// linie_odpowiedzi say an operation writes is held to the same lines.
TEST_P(GameLines, EachOperationWritesItsLinesInOrder)
{
    const OperationCase &c = GetParam();
    Silnik silnik(99);
    std::vector<std::string> lines;
    const StdoutWatch output;
    Gra gra(silnik, [&lines](std::string_view line) { lines.emplace_back(line); });
    gra.ustaw_poziom(c.level);
    std::set<char> drawn;
    for (int i = 0; i < 400; ++i) {
        // Emptied at each step, so the comparison at the end of the step is with this operation's
        // lines only.
        lines.clear();
        // Read before the operation, because a right answer replaces the equation and with it the
        // expected number.
        const int expected = gra.oczekiwany();
        const auto before = std::make_tuple(gra.dzialanie(), gra.x(), gra.y(), gra.poziom_r());
        std::vector<std::string> want;
        switch (c.operation) {
        case Operation::NewEquation:
            gra.nowe_rownanie();
            // The operation is asked for after the draw, since it decides which range line was
            // due.
            want = drawLines(c.level, gra.dzialanie());
            EXPECT_EQ(Gra::linie_rownania(gra.dzialanie(), gra.poziom()), want);
            break;
        case Operation::LevelSet:
            gra.ustaw_poziom(c.level);
            want = drawLines(c.level, gra.dzialanie());
            break;
        case Operation::RightAnswer:
            ASSERT_TRUE(gra.sprawdzenie_wyniku(std::to_string(expected)));
            // The expected number, the typed text, the level's own range, then whatever the new
            // equation's draw writes. After a right 12 at level 3, a multiplication gives "12",
            // "12", "(0, 40)", "(0, 20)", while a division ends after the third line.
            want = {std::to_string(expected), std::to_string(expected), drawLines(c.level, Dzialanie::Dodawanie)[0]};
            for (const std::string &line : drawLines(c.level, gra.dzialanie()))
                want.push_back(line);
            EXPECT_EQ(Gra::linie_odpowiedzi(expected, std::to_string(expected), true, gra.poziom(), gra.dzialanie()), want);
            break;
        case Operation::WrongAnswer:
            // A zero appended is wrong for any result, as the judging is by characters: 8 becomes
            // "80", -5 becomes "-50", and even 0 becomes "00".
            ASSERT_FALSE(gra.sprawdzenie_wyniku(std::to_string(expected) + "0"));
            want = {std::to_string(expected), std::to_string(expected) + "0", "[color=ff3333]Bad :([/color]"};
            EXPECT_EQ(Gra::linie_odpowiedzi(expected, std::to_string(expected) + "0", false, gra.poziom(), gra.dzialanie()),
                      want);
            break;
        case Operation::AnswerWithABreak:
            // The game hands it on as one line.
            ASSERT_FALSE(gra.sprawdzenie_wyniku(std::to_string(expected) + "\n"));
            want = {std::to_string(expected), std::to_string(expected) + " ", "[color=ff3333]Bad :([/color]"};
            break;
        }
        ASSERT_EQ(lines, want) << "step " << i;
        const bool drew = c.operation == Operation::NewEquation || c.operation == Operation::LevelSet ||
                          c.operation == Operation::RightAnswer;
        if (!drew) {
            // The tuple holds the operation, both operands and their range, so a change to any of
            // them shows, even one that would leave the result the same.
            ASSERT_EQ(std::make_tuple(gra.dzialanie(), gra.x(), gra.y(), gra.poziom_r()), before)
                << "a wrong answer keeps the equation";
        }
        ASSERT_EQ(gra.poziom(), zakres_poziomu(c.level));
        drawn.insert(symbol(gra.dzialanie()));
    }
    // The operations that draw must between them have met every symbol of the level in 400 steps.
    // The answers that are wrong stay at one equation, so the check leaves them out.
    if (c.operation == Operation::NewEquation || c.operation == Operation::LevelSet ||
        c.operation == Operation::RightAnswer) {
        const char *const played[] = {"+-", "+-x", "+-:x"};
        EXPECT_EQ(std::string(drawn.begin(), drawn.end()), played[c.level - 1]);
    }
    // Nothing goes around the sink.
    EXPECT_EQ(output.written(), "");
}

INSTANTIATE_TEST_SUITE_P(
    All, GameLines,
    ::testing::Values(OperationCase{"newEquationLevel1", 1, Operation::NewEquation},
                      OperationCase{"newEquationLevel2", 2, Operation::NewEquation},
                      OperationCase{"newEquationLevel3", 3, Operation::NewEquation},
                      OperationCase{"levelSet1", 1, Operation::LevelSet},
                      OperationCase{"levelSet3", 3, Operation::LevelSet},
                      OperationCase{"rightAnswerLevel1", 1, Operation::RightAnswer},
                      OperationCase{"rightAnswerLevel2", 2, Operation::RightAnswer},
                      OperationCase{"rightAnswerLevel3", 3, Operation::RightAnswer},
                      OperationCase{"wrongAnswerLevel1", 1, Operation::WrongAnswer},
                      OperationCase{"wrongAnswerLevel3", 3, Operation::WrongAnswer},
                      OperationCase{"answerWithABreak", 2, Operation::AnswerWithABreak}),
    [](const auto &info) { return std::string(info.param.name); });

// A test replays a game by passing an engine of its own.
TEST(Gra, SameSeedSameGame)
{
    const auto play = [](unsigned seed) {
        Silnik silnik(seed);
        std::vector<std::string> lines;
        Gra gra(silnik, [&lines](std::string_view line) { lines.emplace_back(line); });
        std::vector<std::string> equations;
        for (int i = 0; i < 60; ++i) {
            // The steps 0, 20 and 40 set levels 1, 2 and 3, so the replay covers draws at each of
            // them.
            if (i % 20 == 0)
                gra.ustaw_poziom(i / 20 + 1);
            // Every third answer is wrong and keeps its equation, so both outcomes are replayed
            // and the recorded equations contain repeats.
            gra.sprawdzenie_wyniku(i % 3 == 0 ? "x" : std::to_string(gra.oczekiwany()));
            equations.push_back(zapis_rownania(gra.x(), gra.dzialanie(), gra.y()));
        }
        return std::make_pair(lines, equations);
    };
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3).second, play(4).second);
}
