// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

// Where switch scanning's highlight stands and where a press takes it: row-and-key scanning
// over groups of items. The highlight goes from group to group; a press on a group enters it,
// and then its items are highlighted in turn; a press on an item chooses it, and the scan goes
// back to the groups. A group entered by mistake is left after one pass over its items. A group
// of one item is that item: a press on it chooses it at once.
class ScanOrder
{
public:
    struct Group {
        int items;
        // For each item, the group the highlight goes to once the item is chosen.
        std::vector<int> resume;
    };
    struct Position {
        int group;
        int item; // NONE: the group as a whole

        friend bool operator==(Position a, Position b) { return a.group == b.group && a.item == b.item; }
        friend bool operator!=(Position a, Position b) { return !(a == b); }
    };
    static constexpr int NONE = -1;

    // The game's groups, in the order they are scanned: the level tiles, the pad's rows from
    // the top, the check key.
    enum GameGroup { Levels, Row789, Row456, Row123, RowMinus0Erase, Check, GAME_GROUPS };

    ScanOrder(std::vector<Group> groups, int start);
    // The game's: three tiles, four rows of three keys, the check key, the highlight first on 7 8 9.
    static ScanOrder forGame();

    Position position() const { return m_position; }
    int groupCount() const { return int(m_groups.size()); }
    int itemCount(int group) const { return m_groups[std::size_t(group)].items; }
    // The group the highlight goes to once the item is chosen.
    int resumeGroup(Position item) const { return m_groups[std::size_t(item.group)].resume[std::size_t(item.item)]; }

    // One step on: to the next group, round to the first after the last; inside a group to its
    // next item, and after its last back to the group.
    void step();
    // A press on what is highlighted: a group of several items is entered and nothing is
    // chosen; otherwise the item is chosen, returned, and the highlight goes where it says.
    std::optional<Position> choose();
    // A press that chooses nothing, as one that wakes a stopped scan.
    void restart() { m_idleSteps = 0; }

    // Steps from group to group since the last press: every group has been highlighted
    // idleSteps() / groupCount() times over since.
    int idleSteps() const { return m_idleSteps; }

private:
    std::vector<Group> m_groups;
    Position m_position;
    int m_idleSteps = 0;
};
