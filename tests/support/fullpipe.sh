# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by signal_exit.sh and e2e/display_gone.sh: the game's standard output on a pipe that is
# full before the game writes, its lines read back later, and the failures counted, so that every
# case runs.

FULLPIPE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PIPE_BOTH='' PIPE_READER=''

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Polls for at most 10 s until the command succeeds.
await() {
    local i
    for ((i = 0; i < 200; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# A named pipe at PATH, filled through a description of its own (fillpipe.py), the filler lines
# written to FILLER. Its read-write end stays open in PIPE_BOTH, so that the pipe stays as it is,
# until pipe_reader; the game is started with it closed ({PIPE_BOTH}>&-).
fill_pipe() {
    rm -f "$1"
    mkfifo "$1"
    exec {PIPE_BOTH}<>"$1"
    /usr/bin/python3 "$FULLPIPE_DIR/fillpipe.py" "$1" >"$2"
}

# Once the game has the pipe at PATH for its standard output: its read end in PIPE_READER, and the
# game its only writer, so that the reader sees the end when the game has gone.
# shellcheck disable=SC2034 # PIPE_READER is the caller's
pipe_reader() {
    exec {PIPE_READER}<"$1"
    exec {PIPE_BOTH}<&-
}

# Fails, naming the case WHAT, unless RECEIVED holds the lines of FILLER and then the game's two
# start lines, in order.
check_received() {
    local what=$1 filler=$2 received=$3
    printf '(1, 9)\n(100, 30)\n' >>"$filler"
    cmp -s "$filler" "$received" ||
        fail "[$what] received $(wc -l <"$received") lines, not $(wc -l <"$filler"); the last: $(tail -n 2 "$received" | tr '\n' '|')"
}
