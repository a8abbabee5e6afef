// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gra.h"

#include <tuple>
#include <utility>

namespace tivelo {

// Keeps one equation in play, judges typed answers against it and passes the resulting lines to
// the sink. Equations are drawn through the rules functions with an engine held by reference, so
// the engine must outlive the game. losuj_rownanie only changes the state, the static functions
// only build text and wypisz only sends it, so an answer's lines can be put together once the next
// equation is known.
Gra::Gra(Silnik &silnik, Ujscie ujscie, int poziom)
    : m_silnik(silnik)
    , m_ujscie(std::move(ujscie))
    , m_poziom(zakres_poziomu(poziom))
    , m_poziom_r(m_poziom)
{
    std::tie(m_x, m_y) = losowanie(m_poziom, m_silnik);
    wypisz(linie_rownania(m_dzialanie, m_poziom));
}

Dzialanie Gra::losowanie_rownania()
{
    return losuj_dzialanie(m_poziom, m_silnik);
}

void Gra::nowe_rownanie()
{
    losuj_rownanie();
    wypisz(linie_rownania(m_dzialanie, m_poziom));
}

bool Gra::sprawdzenie_wyniku(std::string_view wpisane)
{
    // Taken before a right answer replaces the operands, since oczekiwany reads the current
    // equation.
    const int wynik = oczekiwany();
    const bool dobrze = dobra_odpowiedz(wynik, wpisane);
    // Drawn before the lines are written, so that all of them come from linie_odpowiedzi.
    if (dobrze)
        losuj_rownanie();
    wypisz(linie_odpowiedzi(wynik, wpisane, dobrze, m_poziom, m_dzialanie));
    return dobrze;
}

void Gra::ustaw_poziom(int numer)
{
    // A number that has no level throws here, before the assignment, so the old level and equation
    // stay.
    m_poziom = zakres_poziomu(numer);
    nowe_rownanie();
}

void Gra::rozmiar_kafelka(int szerokosc, int wysokosc)
{
    wypisz({para(szerokosc, wysokosc)});
}

std::vector<std::string> Gra::linie_rownania(Dzialanie dzialanie, Zakres poziom)
{
    if (dzialanie == Dzialanie::Dzielenie)
        return {};
    return {tekst(zakres_operandow(dzialanie, poziom))};
}

std::vector<std::string> Gra::linie_odpowiedzi(int oczekiwany, std::string_view wpisane, bool dobrze, Zakres poziom,
                                               Dzialanie nastepne)
{
    std::vector<std::string> linie{std::to_string(oczekiwany), std::string(wpisane)};
    if (!dobrze) {
        linie.emplace_back(ZLE);
        return linie;
    }
    // At level 3 with a multiplication next, four lines result: the expected result, the typed
    // text, P3 and P2.
    linie.push_back(tekst(poziom));
    for (std::string &linia : linie_rownania(nastepne, poziom))
        linie.push_back(std::move(linia));
    return linie;
}

void Gra::losuj_rownanie()
{
    // The operation comes first because the range of the operands depends on it.
    m_dzialanie = losowanie_rownania();
    const Operandy operandy = losuj_operandy(m_dzialanie, m_poziom, m_silnik);
    m_poziom_r = operandy.poziom_r;
    m_x = operandy.x;
    m_y = operandy.y;
}

void Gra::wypisz(const std::vector<std::string> &linie) const
{
    for (const std::string &linia : linie)
        m_ujscie(jedna_linia(linia));
}

} // namespace tivelo
