#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private X server with a reader of its lines that stops reading, as
# `tivelo | less` does past one screen: three long pasted answers put more than the pipe holds
# behind it. The window must stay live meanwhile (a level change is repainted at once, the
# lines' writing never waiting for the reader), and when the reader reads again it must get
# every line, in order.
# Usage: reader.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

game=${1:?usage: reader.sh PATH/TO/tivelo}
load_scene
# The entry's limit: three such answers, with their other lines, are over 96 KiB.
LONG=32767
PASTES=3

clip=
cleanup() {
    local status=$?
    stop_pids "$clip"
    (exit "$status")
    xs_cleanup
}

# Pixels near white in the ring along the bottom of level N's tile, which only the marked
# tile has.
ring() {
    xs_count_colors "$XS_DIR/shot.miff" 12% "$(xs_region "${RING[$1]}"):white"
}

xs_start_xvfb 800x600
trap cleanup EXIT
xs_start_game "$game"
xs_expect_start
xs_focus

head -c "$LONG" /dev/zero | tr '\0' 7 >"$XS_DIR/long.txt"
xclip -quiet -selection clipboard -i "$XS_DIR/long.txt" 2>/dev/null &
clip=$!
for ((i = 0; i < 50; i++)); do
    [[ $(xclip -o -selection clipboard 2>/dev/null | wc -c) -eq $LONG ]] && break
    sleep 0.1
done
((i < 50)) || fail "xclip did not take the clipboard"

# From here on this script reads nothing for a while: it is the stalled reader.
for ((i = 0; i < PASTES; i++)); do
    xdotool key ctrl+v Return
done
xdotool key alt+2
deadline=$((SECONDS + 5))
while :; do
    xs_screenshot "$XS_DIR/shot.miff"
    marked=$(ring 2) unmarked=$(ring 1)
    ((marked >= 500 && unmarked < 20)) && break
    ((SECONDS < deadline)) || fail "level 2 not shown within 5 s while the reader stalled (ring pixels: level 2 $marked, level 1 $unmarked)"
    sleep 0.05
done
# The stall itself: the reader stays away a while longer with the lines held, then reads, each
# line awaited in its turn.
sleep 2

# The reader reads again: every line, in order, the level change's last.
long=$(cat "$XS_DIR/long.txt")
expected='' result='' typed=''
for ((i = 0; i < PASTES; i++)); do
    xs_read_line result 5 "answer $((i + 1)) of $PASTES is missing"
    [[ $result =~ ^[0-9]+$ ]] || fail "answer $((i + 1)): '${result:0:40}' is not a result"
    [[ -z $expected || $result == "$expected" ]] || fail "the equation changed after a wrong answer"
    expected=$result
    xs_read_line typed 5
    [[ $typed == "$long" ]] || fail "answer $((i + 1)): the typed line holds ${#typed} characters, not the $LONG pasted"
    xs_expect_line "$BAD_LINE"
done
xs_expect_line "(0, 20)"
xs_no_line 0.3 || fail "more lines than the play accounts for"

# And the lines flow at once again.
xdotool type x
xdotool key Return
xs_read_line result 5
xs_expect_line x
xs_expect_line "$BAD_LINE"

xs_quit "after the stalled reader"
echo "e2e reader passed: $PASTES answers of $LONG characters behind a stalled reader, window live, every line in order"
