// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The lines the screen made the game write, checked against the lines a game must write for what
// the screen shows: worked out here from the levels as a player knows them, never from the game's
// own code. Each returns what is wrong, or an empty text.

struct Answer {
    int expected = 0;                 // the result of the equation answered
    std::optional<std::string> typed; // the typed line, when the test knows its bytes
    bool right = false;
};

// The lines of one answer at the given level; `shown` is the equation on the screen after it.
QString answerProblem(const std::vector<std::string> &lines, const Answer &answer, tivelo::Zakres level,
                      const QString &shown);

// The lines from `first` on, which a new equation at the given level writes; `shown` is that equation.
QString drawProblem(const std::vector<std::string> &lines, std::size_t first, tivelo::Zakres level,
                    const QString &shown);

// The operations a level plays, in the signs the screen shows them with ("+-x" at level 2).
std::string levelOperations(tivelo::Zakres level);

// The lines, quoted and cut short, for a failure message.
QString quoted(const std::vector<std::string> &lines);
