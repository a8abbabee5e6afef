// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tivelo {

// The message after an answer, in mark-up; a wrong one is written as a diagnostic line too.
inline constexpr std::string_view DOBRZE = "[color=10a337]Good :)[/color]";
inline constexpr std::string_view ZLE = "[color=ff3333]Bad :([/color]";

// One game: the selected level, the equation in play and what the player does with them. It
// hands every diagnostic line, in order, to the sink it is given, one line per call, with each
// line break inside it (a pasted answer's) made a space (jedna_linia); the program's sink
// writes them to standard output.
class Gra
{
public:
    using Ujscie = std::function<void(std::string_view)>;

    // The first equation of every game is an addition of two numbers from the starting level
    // (level 1 unless told), whose operation is not drawn.
    Gra(Silnik &silnik, Ujscie ujscie, int poziom = 1);

    Zakres poziom() const { return m_poziom; }
    Zakres poziom_r() const { return m_poziom_r; }
    Dzialanie dzialanie() const { return m_dzialanie; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    int oczekiwany() const { return rownanie(m_dzialanie, m_x, m_y); }

    // An operation of the selected level.
    Dzialanie losowanie_rownania();
    // A new equation at the selected level.
    void nowe_rownanie();
    // Judges the typed text; a right answer brings a new equation, after a wrong one the same
    // equation stays.
    bool sprawdzenie_wyniku(std::string_view wpisane);
    // Selects level 1, 2 or 3 and draws an equation of it.
    void ustaw_poziom(int numer);
    // The size of the first level tile, which the screen knows once it has laid the tiles out.
    void rozmiar_kafelka(int szerokosc, int wysokosc);

    // The lines the game writes, as the operations above write them. A new equation writes the
    // range its operands come from, or nothing for a division.
    static std::vector<std::string> linie_rownania(Dzialanie dzialanie, Zakres poziom);
    // An answer writes the expected result and the typed text, then after a right one the
    // level's range and the new equation's lines (of the operation `nastepne`), after a wrong
    // one the message.
    static std::vector<std::string> linie_odpowiedzi(int oczekiwany, std::string_view wpisane, bool dobrze,
                                                     Zakres poziom, Dzialanie nastepne);

private:
    // A new equation at the selected level, drawn without writing its lines.
    void losuj_rownanie();
    void wypisz(const std::vector<std::string> &linie) const;

    Silnik &m_silnik;
    Ujscie m_ujscie;
    Zakres m_poziom = P1;
    Zakres m_poziom_r = P1;
    Dzialanie m_dzialanie = Dzialanie::Dodawanie;
    int m_x = 0;
    int m_y = 0;
};

} // namespace tivelo
