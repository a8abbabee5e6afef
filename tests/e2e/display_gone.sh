#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: display_gone.sh TIVELO
# The display goes away under the game (the X server or the compositor is killed) while its
# lines wait behind a full pipe whose reader starts only once the game has said why it ends:
# every line still arrives, in order, standard error gives Qt's reason, and the status is not 0.
# Qt ends the process at once there, by exit() on X11 and by _exit() on Wayland; the waiting
# lines must not end with it.
set -uo pipefail
tivelo=${1:?usage: display_gone.sh TIVELO}
# shellcheck source-path=SCRIPTDIR source=../support/fullpipe.sh
source "$(dirname "$0")/../support/fullpipe.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tivelo-gone.XXXXXX")
server='' game=''
cleanup() {
    local pid
    for pid in "$game" "$server"; do
        [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [[ -n ${KEEP:-} ]] && echo "kept $tmp" >&2 || rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/runtime"

x11_up() { [[ -s $tmp/display ]]; }
x11_window() { DISPLAY=:$(cat "$tmp/display") xdotool search --onlyvisible --name '^Tivelo$' >/dev/null 2>&1; }
wayland_up() { [[ -S $tmp/runtime/gone ]]; }
# The first frame, from the protocol that WAYLAND_DEBUG=1 prints.
wayland_window() { grep -qE ' -> wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/err"; }

# Standard error holds REASON: the game has seen its display go, and holds its lines for a reader.
says() { grep -qF "$1" "$tmp/err"; }

# PLATFORM REASON: the game shows its window on the display server, whose first lines wait
# behind the full pipe; the server is killed, and the reader starts once the game gives Qt's
# reason, while the game holds its lines for it.
gone() {
    local platform=$1 reason=$2 status
    : >"$tmp/err"
    rm -f "$tmp/display"
    case $platform in
    x11)
        Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$tmp/display" </dev/null >/dev/null 2>&1 &
        server=$!
        await x11_up || { fail "[$platform] Xvfb did not start"; return; }
        ;;
    wayland)
        XDG_RUNTIME_DIR=$tmp/runtime weston --backend=headless-backend.so --socket=gone --idle-time=0 \
            </dev/null >"$tmp/weston.log" 2>&1 &
        server=$!
        await wayland_up || { fail "[$platform] weston did not start: $(tail -n 5 "$tmp/weston.log")"; return; }
        ;;
    esac
    fill_pipe "$tmp/pipe" "$tmp/filler"
    case $platform in
    x11) env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
        DISPLAY=":$(cat "$tmp/display")" "$tivelo" </dev/null >"$tmp/pipe" 2>"$tmp/err" {PIPE_BOTH}>&- & ;;
    wayland) env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland \
        WAYLAND_DISPLAY=gone WAYLAND_DEBUG=1 "$tivelo" </dev/null >"$tmp/pipe" 2>"$tmp/err" {PIPE_BOTH}>&- & ;;
    esac
    game=$!
    pipe_reader "$tmp/pipe"
    await "${platform}_window" || fail "[$platform] no window within 10 s"
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    server=
    await says "$reason" || fail "[$platform] standard error does not say \"$reason\" within 10 s"
    timeout 20 cat <&"$PIPE_READER" >"$tmp/received"
    exec {PIPE_READER}<&-
    await eval '! kill -0 "$game" 2>/dev/null' || fail "[$platform] the game did not end"
    wait "$game"
    status=$?
    game=
    ((status != 0)) || fail "[$platform] exit status 0"
    check_received "$platform" "$tmp/filler" "$tmp/received"
    says "$reason" || fail "[$platform] standard error does not say \"$reason\": $(grep -vE '^\[ *[0-9.:]+\] ' "$tmp/err" | tail -n 5)"
    echo "[$platform] status $status, $(wc -l <"$tmp/received") of $(wc -l <"$tmp/filler") lines; standard error: $(grep -vE '^\[ *[0-9.:]+\] ' "$tmp/err" | tr '\n' '|')"
}

gone x11 "The X11 connection broke"
gone wayland "The Wayland connection broke"

exit $((failures > 0))
