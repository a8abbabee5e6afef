// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScanOrder.h"

#include <utility>

ScanOrder::ScanOrder(std::vector<Group> groups, int start)
    : m_groups(std::move(groups))
    , m_position{start, NONE}
{
}

// Where the highlight goes after a key: an answer is typed a key at a time and checked, so the
// pad's rows are where the scan starts and comes back to, the level tiles last before it comes
// round again. After a digit or erase it stays on that key's row, highlighted at once: a digit
// twice ("11", "100") or its neighbour ("12") is a press away, the rows below (and check) a
// step or two, and a second erase one press. Minus is always followed by a digit, a level
// brings a new equation and check ends the answer: after them it goes to the top row, one step
// above 4 5 6 for "-6", where a new answer's first digit is a few steps from it at most.
ScanOrder ScanOrder::forGame()
{
    return ScanOrder(
        {
            {3, {Row789, Row789, Row789}},
            {3, {Row789, Row789, Row789}},
            {3, {Row456, Row456, Row456}},
            {3, {Row123, Row123, Row123}},
            {3, {Row789, RowMinus0Erase, RowMinus0Erase}},
            {1, {Row789}},
        },
        Row789);
}

void ScanOrder::step()
{
    if (m_position.item == NONE) {
        m_position.group = (m_position.group + 1) % groupCount();
        ++m_idleSteps;
    } else if (++m_position.item == itemCount(m_position.group)) {
        m_position.item = NONE;
    }
}

std::optional<ScanOrder::Position> ScanOrder::choose()
{
    m_idleSteps = 0;
    Position chosen = m_position;
    if (chosen.item == NONE) {
        if (itemCount(chosen.group) > 1) {
            m_position.item = 0;
            return std::nullopt;
        }
        chosen.item = 0;
    }
    m_position = {resumeGroup(chosen), NONE};
    return chosen;
}
