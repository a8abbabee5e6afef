#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private X server, started with standard output, standard error or
# standard input closed, as a launcher or a careless script may start it. Each time the window
# must appear and play, the lines must go where standard output points and nowhere else (not
# into the X connection, which would take a closed descriptor's number), and Ctrl+Q must end
# the game with status 0.
# Usage: streams.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

game=${1:?usage: streams.sh PATH/TO/tivelo}
load_scene

# The game's descriptor N must be /dev/null.
expect_null() {
    local target
    target=$(readlink "/proc/$XS_GAME_PID/fd/$1") || fail "cannot read descriptor $1 of the game"
    [[ $target == /dev/null ]] || fail "descriptor $1 of the game is $target, not /dev/null"
}

# The message area shows "Bad :(" in red.
wait_bad_message() {
    xs_wait_for_pixels "$(xs_region "$MESSAGE")" '#ff3333' 300
}

# A wrong answer, then the right one, followed through the lines the game writes.
play_through_lines() {
    xs_expect_start
    xs_focus
    xs_answer_wrong
    wait_bad_message
    xs_answer_right "(1, 9)"
}

# Output to a pipe this script reads, as xs_start_game does, with the given descriptor closed.
# Qt's plugin loader is told to report what it loads, so that on every Qt a closed standard
# error is written to at once, and plenty.
start_closed() {
    local closed=$1
    rm -f "$XS_DIR/game.out"
    mkfifo "$XS_DIR/game.out"
    case $closed in
    stderr) (exec 2>&-; exec env QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=xcb "$game" </dev/null >"$XS_DIR/game.out") & ;;
    stdin) (exec <&-; exec env QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=xcb "$game" >"$XS_DIR/game.out" 2>"$XS_DIR/game.err") & ;;
    esac
    XS_GAME_PID=$!
    exec {XS_OUT}<"$XS_DIR/game.out"
    xs_wait_window
}

xs_start_xvfb 800x600

# Standard output closed: the lines go nowhere, and the game plays on the screen alone.
(exec >&-; QT_QPA_PLATFORM=xcb exec "$game" </dev/null 2>"$XS_DIR/game.err") &
XS_GAME_PID=$!
xs_wait_window
expect_null 1
xs_focus
xdotool type x
xdotool key Return
wait_bad_message
xs_quit "standard output closed"
[[ ! -s $XS_DIR/game.err ]] || fail "standard output closed: the game wrote to standard error: $(head -c 300 "$XS_DIR/game.err")"

# Standard error closed while Qt has messages to print.
start_closed stderr
expect_null 2
play_through_lines
xs_quit "standard error closed"
xs_no_line 0.3 || fail "standard error closed: more lines than the play accounts for"
exec {XS_OUT}<&-

# Standard input closed; standard error kept, which shows that Qt did write to it.
start_closed stdin
expect_null 0
play_through_lines
xs_quit "standard input closed"
[[ -s $XS_DIR/game.err ]] || fail "Qt printed nothing on standard error, so a closed standard error was not tried"
exec {XS_OUT}<&-

echo "e2e streams passed: standard output, error and input closed in turn"
