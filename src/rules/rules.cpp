// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include <algorithm>
#include <limits>

namespace tivelo {

// Draws equations, works out their results and turns them into text. A level travels as its range
// and is matched back to a number by comparison, while an operation is the character of its symbol
// cast to Dzialanie. losuj_dzialanie picks an operation the level allows, losuj_operandy draws
// numbers to suit it, and rownanie gives the result that dobra_odpowiedz compares with the typed
// text. rozpietosc_rownan walks the same choices without chance to find their bounds.
std::string para(int a, int b)
{
    return "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

std::string tekst(Zakres zakres)
{
    return para(zakres.low, zakres.high);
}

Zakres zakres_poziomu(int numer)
{
    // Levels count from 1. Number 0 becomes a huge index in the cast, which at() rejects by
    // throwing.
    return POZIOMY.at(static_cast<std::size_t>(numer - 1));
}

int numer_poziomu(Zakres poziom)
{
    for (std::size_t i = 0; i < POZIOMY.size(); ++i) {
        if (POZIOMY[i] == poziom)
            return static_cast<int>(i) + 1;
    }
    // No level has this range; symbole then falls back to plus and minus.
    return 0;
}

Silnik &silnik_procesu()
{
    // Seeded once, on the first call; every later caller advances the same engine.
    static Silnik silnik = [] {
        std::random_device zrodlo;
        std::seed_seq ziarno{zrodlo(), zrodlo(), zrodlo(), zrodlo(), zrodlo(), zrodlo(), zrodlo(), zrodlo()};
        return Silnik(ziarno);
    }();
    return silnik;
}

std::string jedna_linia(std::string_view tekst)
{
    // What some reader takes for a line break: CR, LF, VT, FF, the separators FS, GS and RS
    // (Python's splitlines), and in UTF-8 NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
    constexpr std::array<std::string_view, 10> podzialy{
        "\r", "\n", "\v", "\f", "\x1c", "\x1d", "\x1e", "\xc2\x85", "\xe2\x80\xa8", "\xe2\x80\xa9"};
    std::string jedna;
    // Enough for any input, as each break of one to three bytes becomes one space.
    jedna.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        const auto podzial = std::find_if(podzialy.begin(), podzialy.end(), [&](std::string_view p) {
            // Near the end compare sees only the bytes left, so a cut-off UTF-8 sequence does not
            // match and is copied as it is.
            return tekst.compare(i, p.size(), p) == 0;
        });
        if (podzial != podzialy.end()) {
            jedna.push_back(' ');
            // Skips the whole sequence, but CR LF counts as two breaks and leaves two spaces.
            i += podzial->size();
        } else {
            jedna.push_back(tekst[i++]);
        }
    }
    return jedna;
}

static int losuj(int low, int high, Silnik &silnik)
{
    // Both bounds can be drawn, and low must not exceed high.
    return std::uniform_int_distribution<int>(low, high)(silnik);
}

std::pair<int, int> losowanie(Zakres zakres, Silnik &silnik)
{
    const int x = losuj(zakres.low, zakres.high, silnik);
    const int y = losuj(zakres.low, zakres.high, silnik);
    return {x, y};
}

std::string_view symbole(Zakres poziom)
{
    // These characters must equal the values of Dzialanie, since they are cast to it.
    switch (numer_poziomu(poziom)) {
    case 2:
        return "+-x";
    case 3:
        return "+-x:";
    default:
        return "+-";
    }
}

Dzialanie losuj_dzialanie(Zakres poziom, Silnik &silnik)
{
    const std::string_view lista = symbole(poziom);
    // Each symbol is equally likely: at level 3 the index runs from 0 to 3, and 2 gives
    // multiplication.
    return static_cast<Dzialanie>(lista[static_cast<std::size_t>(losuj(0, static_cast<int>(lista.size()) - 1, silnik))]);
}

Zakres zakres_operandow(Dzialanie dzialanie, Zakres poziom)
{
    if (dzialanie == Dzialanie::Dzielenie)
        return P1;
    if (dzialanie == Dzialanie::Mnozenie && poziom == P3)
        return P2;
    return poziom;
}

Operandy losuj_operandy(Dzialanie dzialanie, Zakres poziom, Silnik &silnik)
{
    const Zakres zakres = zakres_operandow(dzialanie, poziom);
    if (dzialanie == Dzialanie::Dzielenie) {
        // A quotient and a divisor, not two operands.
        const int iloraz = losuj(zakres.low, zakres.high, silnik);
        const int dzielnik = losuj(zakres.low, zakres.high, silnik);
        // Multiplying back keeps the division exact: quotient 6 and divisor 3 give 18 and 3. The
        // range must not hold 0, or the divisor could be 0.
        return {zakres, iloraz * dzielnik, dzielnik};
    }
    const auto [x, y] = losowanie(zakres, silnik);
    return {zakres, x, y};
}

int rownanie(Dzialanie dzialanie, int x, int y)
{
    switch (dzialanie) {
    case Dzialanie::Dodawanie:
        return x + y;
    case Dzialanie::Odejmowanie:
        return x - y;
    case Dzialanie::Mnozenie:
        return x * y;
    case Dzialanie::Dzielenie:
        break;
    }
    // Integer division drops any remainder, and y must not be 0.
    return x / y;
}

Rozpietosc rozpietosc_rownan()
{
    // Empty ranges, which the first equation widens to itself.
    constexpr Zakres pusty{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    Rozpietosc r{pusty, pusty, pusty, {}};
    // From the empty range, a first value of 5 gives 5 to 5, as min and max both pick it.
    const auto widen = [](Zakres &zakres, int n) { zakres = {std::min(zakres.low, n), std::max(zakres.high, n)}; };
    for (const Zakres poziom : POZIOMY) {
        for (const char s : symbole(poziom)) {
            const auto dzialanie = static_cast<Dzialanie>(s);
            // Keeps each symbol once, in the order the levels bring them in.
            if (r.symbole.find(s) == std::string::npos)
                r.symbole += s;
            // Each operation is monotonic in each operand over non-negative ranges, so the
            // extremes lie at the corners.
            const Zakres operandy = zakres_operandow(dzialanie, poziom);
            // All four pairs are needed: for a range of 1 to 10, subtraction is least at 1 - 10 =
            // -9 and greatest at 10 - 1 = 9.
            for (const int a : {operandy.low, operandy.high}) {
                for (const int b : {operandy.low, operandy.high}) {
                    // A division shows the product of its quotient and divisor.
                    const int x = dzialanie == Dzialanie::Dzielenie ? a * b : a;
                    widen(r.x, x);
                    widen(r.y, b);
                    widen(r.wynik, rownanie(dzialanie, x, b));
                }
            }
        }
    }
    return r;
}

std::string zapis_rownania(int x, Dzialanie dzialanie, int y)
{
    return std::to_string(x) + symbol(dzialanie) + std::to_string(y) + "=";
}

bool dobra_odpowiedz(int wynik, std::string_view wpisane)
{
    // Compares text, not numbers: for 7, neither "07" nor "7 " is right, and empty input never is.
    return std::to_string(wynik) == wpisane;
}

} // namespace tivelo
