#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game under a real Wayland compositor (weston, with no screen) and no X display:
# it must start on Wayland by itself, write its start lines, name its window "Tivelo" with the
# desktop entry's app id, keep it at the scene's size, and end on SIGTERM without a warning. The window
# is read from the protocol that WAYLAND_DEBUG=1 prints. Input cannot be sent to weston's
# headless backend, so nothing is played here.
# Usage: wayland.sh PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$here/common.sh"
game=${1:?usage: wayland.sh PATH/TO/tivelo}
[[ -x $game ]] || { echo "FAIL: no game binary at '$game'" >&2; exit 1; }
load_scene
read -r scene_w scene_h <<<"$SCENE_SIZE"
command -v weston >/dev/null || { echo "FAIL: weston is not installed (scripts/install-deps.sh test)" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tivelo-wl.XXXXXX")
weston_pid='' game_pid=''
cleanup() {
    local status=$?
    stop_pids "$game_pid" "$weston_pid"
    rm -rf "$tmp"
    return "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    [[ -s $tmp/game.err ]] && { echo "--- game's standard error (last lines):" >&2; tail -n 20 "$tmp/game.err" >&2; }
    exit 1
}

mkdir -m 700 "$tmp/runtime"
XDG_RUNTIME_DIR=$tmp/runtime weston --backend=headless-backend.so --socket=tivelo-test --idle-time=0 \
    </dev/null >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for ((i = 0; i < 100; i++)); do
    [[ -S $tmp/runtime/tivelo-test ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston exited: $(tail -n 5 "$tmp/weston.log")"
    sleep 0.05
done
[[ -S $tmp/runtime/tivelo-test ]] || fail "weston made no socket within 5 s"

# Qt's own title bar is left out so that the surface is the window itself.
mkfifo "$tmp/game.out"
env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=tivelo-test WAYLAND_DEBUG=1 \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$game" </dev/null >"$tmp/game.out" 2>"$tmp/game.err" &
game_pid=$!
exec {out}<"$tmp/game.out"
for expected in "(1, 9)" "(100, 30)"; do
    IFS= read -r -t 10 -u "$out" line || fail "no start line within 10 s"
    [[ $line == "$expected" ]] || fail "start line '$line', not '$expected'"
done

# The first frame: the toplevel, its size and a buffer of that size attached to its surface.
# libwayland 1.23 writes object#id for object@id and may name the queue; 1.24 stamps the time
# of day.
toplevel='xdg_toplevel[@#][0-9]+'
for ((i = 0; i < 100; i++)); do
    grep -qE ' -> wl_surface[@#][0-9]+\.commit\(\)' "$tmp/game.err" && grep -qE ' -> wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/game.err" && break
    sleep 0.05
done
requests=$(grep -E '^\[ *[0-9.:]+\] +(\{[^}]*\} +)?-> ' "$tmp/game.err")
grep -qE "$toplevel\.set_title\(\"Tivelo\"\)" <<<"$requests" || fail "no window titled \"Tivelo\""
grep -qE "$toplevel\.set_app_id\(\"io\.github\.tivelo\.Tivelo\"\)" <<<"$requests" || fail "no app id io.github.tivelo.Tivelo"
grep -qE "$toplevel\.set_min_size\($scene_w, $scene_h\)" <<<"$requests" || fail "the window's least size is not ${scene_w}x$scene_h"
grep -qE "$toplevel\.set_max_size\($scene_w, $scene_h\)" <<<"$requests" || fail "the window's largest size is not ${scene_w}x$scene_h"
grep -qE "xdg_surface[@#][0-9]+\.set_window_geometry\(0, 0, $scene_w, $scene_h\)" <<<"$requests" || fail "the window's geometry is not ${scene_w}x$scene_h"
buffer=$(grep -oE 'create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, [0-9]+, [0-9]+' <<<"$requests" | head -n 1)
[[ $buffer =~ wl_buffer[@#]([0-9]+),\ [0-9]+,\ ([0-9]+),\ ([0-9]+)$ ]] || fail "no buffer created"
[[ ${BASH_REMATCH[2]}x${BASH_REMATCH[3]} == "${scene_w}x$scene_h" ]] || fail "the first buffer is ${BASH_REMATCH[2]}x${BASH_REMATCH[3]}, not ${scene_w}x$scene_h"
grep -qE "attach\(wl_buffer[@#]${BASH_REMATCH[1]}, 0, 0\)" <<<"$requests" || fail "the ${scene_w}x$scene_h buffer is never shown"
# No X display was given, so nothing but Wayland could have drawn it.
[[ $(tr '\0' '\n' <"/proc/$game_pid/environ" | grep -c '^DISPLAY=') -eq 0 ]] || fail "the game saw a DISPLAY"

# A session's end: SIGTERM, which Qt leaves to its default action.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 128 + 15)) || fail "the game ended with status $status on SIGTERM, not by the signal"
warnings=$(grep -vE '^\[ *[0-9.:]+\] ' "$tmp/game.err" || true)
[[ -z $warnings ]] || fail "the game wrote more than the protocol on standard error: $warnings"
kill -0 "$weston_pid" 2>/dev/null || fail "weston died with the game"
IFS= read -r -t 1 -u "$out" line && fail "unexpected line '$line'"

# Standard output closed: the Wayland connection must not take its number, or the lines go
# into it and no frame is ever drawn.
: >"$tmp/game.err"
(exec >&-; exec env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=tivelo-test WAYLAND_DEBUG=1 \
    "$game" </dev/null 2>"$tmp/game.err") &
game_pid=$!
for ((i = 0; i < 100; i++)); do
    grep -qE ' -> wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/game.err" && break
    kill -0 "$game_pid" 2>/dev/null || fail "standard output closed: the game exited"
    sleep 0.05
done
grep -qE ' -> wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/game.err" || fail "standard output closed: no frame within 5 s"
[[ $(readlink "/proc/$game_pid/fd/1") == /dev/null ]] || fail "standard output closed: descriptor 1 is $(readlink "/proc/$game_pid/fd/1")"
echo "e2e wayland passed: start lines, \"Tivelo\", io.github.tivelo.Tivelo, ${scene_w}x$scene_h, ended on SIGTERM; a frame with standard output closed"
