#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A locked level by ear: the real Orca, on the desktop that orca.sh makes, against the game
# started with --levels 2-3. Orca's flat review reads the tiles' line with tile 1 said to be not
# available and the others not; Orca's left click on tile 1 does nothing, and on tile 3 chooses
# level 3, which Orca then says.
# Usage: orca_levels.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=${1:?usage: orca_levels.sh PATH/TO/tivelo}
# The desktop, its buses and Orca, from orca.sh, which cleans them up at exit.
# shellcheck source-path=SCRIPTDIR source=orca.sh
source "$here/orca.sh" "$game"

xs_start_game "$game" --levels 2-3
xs_expect_line "(0, 20)"
xs_expect_line "(100, 30)"
xs_focus
hear_entry

# From the entry's line up to the tiles'.
review_key KP_Up
review_key KP_Home
[[ $HEARD == *"Level 1, not available"* ]] || fail "flat review read the tiles' line as '$HEARD', with no 'Level 1, not available'"
[[ $HEARD != *"Level 2, not available"* && $HEARD != *"Level 3, not available"* ]] ||
    fail "flat review read an allowed tile as not available: '$HEARD'"

# Along the line to a tile, and Orca's left click on it. Orca 43 and 48 review an object at a
# time, Orca 51 a word at a time, each with the space after it: the tile is found once what was
# read ends in its name.
click_tile() {
    local name=$1 i read_so_far='' items=()
    review_key KP_Begin
    for ((i = 0; i < 16; i++)); do
        items+=("'$HEARD'")
        read_so_far+=$HEARD
        [[ $read_so_far == *"$name" ]] && break
        review_key KP_Right
    done
    [[ $read_so_far == *"$name" ]] || fail "flat review found no item Orca calls '$name'; it read ${items[*]}"
    xs_key_plain KP_Divide "$HOLD"
}

click_tile "Level 1, not available"
# The game writes nothing and says nothing. Orca 43 echoes its click, Orca 48 says nothing on a
# tile that is not enabled: a second's quiet on standard output is the check, and the click on
# tile 3 below shows that such a click arrives.
xs_no_line 1 || fail "Orca's click on the locked tile 1 chose a level"
click_tile "Level 3"
hear "^Level 3\\. $EQUATION_WORDS\\.?\$" "'Level 3.' and an equation after Orca's click on tile 3"
# Level 3's range, or a multiplication's, or nothing for a division.
if IFS= read -r -t 1 -u "$XS_OUT" line; then
    [[ $line == "(0, 40)" || $line == "(0, 20)" ]] || fail "'$line' after tile 3 is no line of level 3"
fi
echo "e2e orca levels passed: flat review says '$(grep -o 'Level 1, not available' <<<"${SPOKEN[*]}" | head -n 1)', its click on tile 1 does nothing"
