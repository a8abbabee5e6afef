#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: display_gone.sh TIVELO
# The display goes away under the game (the X server or the compositor is killed) while its
# lines wait behind a full pipe whose reader starts only half a second later: every line still
# arrives, in order, standard error gives Qt's reason, and the status is not 0. Qt ends the
# process at once there, by exit() on X11 and by _exit() on Wayland, and the waiting lines used
# to die with it.
set -uo pipefail
tivelo=${1:?usage: display_gone.sh TIVELO}
support=$(cd "$(dirname "$0")/../support" && pwd)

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

x11_up() { [[ -s $tmp/display ]]; }
x11_window() { DISPLAY=:$(cat "$tmp/display") xdotool search --onlyvisible --name '^Tivelo$' >/dev/null 2>&1; }
wayland_up() { [[ -S $tmp/runtime/gone ]]; }
# The first frame, from the protocol that WAYLAND_DEBUG=1 prints.
wayland_window() { grep -qE ' -> wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/err"; }

# PLATFORM REASON: the game shows its window on the display server, whose first lines wait
# behind the full pipe; the server is killed, and the reader starts half a second later.
gone() {
    local platform=$1 reason=$2 both reader status
    : >"$tmp/err"
    rm -f "$tmp/display" "$tmp/pipe"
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
    mkfifo "$tmp/pipe"
    exec {both}<>"$tmp/pipe"
    /usr/bin/python3 "$support/fillpipe.py" "$tmp/pipe" >"$tmp/filler"
    case $platform in
    x11) env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
        DISPLAY=":$(cat "$tmp/display")" "$tivelo" </dev/null >"$tmp/pipe" 2>"$tmp/err" {both}>&- & ;;
    wayland) env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland \
        WAYLAND_DISPLAY=gone WAYLAND_DEBUG=1 "$tivelo" </dev/null >"$tmp/pipe" 2>"$tmp/err" {both}>&- & ;;
    esac
    game=$!
    # The game is then the only writer: the reader sees the end when the game has gone.
    exec {reader}<"$tmp/pipe"
    exec {both}<&-
    await "${platform}_window" || fail "[$platform] no window within 10 s"
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    server=
    sleep 0.5
    timeout 20 cat <&"$reader" >"$tmp/received"
    exec {reader}<&-
    await eval '! kill -0 "$game" 2>/dev/null' || fail "[$platform] the game did not end"
    wait "$game"
    status=$?
    game=
    ((status != 0)) || fail "[$platform] exit status 0"
    printf '(1, 9)\n(100, 30)\n' >>"$tmp/filler"
    cmp -s "$tmp/filler" "$tmp/received" \
        || fail "[$platform] received $(wc -l <"$tmp/received") lines, not $(wc -l <"$tmp/filler"); the last: $(tail -n 2 "$tmp/received" | tr '\n' '|')"
    grep -qF "$reason" "$tmp/err" || fail "[$platform] standard error does not say \"$reason\": $(grep -vE '^\[ *[0-9.:]+\] ' "$tmp/err" | tail -n 5)"
    echo "[$platform] status $status, $(wc -l <"$tmp/received") of $(wc -l <"$tmp/filler") lines; standard error: $(grep -vE '^\[ *[0-9.:]+\] ' "$tmp/err" | tr '\n' '|')"
}

gone x11 "The X11 connection broke"
gone wayland "The Wayland connection broke"

exit $((failures > 0))
