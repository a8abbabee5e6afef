// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules.h"

#include <QString>

namespace tivelo {

// "7 plus 3 equals": the equation as a speech engine reads it right, in the language the game is
// translated into. Engines read "x" as a letter and ":" and "-" as punctuation, so every
// operation is a word; each is one whole phrase, so that a language puts the numbers where it
// says them.
QString spokenEquation(int x, Dzialanie dzialanie, int y);

} // namespace tivelo
