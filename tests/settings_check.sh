#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: settings_check.sh TIVELO
# The real program started over a table of settings files, the user's and two folders of
# XDG_CONFIG_DIRS, and a command line: for each case its first line on standard output (the
# level it starts at), its lines on standard error (what it says of a bad value, an unknown key
# or a file it cannot read) and its window's size on a private X server (the pad, full screen).
# None of the files is ever written.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=e2e/xsession.sh
source "$here/e2e/xsession.sh"
game=${1:?usage: settings_check.sh TIVELO}
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")

fail() { xs_fail "$*"; }

SCREEN=1280x1024
xs_start_xvfb "$SCREEN"
# Readable by anyone: one case runs the game as another user.
conf=$(mktemp -d "${TMPDIR:-/tmp}/tivelo-settings.XXXXXX")
chmod 755 "$conf"
trap 'xs_cleanup; rm -rf "$conf"' EXIT
export HOME=$conf/home XDG_CONFIG_HOME=$conf/config XDG_CONFIG_DIRS=$conf/site:$conf/vendor
mkdir -p "$HOME" "$conf/config/tivelo" "$conf/site/tivelo" "$conf/vendor/tivelo"
chmod -R a+rX "$conf"
U=$conf/config/tivelo/tivelo.conf
S1=$conf/site/tivelo/tivelo.conf
S2=$conf/vendor/tivelo/tivelo.conf
KEYS="(the keys: fullscreen, keypad, level, levels, kiosk, language, font, switches, switch-keys, scan-interval, scan-rounds, switch-lockout)"

# Writes one settings file: "-" for none, "folder" for a folder in its place, "unreadable:TEXT"
# for TEXT that only its owner may read, else the text itself (printf's %b escapes).
put() {
    local path=$1 text=$2
    rm -rf "$path"
    case $text in
    -) ;;
    folder) mkdir "$path" ;;
    unreadable:*)
        printf '%b' "${text#unreadable:}" >"$path"
        chmod 000 "$path"
        ;;
    *) printf '%b' "$text" >"$path" && chmod 644 "$path" ;;
    esac
}

# Every file below the settings folders, with its contents' checksum and its time.
files_state() {
    find "$conf/config" "$conf/site" "$conf/vendor" -type f -printf '%p %s %T@ %m\n' | sort
}

# Waits, for at most 3 s, until the window has the size.
window_size() {
    local want=$1 size i
    for ((i = 0; i < 60; i++)); do
        size=$(xdotool getwindowgeometry "$XS_WID" | sed -n 's/^ *Geometry: //p')
        [[ $size == "$want" ]] && return 0
        sleep 0.05
    done
    echo "$size"
    return 1
}

