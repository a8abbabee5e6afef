// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace tivelo {

// An operand range; both bounds are inclusive.
struct Zakres {
    int low;
    int high;

    friend constexpr bool operator==(Zakres a, Zakres b) { return a.low == b.low && a.high == b.high; }
    friend constexpr bool operator!=(Zakres a, Zakres b) { return !(a == b); }
};

// "(1, 9)": the form in which pairs, ranges among them, appear on standard output.
std::string para(int a, int b);
std::string tekst(Zakres zakres);

inline constexpr Zakres P1{1, 9};
inline constexpr Zakres P2{0, 20};
inline constexpr Zakres P3{0, 40};

// Level n plays with POZIOMY[n - 1]. The game holds the selected level as its range;
// the three ranges differ, so a range names its level.
inline constexpr std::array<Zakres, 3> POZIOMY{P1, P2, P3};

Zakres zakres_poziomu(int numer);
int numer_poziomu(Zakres poziom); // 0 for a range that is no level

// An operation, whose value is the symbol shown in the equation.
enum class Dzialanie : char { Dodawanie = '+', Odejmowanie = '-', Mnozenie = 'x', Dzielenie = ':' };

constexpr char symbol(Dzialanie dzialanie) { return static_cast<char>(dzialanie); }

using Silnik = std::mt19937;

// The program's one random source, seeded from std::random_device on first use so that
// no two runs play the same equations. Tests pass engines of their own instead.
Silnik &silnik_procesu();

// The UTF-8 text with each character that a reader could take for a line break written
// as one space, so that a typed answer holding a pasted break keeps to its own line.
std::string jedna_linia(std::string_view tekst);

// Two independent uniform draws from the range, x first.
std::pair<int, int> losowanie(Zakres zakres, Silnik &silnik);

// The operations in play at a level, in the order they are drawn from.
std::string_view symbole(Zakres poziom);
Dzialanie losuj_dzialanie(Zakres poziom, Silnik &silnik);

struct Operandy {
    Zakres poziom_r; // the range the operands were drawn from
    int x;
    int y;
};

// The range an operation's operands come from at a level. Level 3 multiplies within P2 to
// keep products small; a division is built from a quotient and a divisor in P1, so it is
// always exact and never divides by 0.
Zakres zakres_operandow(Dzialanie dzialanie, Zakres poziom);

// Operands for an equation with the given operation at the given level.
Operandy losuj_operandy(Dzialanie dzialanie, Zakres poziom, Silnik &silnik);

int rownanie(Dzialanie dzialanie, int x, int y);

// What any equation of any level can show: the range of its first number (a division's
// dividend), of its second and of its result, and every symbol in play.
struct Rozpietosc {
    Zakres x;
    Zakres y;
    Zakres wynik;
    std::string symbole;
};
Rozpietosc rozpietosc_rownan();

// "7+3=": operand, symbol, operand and "=" without spaces.
std::string zapis_rownania(int x, Dzialanie dzialanie, int y);

// Right only when the typed text is exactly the plain decimal form of the result:
// no trimming, no numeric parsing, so "07", "+5", " 5" and "-0" are all wrong.
bool dobra_odpowiedz(int wynik, std::string_view wpisane);

} // namespace tivelo
