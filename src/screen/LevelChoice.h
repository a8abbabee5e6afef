// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The levels a player may choose, a run of level numbers with both ends included, and the one
// the game starts at, which is among them. All three levels, from level 1, unless told.
struct LevelChoice {
    int lowest = 1;
    int highest = 3;
    int start = 1;

    bool allows(int level) const { return level >= lowest && level <= highest; }

    friend bool operator==(const LevelChoice &a, const LevelChoice &b)
    {
        return a.lowest == b.lowest && a.highest == b.highest && a.start == b.start;
    }
    friend bool operator!=(const LevelChoice &a, const LevelChoice &b) { return !(a == b); }
};
