// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineCapture.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace tivelo;


TEST(Levels, RangesAndTheirLevels)
{
    EXPECT_EQ(zakres_poziomu(1), (Zakres{1, 9}));
    EXPECT_EQ(zakres_poziomu(2), (Zakres{0, 20}));
    EXPECT_EQ(zakres_poziomu(3), (Zakres{0, 40}));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(numer_poziomu(zakres_poziomu(level)), level);
    EXPECT_EQ(numer_poziomu(Zakres{1, 20}), 0);
    EXPECT_EQ(tekst(P1), "(1, 9)");
    EXPECT_EQ(tekst(P3), "(0, 40)");
}

// A reader through a pipe sees a line only once it is ended and flushed; a pasted line break
// must not split one in two.
TEST(Diagnostics, ALineStaysOneLine)
{
    LineCapture output;
    wypisz("5\n6");
    wypisz("7\r\n");
    wypisz("");
    EXPECT_EQ(output.take(), (std::vector<std::string>{"5 6", "7  ", ""}));
    EXPECT_EQ(output.unfinished(), "");

    // Each break a reader may split on becomes one space, multi-byte ones included; the
    // bytes around them, and characters that merely share a byte with them, stay as they are.
    const std::pair<std::string, std::string> rows[] = {
        {"1\v2\f3", "1 2 3"},
        {"1\x1c" "2\x1d" "3\x1e" "4", "1 2 3 4"},
        {"5\xc2\x85" "6", "5 6"},                      // NEL
        {"5\xe2\x80\xa8" "6\xe2\x80\xa9", "5 6 "},     // LINE and PARAGRAPH SEPARATOR
        {"\xc2\x84\xc3\x85\xe2\x80\xa7\xe2\x80\xaa", "\xc2\x84\xc3\x85\xe2\x80\xa7\xe2\x80\xaa"}, // IND, \u00c5, \u2027, \u202a
        {"\t7\x7f", "\t7\x7f"},
    };
    for (const auto &[raw, shown] : rows) {
        wypisz(raw);
        EXPECT_EQ(output.take(), std::vector<std::string>{shown}) << raw;
    }
}

TEST(Losowanie, DrawsWithinTheRangeAndWritesItOnce)
{
    Silnik silnik(7);
    LineCapture output;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto [x, y] = losowanie(P2, silnik);
        for (int value : {x, y}) {
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 20);
            seen.insert(value);
        }
    }
    EXPECT_EQ(seen.size(), 21u) << "every value of the range should come up";
    const auto lines = output.take();
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.front(), "(0, 20)");
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 1u);
}

TEST(Losowanie, SameSeedSameGameOtherSeedOtherGame)
{
    LineCapture output;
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
    LineCapture output;
    std::set<char> seen;
    std::size_t rangeLines = 0;
    for (int i = 0; i < 5000; ++i) {
        const Dzialanie dzialanie = losuj_dzialanie(level.poziom, silnik);
        seen.insert(symbol(dzialanie));
        const Operandy op = losuj_operandy(dzialanie, level.poziom, silnik);
        switch (dzialanie) {
        case Dzialanie::Dzielenie:
            ASSERT_EQ(op.poziom_r, P1);
            ASSERT_GE(op.y, 1);
            ASSERT_LE(op.y, 9);
            ASSERT_EQ(op.x % op.y, 0) << op.x << ":" << op.y;
            ASSERT_GE(op.x / op.y, 1);
            ASSERT_LE(op.x / op.y, 9);
            ASSERT_LE(op.x, 81);
            break;
        case Dzialanie::Mnozenie:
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
        }
    }
    EXPECT_EQ(std::string(seen.begin(), seen.end()), level.allowed);
    // Divisions are drawn without writing a range line.
    EXPECT_EQ(output.take().size(), rangeLines);
}

INSTANTIATE_TEST_SUITE_P(Levels, EquationsPerLevel,
                         ::testing::Values(LevelCase{"level1", P1, "+-"}, LevelCase{"level2", P2, "+-x"},
                                           LevelCase{"level3", P3, "+-:x"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Losowanie, LevelThreeAddsBeyondTwenty)
{
    Silnik silnik(5);
    LineCapture output;
    int largest = 0;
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
    EXPECT_EQ(std::make_pair(r.y.low, r.y.high), std::make_pair(0, 40));
    EXPECT_EQ(std::make_pair(r.wynik.low, r.wynik.high), std::make_pair(-40, 400));
    EXPECT_EQ(std::set<char>(r.symbole.begin(), r.symbole.end()), (std::set<char>{'+', '-', 'x', ':'}));
}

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

struct SpokenCase {
    const char *name;
    int x;
    Dzialanie dzialanie;
    int y;
    const char *spoken;
};

// Names the case in test output, rather than dumping its bytes.
void PrintTo(const SpokenCase &c, std::ostream *out)
{
    *out << c.name;
}

class SpokenEquations : public ::testing::TestWithParam<SpokenCase>
{
};

// A speech engine reads "x" as a letter and ":" and "-" as punctuation: each operation must be a word.
TEST_P(SpokenEquations, EveryOperationIsAWord)
{
    const SpokenCase &c = GetParam();
    EXPECT_EQ(zapis_slowny(c.x, c.dzialanie, c.y), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    All, SpokenEquations,
    ::testing::Values(SpokenCase{"sum", 7, Dzialanie::Dodawanie, 3, "7 plus 3 equals"},
                      SpokenCase{"difference", 12, Dzialanie::Odejmowanie, 15, "12 minus 15 equals"},
                      SpokenCase{"zeroes", 0, Dzialanie::Odejmowanie, 0, "0 minus 0 equals"},
                      SpokenCase{"product", 6, Dzialanie::Mnozenie, 4, "6 times 4 equals"},
                      SpokenCase{"quotient", 56, Dzialanie::Dzielenie, 7, "56 divided by 7 equals"}),
    [](const auto &info) { return std::string(info.param.name); });
