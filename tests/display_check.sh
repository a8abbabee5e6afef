#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: display_check.sh TIVELO
# Without a display it can reach, the game says so in one line and exits with status 2 instead
# of letting Qt abort; with one, or with a platform chosen for Qt, it starts.
# The game runs in a UTF-8 locale, as in any session: Qt 6.8 warns on standard error without one.
set -uo pipefail
tivelo=${1:?usage: display_check.sh TIVELO}
source "$(dirname "$0")/first_line.sh"

tmp=$(mktemp -d)
xvfb=
weston=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    [[ -n $weston ]] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/runtime"

# A display number nothing listens on: no lock file, no socket file, no abstract socket.
free=99
while [[ -e /tmp/.X$free-lock || -e /tmp/.X11-unix/X$free ]] \
    || grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix; do
    ((free++))
done

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The environment holds only PATH and the given variables. The one line holds Qt's reason among
# any others that Qt gives (their wording and number change between Qt versions), then what the
# environment named.
fails() {
    local reason=$1 named=$2 status
    shift 2
    env -i PATH="$PATH" LANG=C.UTF-8 "$@" "$tivelo" >"$tmp/out" 2>"$tmp/err"
    status=$?
    [[ $status -eq 2 ]] || fail "[$*] exit status $status, not 2"
    [[ $(cat "$tmp/err") == "tivelo: cannot open a display: "*"$reason"*" ($named)" && $(wc -l <"$tmp/err") -eq 1 ]] \
        || fail "[$*] standard error was: $(cat "$tmp/err")"
    [[ ! -s $tmp/out ]] || fail "[$*] standard output was: $(cat "$tmp/out")"
}

# Qt's own reasons, then what the environment named.
fails "could not connect to display" "DISPLAY unset, WAYLAND_DISPLAY unset"
fails "could not connect to display" "DISPLAY empty, WAYLAND_DISPLAY unset" DISPLAY=
fails "could not connect to display :$free" "DISPLAY=:$free, WAYLAND_DISPLAY unset" \
    DISPLAY=:$free
# Only a Wayland display, with no compositor behind it: Qt's plugin for it is not among the
# game's dependencies, so either platform's reason may come first.
env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-none "$tivelo" >"$tmp/out" 2>"$tmp/err"
status=$?
[[ $status -eq 2 && $(wc -l <"$tmp/err") -eq 1 ]] \
    && grep -qE '^tivelo: cannot open a display: .*could not connect to display.* \(DISPLAY unset, WAYLAND_DISPLAY=wayland-none\)$' "$tmp/err" \
    || fail "[WAYLAND_DISPLAY=wayland-none] exit status $status, standard error: $(cat "$tmp/err")"

