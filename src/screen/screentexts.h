// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

// The screen's texts that are made from the rules' own words and tables, translated; the
// labels' fixed texts are the screen's own.
namespace tivelo {

// What the screen shows of an answer: the message, in the rules' mark-up, and the outcome
// picture with the name a screen reader gives it (a source text, translated where shown).
struct Outcome {
    std::string_view message;
    QString picture;
    const char *name;
};

extern const Outcome RIGHT;
extern const Outcome WRONG;
// Before the first answer and after a level change: no message, a blank picture.
extern const Outcome NONE;

// The rules' message in its colours, its words translated.
QString shownMessage(const Outcome &outcome);
// A screen reader's name for a picture of an outcome.
QString pictureName(const Outcome &outcome);
// What a level practises, told from the rules' own tables: a level tile's tooltip.
QString levelDescription(int val);

} // namespace tivelo
