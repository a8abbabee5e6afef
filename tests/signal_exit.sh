#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: signal_exit.sh TIVELO
# The game ended by SIGTERM (a kill) or SIGHUP (a logout) while its first lines wait behind a
# full pipe: a reader that reads afterwards still gets every line, and the game ends by the
# signal. It used to die at once, and the lines with it. A reader that never reads holds the
# game up for a short while only. Standard output itself is left blocking throughout.
set -uo pipefail
tivelo=${1:?usage: signal_exit.sh TIVELO}
support=$(cd "$(dirname "$0")/support" && pwd)

tmp=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill -KILL "$game" 2>/dev/null && wait "$game" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/runtime"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}


flag_set() {
    (($(awk '/^flags:/ { print $2 }' "/proc/$game/fdinfo/$1") & 04000))
}

# Starts the game with its standard output on a full pipe, and waits until it has opened a
# description of its own of that pipe: its signal handler is in place then, and its lines are
# queued before its main loop runs. Leaves the pipe's read end, read-only, in $reader.
start_stalled() {
    local both own=
    rm -f "$tmp/pipe"
    mkfifo "$tmp/pipe"
    exec {both}<>"$tmp/pipe"
    /usr/bin/python3 "$support/fillpipe.py" "$tmp/pipe" >"$tmp/filler"
    env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen "$tivelo" >"$tmp/pipe" 2>/dev/null {both}>&- &
    game=$!
    # The game is then the only writer: the reader sees the end when the game has gone.
    exec {reader}<"$tmp/pipe"
    exec {both}<&-
    for _ in $(seq 200); do
        for fd in /proc/$game/fd/*; do
            [[ ${fd##*/} != 1 && $(readlink "$fd") == "$tmp/pipe" ]] && own=${fd##*/}
        done
        [[ -n $own ]] && break
        sleep 0.05
    done
    if [[ -z $own ]]; then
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

# Waits for the game to end, for at most 10 s, and puts its exit status in $status.
wait_game() {
    for _ in $(seq 200); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    wait "$game"
    status=$?
    game=
}

for signal in TERM HUP; do
    expected=$((128 + $(kill -l "$signal")))
    start_stalled || continue
    kill -"$signal" "$game"
    timeout 20 cat <&"$reader" >"$tmp/received"
    exec {reader}<&-
    wait_game
    [[ $status -eq $expected ]] || fail "[SIG$signal, reader reads] exit status $status, not $expected"
    printf '(1, 9)\n(100, 30)\n' >>"$tmp/filler"
    cmp -s "$tmp/filler" "$tmp/received" \
        || fail "[SIG$signal, reader reads] received $(wc -l <"$tmp/received") lines, not $(wc -l <"$tmp/filler"); the last: $(tail -n 2 "$tmp/received" | tr '\n' '|')"

    # A reader that never reads: the game still ends, by the signal, with its lines dropped.
    start_stalled || continue
    kill -"$signal" "$game"
    wait_game
    [[ $status -eq $expected ]] || fail "[SIG$signal, reader stalls] exit status $status, not $expected"
    exec {reader}<&-
done

# Started under nohup, which ignores SIGHUP: the game leaves it ignored, as its caller asked, so
# a hangup is dropped as it is sent and SIGTERM, sent right after, ends it by SIGTERM. It used to
# catch SIGHUP all the same and end by it (129).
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