starts() {
    local line
    line=$(first_line env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" "$@")
    [[ $line == "(1, 9)" ]] || fail "[$*] did not start: first line '$line'"
}

starts QT_QPA_PLATFORM=offscreen "$tivelo"
starts DISPLAY=:$free "$tivelo" -platform offscreen

Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
done
if [[ -s $tmp/display ]]; then
    starts DISPLAY=":$(cat "$tmp/display")" "$tivelo"
    # Qt's own option, with nothing in the environment.
    starts "$tivelo" -display ":$(cat "$tmp/display")"
    # A platform plugin that is there but does not load, the display being live: the xcb
    # plugin's own library is broken, which a check of the display alone does not find. It is
    # the game's one line and status 2 all the same, not Qt's abort.
    mkdir "$tmp/broken"
    : >"$tmp/broken/libQt6XcbQpa.so.6"
    # Qt 6.4 says the plugin could not be loaded; Qt 6.8 only that it needs libxcb-cursor0.
    fails "" "DISPLAY=:$(cat "$tmp/display"), WAYLAND_DISPLAY unset" \
        LD_LIBRARY_PATH="$tmp/broken" DISPLAY=":$(cat "$tmp/display")"
else
    fail "Xvfb did not start"
fi

# A platform named for Qt that cannot start: the game's one line, never Qt's abort. libwayland
# itself writes to standard error where XDG_RUNTIME_DIR is unset, as no session leaves it.
fails "Failed to create wl_display (No such file or directory)" "DISPLAY unset, WAYLAND_DISPLAY=wayland-none, QT_QPA_PLATFORM=wayland" \
    XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none
fails "could not connect to display :$free" "DISPLAY=:$free, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=xcb" \
    QT_QPA_PLATFORM=xcb DISPLAY=:$free
fails 'Could not find the Qt platform plugin "bogus" in ""' 'DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=bogus' \
    QT_QPA_PLATFORM=bogus
fails "This application failed to start because no Qt platform plugin could be initialized" "DISPLAY=:$free, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=;" \
    QT_QPA_PLATFORM=";" DISPLAY=:$free
# A Wayland session with no compositor: Qt tries wayland-0, then X11.
fails "Failed to create wl_display (No such file or directory); could not connect to display :$free" "DISPLAY=:$free, WAYLAND_DISPLAY unset" \
    XDG_RUNTIME_DIR="$tmp/runtime" XDG_SESSION_TYPE=wayland DISPLAY=:$free
# A Wayland connection handed down that is no connection: descriptor 9 is not open, closed
# here since a harness (a `flock 9` wrapper, a CI runner) may hand one down.
fails "Failed to create wl_display (Bad file descriptor)" "DISPLAY unset, WAYLAND_DISPLAY unset, WAYLAND_SOCKET=9, QT_QPA_PLATFORM=wayland" \
    XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=9 9<&-
env -i PATH="$PATH" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$tivelo" -platform xcb >"$tmp/out" 2>"$tmp/err"
status=$?
[[ $status -eq 2 && $(wc -l <"$tmp/err") -eq 1 &&
    $(cat "$tmp/err") == "tivelo: cannot open a display: could not connect to display"*" (DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=offscreen)" ]] \
    || fail "[-platform xcb] exit status $status, standard error: $(cat "$tmp/err")"
if [[ -s $tmp/display ]]; then
    # Qt falls back along the list it is given.
    starts QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wayland-none DISPLAY=":$(cat "$tmp/display")" "$tivelo"
fi
starts QT_QPA_PLATFORM="bogus;offscreen" "$tivelo"

# A live Wayland compositor with no screen, on Qt's default socket name. Qt 6.4 takes Wayland
# whenever it is announced, so a dead DISPLAY beside it does not matter.
XDG_RUNTIME_DIR=$tmp/runtime weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
    </dev/null >"$tmp/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [[ -S $tmp/runtime/wayland-0 ]] && break
    sleep 0.1
done
if [[ -S $tmp/runtime/wayland-0 ]]; then
    starts DISPLAY=:$free WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland "$tivelo"
    starts DISPLAY=:$free WAYLAND_DISPLAY=wayland-0 "$tivelo"
    starts DISPLAY=:$free XDG_SESSION_TYPE=wayland "$tivelo"
    starts QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$tivelo"
    # A connection made by whoever started the game and handed down as WAYLAND_SOCKET, the
    # compositor's socket out of reach by name: the runtime folder is another, empty one.
    mkdir -m 700 "$tmp/other-runtime"
    # shellcheck disable=SC2016
    handed='import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
os.set_inheritable(s.fileno(), True)
os.environ["WAYLAND_SOCKET"] = str(s.fileno())
os.execv(sys.argv[2], sys.argv[2:])'
    line=$(first_line env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/other-runtime" QT_QPA_PLATFORM=wayland \
        /usr/bin/python3 -c "$handed" "$tmp/runtime/wayland-0" "$tivelo")
    [[ $line == "(1, 9)" ]] || fail "[WAYLAND_SOCKET] did not start: first line '$line'"
else
    fail "weston did not start: $(tail -n 5 "$tmp/weston.log")"
fi

# A Wayland connection that breaks while the game starts: handed down as a regular file or as a
# socket whose peer has closed, or a compositor that accepts and then hangs up. Qt 6.4 says that
# the connection broke, from its event thread, and ends the process at once, where the game must
# still not end without a word; Qt 6.8 finds no shell integration and gives up. Found while the
# application object is made, it is the game's one line and status 2; found by the event thread
# just after, it is Qt's own warning, with the status Qt gives, 1.
# shellcheck disable=SC2016
broken='import os, socket, sys
if sys.argv[1] == "file":
    fd = os.open(sys.argv[2], os.O_RDWR | os.O_CREAT)
else:
    mine, theirs = socket.socketpair()
    theirs.close()
    fd = mine.detach()
os.set_inheritable(fd, True)
os.environ["WAYLAND_SOCKET"] = str(fd)
print(fd, flush=True)
os.execv(sys.argv[3], sys.argv[3:])'
# shellcheck disable=SC2016
hangs_up='import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
while True:
    server.accept()[0].close()'
/usr/bin/python3 -c "$hangs_up" "$tmp/runtime/hangs-up" &
hanger=$!
for _ in $(seq 100); do
    [[ -S $tmp/runtime/hangs-up ]] && break
    sleep 0.05
done
for handed in file closed hangs-up; do
    if [[ $handed == hangs-up ]]; then
        env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=hangs-up \
            "$tivelo" >"$tmp/out" 2>"$tmp/err"
        status=$?
        named="DISPLAY unset, WAYLAND_DISPLAY=hangs-up, QT_QPA_PLATFORM=wayland"
    else
        env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=wayland \
            /usr/bin/python3 -c "$broken" "$handed" "$tmp/regular-file" "$tivelo" >"$tmp/out" 2>"$tmp/err"
        status=$?
        named="DISPLAY unset, WAYLAND_DISPLAY unset, WAYLAND_SOCKET=$(head -n 1 "$tmp/out"), QT_QPA_PLATFORM=wayland"
        sed -i 1d "$tmp/out"
    fi
    if [[ $status -eq 2 ]]; then
        [[ $(wc -l <"$tmp/err") -eq 1 && $(cat "$tmp/err") == "tivelo: cannot open a display: "?*" ($named)" && ! -s $tmp/out ]]
    else
        [[ $status -eq 1 && $(tail -n 1 "$tmp/err") == "The Wayland connection "* ]]
    fi || fail "[WAYLAND_SOCKET or WAYLAND_DISPLAY $handed] exit status $status, standard error: $(cat "$tmp/err")"
done
kill "$hanger"
wait "$hanger" 2>/dev/null

# A reader of the diagnostic lines that goes away does not take the game with it.
mkfifo "$tmp/pipe"
(exec 3<"$tmp/pipe") &
env -i PATH="$PATH" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen timeout 2 "$tivelo" >"$tmp/pipe" 2>/dev/null
status=$?
[[ $status -eq 124 ]] || fail "the game ended with status $status when its output pipe closed"

exit $((failures > 0))
