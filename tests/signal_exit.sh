#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: signal_exit.sh TIVELO
# The game ended by SIGTERM (a kill) or SIGHUP (a logout) while its first lines wait behind a
# full pipe: a reader that reads afterwards still gets every line, and the game ends by the
# signal, not at once. A reader that never reads holds the game up for a short while only.
# Standard output itself is left blocking throughout.
set -uo pipefail
tivelo=${1:?usage: signal_exit.sh TIVELO}
# shellcheck source-path=SCRIPTDIR source=support/fullpipe.sh
source "$(dirname "$0")/support/fullpipe.sh"

tmp=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill -KILL "$game" 2>/dev/null && wait "$game" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/runtime"

flag_set() {
    (($(awk '/^flags:/ { print $2 }' "/proc/$game/fdinfo/$1") & 04000))
}

# The game's own description of its output pipe, a descriptor other than 1, in $own.
# shellcheck disable=SC2317 # called through await
own_description() {
    local fd
    for fd in /proc/$game/fd/*; do
        [[ ${fd##*/} != 1 && $(readlink "$fd") == "$tmp/pipe" ]] && own=${fd##*/}
    done
    [[ -n $own ]]
}

# Starts the game with its standard output on a full pipe, and waits until it has opened a
# description of its own of that pipe: its signal handler is in place then, and its lines are
# queued before its main loop runs. Leaves the pipe's read end, read-only, in PIPE_READER.
start_stalled() {
    own=
    fill_pipe "$tmp/pipe" "$tmp/filler"
    env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen "$tivelo" >"$tmp/pipe" 2>/dev/null {PIPE_BOTH}>&- &
    game=$!
    pipe_reader "$tmp/pipe"
    if ! await own_description; then
        fail "the game opened no description of its own of its output pipe"
        kill -KILL "$game" 2>/dev/null
        wait "$game" 2>/dev/null
        game=
        return 1
    fi
    # O_NONBLOCK, in the octal flags.
    flag_set 1 && fail "the game made its standard output non-blocking"
    flag_set "$own" || fail "the game's own description of the pipe is blocking"
    return 0
}

# shellcheck disable=SC2317 # called through await
game_ended() { ! kill -0 "$game" 2>/dev/null; }
# Waits for the game to end, for at most 10 s, and puts its exit status in $status.
wait_game() {
    await game_ended
    wait "$game"
    status=$?
    game=
}

for signal in TERM HUP; do
    expected=$((128 + $(kill -l "$signal")))
    start_stalled || continue
    kill -"$signal" "$game"
    timeout 20 cat <&"$PIPE_READER" >"$tmp/received"
    exec {PIPE_READER}<&-
    wait_game
    [[ $status -eq $expected ]] || fail "[SIG$signal, reader reads] exit status $status, not $expected"
    check_received "SIG$signal, reader reads" "$tmp/filler" "$tmp/received"

    # A reader that never reads: the game still ends, by the signal, with its lines dropped.
    start_stalled || continue
    kill -"$signal" "$game"
    wait_game
    [[ $status -eq $expected ]] || fail "[SIG$signal, reader stalls] exit status $status, not $expected"
    exec {PIPE_READER}<&-
done

# Started under nohup, which ignores SIGHUP: the game leaves it ignored, as its caller asked, so
# a hangup is dropped as it is sent and SIGTERM, sent right after, ends it by SIGTERM, not by
# SIGHUP (129).
mkfifo "$tmp/nohup"
env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen nohup "$tivelo" \
    </dev/null >"$tmp/nohup" 2>/dev/null &
game=$!
exec {out}<"$tmp/nohup"
# The first line comes once the game's own signal handling is in place.
if IFS= read -r -t 20 -u "$out" line && [[ $line == "(1, 9)" ]]; then
    ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$game/status")
    ((0x$ignored & 1 << ($(kill -l HUP) - 1))) || fail "[nohup] SIGHUP is not ignored (SigIgn $ignored)"
    kill -HUP "$game"
    kill -TERM "$game"
    wait_game
    [[ $status -eq $((128 + $(kill -l TERM))) ]] || fail "[nohup] exit status $status after SIGHUP then SIGTERM, not SIGTERM's"
else
    fail "[nohup] no first line"
fi
exec {out}<&-

exit $((failures > 0))