# check NAME USER SITE VENDOR FIRST SIZE ERRORS [ARGUMENT...]
# ERRORS: the game's lines on standard error that start "tivelo:", one per line, each a bash
# pattern (a literal "*" written "\*"). With AS=nobody in the environment the game runs as
# nobody where the test runs as root, for whom no file is unreadable.
check() {
    local name=$1 user=$2 site=$3 vendor=$4 first=$5 size=$6 errors=$7
    shift 7
    put "$U" "$user"
    put "$S1" "$site"
    put "$S2" "$vendor"
    local before after line got
    before=$(files_state)
    local run=("$game")
    [[ ${AS:-} == nobody && $(id -u) -eq 0 ]] && run=(/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups "$game")
    [[ -n ${WRAP:-} ]] && run=(/bin/bash "$WRAP" "${run[@]}")
    rm -f "$XS_DIR/game.out"
    xs_start_game "${run[@]}" "$@"
    xs_read_line line 10 "$name: no first line"
    [[ $line == "$first" ]] || fail "$name: the first line is '$line', not '$first'"
    got=$(window_size "$size") || fail "$name: the window is $got, not $size"
    kill -TERM "$XS_GAME_PID"
    wait "$XS_GAME_PID" || true
    XS_GAME_PID=
    exec {XS_OUT}<&-

    local said=() wanted=() i
    mapfile -t said < <(grep '^tivelo:' "$XS_DIR/game.err" || true)
    [[ -n $errors ]] && mapfile -t wanted <<<"$errors"
    ((${#said[@]} == ${#wanted[@]})) ||
        fail "$name: ${#said[@]} lines on standard error, not ${#wanted[@]}:$(printf '\n    %s' "${said[@]}")"
    for ((i = 0; i < ${#wanted[@]}; i++)); do
        # shellcheck disable=SC2053 # the expected line is a pattern
        [[ ${said[i]} == ${wanted[i]} ]] || fail "$name: line $((i + 1)) on standard error is
    ${said[i]}
not
    ${wanted[i]}"
    done
    after=$(files_state)
    [[ $after == "$before" ]] || fail "$name: the settings files changed:
$before
---
$after"
    echo "ok: $name"
}

check "none at all" - - - "(1, 9)" 800x600 ""
check "the system's file" - 'level = 2\nkeypad = on\n' - "(0, 20)" 1024x600 ""
check "the user's over the system's" 'level=3\n' 'level=2\nkeypad=on\n' - "(0, 40)" 1024x600 ""
check "the first folder of XDG_CONFIG_DIRS over the next" - 'level=2\n' 'level=3\nfullscreen=true\n' "(0, 20)" "$SCREEN" ""
check "the command line over both" 'level=3\nkeypad=on\n' 'level=2\nfullscreen=yes\n' - "(1, 9)" "$SCREEN" "" \
    --level 1 --no-keypad
check "[General], as QSettings writes it" '[General]\nlevel=2\n' - - "(0, 20)" 800x600 ""
check "the levels from the system, the level from the user" 'level=3\n' 'levels=2-3\n' - "(0, 40)" 800x600 ""
check "the levels alone: the lowest of them" - 'levels = 2-3\n' - "(0, 20)" 800x600 ""
check "a kiosk from the system" - 'kiosk=true\n' - "(1, 9)" "$SCREEN" ""
check "switches from the system, which bring the pad" - 'switches=2\nswitch-keys=F5,F6\n' - "(1, 9)" 1024x600 ""

check "bad values, each from below or the default" \
    'levels=3-1\nfullscreen=sometimes\nkeypad=maybe\nlevel=5\nkiosk=2\nlanguage=../../etc/passwd\nfont=andika*\n' \
    'level=2\n' - "(0, 20)" 800x600 \
    "tivelo: $U: levels=3-1: not a level or a range of levels, such as 2 or 1-2; using the default, 1-3
tivelo: $U: fullscreen=sometimes: not true or false; using the default, false
tivelo: $U: keypad=maybe: not auto, on or off; using the default, auto
tivelo: $U: level=5: not 1, 2 or 3; using 2 from $S1
tivelo: $U: kiosk=2: not true or false; using the default, false
tivelo: $U: language=../../etc/passwd: not a language the game has (en, *); using the default, the desktop's language
tivelo: $U: font=andika\*: not a face the game knows (comic-neue, andika, opendyslexic, open-sans, manjari, kaiti-gb, kaiti-big5); using the default, the game's own face"
check "a language or a face by a path" 'language=/usr/share/locale/de\nfont=/usr/share/fonts/truetype/andika/Andika-Regular.ttf\n' - - \
    "(1, 9)" 800x600 \
    "tivelo: $U: language=/usr/share/locale/de: not a language the game has (en, *); using the default, the desktop's language
tivelo: $U: font=/usr/share/fonts/truetype/andika/Andika-Regular.ttf: not a face the game knows (comic-neue, andika, opendyslexic, open-sans, manjari, kaiti-gb, kaiti-big5); using the default, the game's own face"
check "a level outside the levels" 'level=3\n' 'levels=1-2\n' - "(1, 9)" 800x600 \
    "tivelo: $U: level=3: not among the allowed levels, 1-2; using the default, 1"
check "the command line's level outside the file's levels" - 'levels=2\n' - "(0, 20)" 800x600 \
    "tivelo: command line: level=1: not among the allowed levels, 2; using the default, 2" --level 1
check "a bad value in the system's file under a good one" 'level=3\n' 'level=high\n' - "(0, 40)" 800x600 \
    "tivelo: $S1: level=high: not 1, 2 or 3; using 3 from $U"
check "an unknown key and a group of them" - 'colour=blue\nlevel=2\n[switches]\nscan=2\n' - "(0, 20)" 800x600 \
    "tivelo: $S1: colour=blue: unknown key, ignored $KEYS
tivelo: $S1: switches/scan=2: unknown key, ignored $KEYS"
check "a line break in a value stays in its line" 'Level="2\\n3"\n' - - "(1, 9)" 800x600 \
    "tivelo: $U: Level=2?3: unknown key, ignored $KEYS"
check "a folder where the user's file goes" folder 'level=2\n' - "(0, 20)" 800x600 \
    "tivelo: $U: cannot be read (a folder); its settings are left out"
AS=nobody check "a file that cannot be read" 'unreadable:level=3\n' 'level=2\n' - "(0, 20)" 800x600 \
    "tivelo: $U: cannot be read (Permission denied); its settings are left out"
check "a group left open" - '[General\nlevel=3\n' 'level=2\n' "(0, 20)" 800x600 \
    "tivelo: $S1: not a settings file (a \\[group\\] left open); its settings are left out"
# Only the DejaVu faces offered: the others are missing. dejavu_only.sh gives the game a home of
# its own, so these settings come from XDG_CONFIG_DIRS and the command line.
WRAP=$here/dejavu_only.sh check "a face that is not installed" - 'font=andika\n' 'font=comic-neue\n' "(1, 9)" 800x600 \
    "tivelo: $S1: font=andika: the face Andika is not installed (Debian package fonts-sil-andika); using the default, the game's own face
tivelo: $S2: font=comic-neue: the face Comic Neue is not installed (Debian package fonts-comic-neue); using the default, the game's own face"
WRAP=$here/dejavu_only.sh check "the command line's face, not installed" - 'font=andika\n' - "(1, 9)" 800x600 \
    "tivelo: command line: font=opendyslexic: the face OpenDyslexic is not installed (Debian package fonts-opendyslexic); using the default, the game's own face
tivelo: $S1: font=andika: the face Andika is not installed (Debian package fonts-sil-andika); using the default, the game's own face" \
    --font opendyslexic
