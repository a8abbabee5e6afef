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

// The game writes, for every answer and in this order: the expected result, the typed text, then
// after a right answer the level's range and the next equation's draw, after a wrong one the Bad
// message. A draw writes the range of its operands, or nothing for a division. These helpers are
// the one place that knows it; each returns what is wrong, or an empty text.

struct Answer {
    int expected = 0;                 // the result of the equation answered
    std::optional<std::string> typed; // the typed line, when the test knows its bytes
    bool right = false;
};

// The lines of one answer at the given level; `shown` is the equation on the screen after it.
QString answerProblem(const std::vector<std::string> &lines, const Answer &answer, tivelo::Zakres level,
                      const QString &shown);

// The lines from `from` on, as a new equation drawn at the given level and now `shown` writes them.
QString drawProblem(const std::vector<std::string> &lines, std::size_t from, tivelo::Zakres level,
                    const QString &shown);

// The lines, quoted and cut short, for a failure message.
QString quoted(const std::vector<std::string> &lines);
