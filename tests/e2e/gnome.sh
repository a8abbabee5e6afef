#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a real GNOME session: GNOME Shell headless on a 1920x1080 virtual monitor, with
# its own system and session buses, PipeWire and WirePlumber, as a normal user (nobody, when
# run as root). Touch comes through Mutter's RemoteDesktop API (gnome_input.py), which makes
# its virtual touchscreen only with the session's first touch. Each run is one part, in a session
# of its own:
#   first_touch        a game started before that touch shows the pad at it, and the next touch
#                      selects a tile
#   pad                the first touch on the bare desktop; a game started after it shows the pad
#                      by itself, takes a wrong and a right answer by taps, and the platform
#                      keyboard (GNOME Shell's) stays down beside the pad
#   platform_keyboard  the first touch on the bare desktop; with --no-keypad, the entry asks for
#                      numbers without capitals, and the platform keyboard swiped up from the
#                      bottom edge shows its number keys, whose taps and Enter are judged as typed,
#                      with no error in GNOME Shell's log. GNOME Shell 43 (Debian 12) never enables
#                      the platform keyboard for that touchscreen: there this part is skipped,
#                      with the reason (status 77).
# Screenshots go to $TIVELO_E2E_SHOTS when set.
# Usage: gnome.sh first_touch|pad|platform_keyboard PATH/TO/tivelo
set -euo pipefail
usage="usage: gnome.sh first_touch|pad|platform_keyboard PATH/TO/tivelo"
part=${1:?$usage}
game=${2:?$usage}
[[ $part == @(first_touch|pad|platform_keyboard) ]] || { echo "gnome.sh: no part '$part'" >&2; exit 2; }
[[ -x $game ]] || { echo "FAIL: no game binary at '$game'" >&2; exit 1; }

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$here/common.sh"
load_scene
skip() { echo "SKIP: $*"; exit 77; }

command -v gnome-shell >/dev/null || { echo "FAIL: gnome-shell is not installed (scripts/install-deps.sh test)" >&2; exit 1; }
version=$(gnome-shell --version | grep -oE '[0-9]+' | head -n 1)

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tivelo-gnome.XXXXXX")
pids=()
game_pid=''
cleanup() {
    local status=$? i newest=()
    # The newest first: the game, then the shell before the buses it talks to.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        newest+=("${pids[i]}")
    done
    stop_pids "$game_pid" "${newest[@]}"
    rm -rf "$tmp"
    return "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failing=''
fail() {
    echo "FAIL: $*" >&2
    [[ -z ${answer:-} ]] || echo "GNOME Shell's last answer: ${answer:0:300}" >&2
    # The screen as it was, where the session still answers.
    if [[ -z $failing && -n ${to_input:-} && -n ${TIVELO_E2E_SHOTS:-} ]] && declare -F shot >/dev/null; then
        failing=1
        shot failure
    fi
    local log
    for log in shell game.err input.err pipewire wireplumber; do
        [[ -s $tmp/$log.log ]] || continue
        echo "--- $log (last lines):" >&2
        tail -n 25 "$tmp/$log.log" >&2
    done
    exit 1
}

# GNOME Shell will not run as root; a root run takes nobody, with folders of the test's own.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
fi
mkdir -p "$tmp/home" "$tmp/config/glib-2.0/settings" "$tmp/data/gnome-shell/extensions" "$tmp/shots"
mkdir -m 700 "$tmp/runtime"
extension=$tmp/data/gnome-shell/extensions/tivelo-test@tivelo.github.io
cp -r "$here/gnome-extension" "$extension"
# Before GNOME 45 an extension was a script with init(), not a module.
if ((version < 45)); then
    cat >"$extension/extension.js" <<'SCRIPT'
function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
SCRIPT
fi
# The game and the input helper run as that user too, from copies it can read wherever the
# build and the sources lie.
cp "$game" "$tmp/tivelo"
cp "$here/gnome_input.py" "$tmp/"
# The settings GNOME Shell starts with: the extension on, no lock or blank screen.
cat >"$tmp/config/glib-2.0/settings/keyfile" <<'SETTINGS'
[org/gnome/shell]
enabled-extensions=['tivelo-test@tivelo.github.io']
disable-extension-version-validation=true
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/session]
idle-delay=uint32 0

[org/gnome/desktop/screensaver]
lock-enabled=false
SETTINGS
[[ ${#as_user[@]} -eq 0 ]] || chown -R nobody: "$tmp"
chmod 755 "$tmp"

session_env=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"
    XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/home/.cache"
    XDG_STATE_HOME="$tmp/home/.state" GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/runtime/bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/system_bus")
# Started straight from here, so that $! is the process itself (a function would be a subshell).
user=("${as_user[@]}" "${session_env[@]}")

wait_for() {
    local what=$1 i
    shift
    for ((i = 0; i < 200; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$what"
}

# A system bus first (GNOME Shell ends at start without one; nothing on it answers, which is
# only log lines), then the session's bus, PipeWire for the screen cast and WirePlumber.
"${user[@]}" dbus-daemon --session --nofork --address="unix:path=$tmp/system_bus" >"$tmp/system-bus.log" 2>&1 &
pids+=($!)
"${user[@]}" dbus-daemon --session --nofork --address="unix:path=$tmp/runtime/bus" >"$tmp/session-bus.log" 2>&1 &
pids+=($!)
wait_for "no buses within 10 s" test -S "$tmp/system_bus" -a -S "$tmp/runtime/bus"
"${user[@]}" pipewire >"$tmp/pipewire.log" 2>&1 &
pids+=($!)
wait_for "PipeWire made no socket within 10 s" test -S "$tmp/runtime/pipewire-0"
"${user[@]}" wireplumber >"$tmp/wireplumber.log" 2>&1 &
pids+=($!)
"${user[@]}" gnome-shell --headless --wayland --no-x11 --virtual-monitor 1920x1080 >"$tmp/shell.log" 2>&1 &
pids+=($!)
shell_pid=$!

mkfifo "$tmp/input.in" "$tmp/input.out"
"${user[@]}" python3 "$tmp/gnome_input.py" <"$tmp/input.in" >"$tmp/input.out" 2>"$tmp/input.err.log" &
pids+=($!)
exec {to_input}>"$tmp/input.in" {from_input}<"$tmp/input.out"

# One command to gnome_input.py; its result in $answer.
input() {
    local reply command="$*"
    command=${command//$'\n'/ }
    echo "$command" >&"$to_input"
    IFS= read -r -t 90 -u "$from_input" reply || fail "no answer from gnome_input.py to '$1'"
    [[ $reply == ok* ]] || fail "'${command:0:80}': ${reply#error }"
    answer=${reply#ok }
}
input wait
kill -0 "$shell_pid" 2>/dev/null || fail "GNOME Shell ended"
echo "GNOME Shell $(gnome-shell --version | grep -oE '[0-9.]+$') up; the screen cast is $answer"

shots=${TIVELO_E2E_SHOTS:-}
shot_number=0
# The screen once it stands still (two screenshots alike), kept in $shots as gnome-PART-N-NAME.png.
shot() {
    local i
    input shot "$tmp/shots/new.png"
    for ((i = 0; i < 20; i++)); do
        mv "$tmp/shots/new.png" "$tmp/shots/last.png"
        input shot "$tmp/shots/new.png"
        cmp -s "$tmp/shots/new.png" "$tmp/shots/last.png" && break
    done
    if [[ -n $shots ]]; then
        mkdir -p "$shots"
        cp "$tmp/shots/new.png" "$shots/gnome-$part-$((++shot_number))-$1.png"
    fi
}

# GNOME Shell starts in the overview; the desktop is what a child sees after logging in.
# It ignores a hide while it is still starting up.
overview_closed() {
    input eval 'if (!Main.layoutManager._startingUp) Main.overview.hide();' \
        'Main.layoutManager._startingUp || Main.overview.visible || Main.overview.animationInProgress'
    [[ $answer == false ]]
}
wait_for "the overview does not close" overview_closed

# The game as the session's user, on GNOME's Wayland display. Qt's own title bar is left out, so
# that the window's frame is its contents and a tap lands where the layout says.
out=''
game_env=()
start_game() {
    [[ -n $out ]] && exec {out}<&-
    rm -f "$tmp/game.out"
    mkfifo "$tmp/game.out"
    "${user[@]}" "${game_env[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
        "$tmp/tivelo" "$@" </dev/null >"$tmp/game.out" 2>"$tmp/game.err.log" &
    game_pid=$!
    exec {out}<"$tmp/game.out"
    expect_line "(1, 9)"
    expect_line "(100, 30)"
}
stop_game() {
    stop_pids "$game_pid"
    game_pid=''
}
read_line() {
    IFS= read -r -t 10 -u "$out" "$1" || fail "$2"
}
expect_line() {
    local line
    read_line line "no line '$1' from the game within 10 s"
    [[ $line == "$1" ]] || fail "the game wrote '$line', not '$1'"
}

# The game's window as GNOME Shell places it: WIN_X WIN_Y WIN_W WIN_H, once it is shown and has
# the focus. Told by its process, since the last game's window may still be closing.
window_shown() {
    input eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() === $game_pid)" \
        ".map(w => { const r = w.get_frame_rect(); return [r.x, r.y, r.width, r.height, w.has_focus(), w.get_title()]; })"
    [[ $answer =~ ^\[\[(-?[0-9]+),(-?[0-9]+),([0-9]+),([0-9]+),true,\"Tivelo\"\]\]$ ]] || return 1
    WIN_X=${BASH_REMATCH[1]} WIN_Y=${BASH_REMATCH[2]} WIN_W=${BASH_REMATCH[3]} WIN_H=${BASH_REMATCH[4]}
}
window_width_is() { window_shown && ((WIN_W == $1)); }
# Shown, and standing still: GNOME Shell centres a new window again once its size is known.
placed=''
window_placed() {
    window_shown || return 1
    local now="$WIN_X $WIN_Y $WIN_W $WIN_H"
    [[ $now == "$placed" ]] && return 0
    placed=$now
    return 1
}
wait_placed() { placed=''; wait_for "the game's window is not shown, or moves on, after 10 s" window_placed; }

# A tap at a point "X Y" of the window's layout (scale 1, from its top left corner).
tap() {
    local x y
    read -r x y <<<"$1"
    input tap $((WIN_X + x)) $((WIN_Y + y))
}
# Taps the text on the pad, beside the scene on this landscape screen, and its check key.
pad_answer() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        [[ $c == - ]] && c=minus
        tap "${KEY_CENTRE[beside:$c]}"
    done
    tap "${KEY_CENTRE[beside:check]}"
}
keyboard_hidden() { input eval 'Main.keyboard.visible'; [[ $answer != true ]]; }

# The lines of a wrong answer typed as TEXT and sent by HOW; the result the game expected goes
# to EXPECTED.
wrong_answer_lines() {
    read_line EXPECTED "no answer judged after $1 and $2"
    [[ $EXPECTED =~ ^-?[0-9]+$ ]] || fail "expected result '$EXPECTED' is not a number"
    expect_line "$1"
    expect_line "$BAD_LINE"
}
# The lines of the right answer, EXPECTED, at level 1.
right_answer_lines() {
    expect_line "$EXPECTED"
    expect_line "$EXPECTED"
    expect_line "(1, 9)"
    expect_line "(1, 9)"
}

# The session's first touch, on the bare desktop: Mutter makes its touchscreen with it, and a
# game started after finds it there. GNOME Shell's keyboard manager (Main.keyboard) takes the
# touchscreen (type 6) for the last device once the touch has come through it.
first_touch_on_desktop() {
    input tap 960 540
    wait_for "the first touch on the desktop made no touchscreen" touchscreen_made
}
touchscreen_made() {
    input eval 'Main.keyboard._lastDevice ? Main.keyboard._lastDevice.get_device_type() : -1'
    [[ $answer == 6 ]]
}

# The platform keyboard's keys as label, key value and centre on the screen, in OSK by label
# (enter for Enter), once it has settled.
keys_js='(() => { const out = []; const walk = a => { if (a.keyButton && a.is_mapped()) {
    const [x, y] = a.keyButton.get_transformed_position(); const [w, h] = a.keyButton.get_transformed_size();
    out.push([a.keyButton.label || "", a._keyval || 0, Math.round(x + w / 2), Math.round(y + h / 2)]); }
    a.get_children().forEach(walk); }; walk(Main.keyboard.keyboardActor); return out; })()'
declare -A OSK
keyboard_keys() {
    local label keyval x y
    input eval "$keys_js"
    OSK=()
    while read -r label keyval x y; do
        [[ $label == _ ]] && label=''
        [[ $keyval == 65293 ]] && label=enter
        [[ -n $label ]] && OSK[$label]="$x $y"
    done < <(python3 -c 'import json, sys
for label, keyval, x, y in json.loads(sys.argv[1]): print(label or "_", keyval, x, y)' "$answer")
    local digit
    for digit in 0 1 2 3 4 5 6 7 8 9 enter; do
        [[ -n ${OSK[$digit]:-} ]] || return 1
    done
    # Standing still: its slide up has ended.
    [[ ${OSK[enter]} == "${last_enter:-}" ]] || { last_enter=${OSK[enter]}; return 1; }
}
osk_type() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do input tap ${OSK[${text:i:1}]}; done
}

read -r scene_w scene_h <<<"${LAID_OUT[nopad]}"
read -r pad_w pad_h <<<"${LAID_OUT[beside]}"
case $part in
first_touch)
    # Started before the session's first touch, the game finds no touchscreen: no pad. Mutter
    # makes its touchscreen with that touch, which reaches no window (the game's wl_touch is bound
    # after it); the pad shows all the same, and the next touch, on the level 2 tile, selects it.
    start_game
    wait_placed
    ((WIN_W == scene_w && WIN_H == scene_h)) || fail "the window is ${WIN_W}x$WIN_H before any touch, not ${scene_w}x$scene_h"
    shot no-touch-yet
    tap "${TILE_CENTRE[2]}"
    wait_for "the first touch did not bring the pad" window_width_is "$pad_w"
    wait_placed
    ((WIN_H == pad_h)) || fail "the window is ${WIN_W}x$WIN_H with the pad, not ${pad_w}x$pad_h"
    if IFS= read -r -t 1 -u "$out" line; then
        [[ $line == "(0, 20)" ]] || fail "the game wrote '$line' at the first touch, not '(0, 20)'"
        echo "the session's first touch reached the game"
    else
        echo "the session's first touch reached no window; the pad showed at it all the same"
        tap "${TILE_CENTRE[2]}"
        expect_line "(0, 20)"
    fi
    shot first-touch
    stop_game
    ;;
pad)
    # Started with the touchscreen there: the pad by itself, a wrong and a right answer by taps,
    # and the platform keyboard down beside the pad, even after a tap in the entry.
    first_touch_on_desktop
    start_game
    wait_placed
    ((WIN_W == pad_w && WIN_H == pad_h)) || fail "the window is ${WIN_W}x$WIN_H with a touchscreen, not ${pad_w}x$pad_h"
    shot pad-at-start
    tap "$ENTRY_CENTRE"
    pad_answer 99
    wrong_answer_lines 99 "check on the pad"
    shot wrong-by-taps
    pad_answer "$EXPECTED"
    right_answer_lines
    shot right-by-taps
    keyboard_hidden || fail "the platform keyboard shows beside the pad"
    stop_game
    ;;
platform_keyboard)
    # With --no-keypad: the platform keyboard, swiped up from the bottom edge, has its number
    # keys, and they and its Enter are judged as typed.
    first_touch_on_desktop
    log_start=$(wc -l <"$tmp/shell.log")
    # The protocol on its standard error, to read what the entry asks of the platform keyboard.
    game_env=(WAYLAND_DEBUG=1)
    start_game --no-keypad
    wait_placed
    ((WIN_W == scene_w && WIN_H == scene_h)) || fail "the window is ${WIN_W}x$WIN_H with --no-keypad, not ${scene_w}x$scene_h"
    # GNOME Shell enables the platform keyboard by touch only in touch mode, which GNOME Shell 43
    # never enters for Mutter's virtual touchscreen: there, nothing below can be tried.
    input eval 'Main.keyboard._lastDevice ? [Main.keyboard._lastDevice.get_device_type(), !!Main.keyboard._keyboard] : []'
    if [[ $answer == '[6,false]' ]] && ((version < 48)); then
        stop_game
        skip "GNOME Shell $version never enabled the platform keyboard for Mutter's virtual touchscreen (the last" \
            "device is the touchscreen, but the seat is not in touch mode), so it cannot be played here"
    fi
    # Focused while the last input was touch, the entry may have brought the platform keyboard up already.
    input eval 'Main.keyboard.close(); true'
    wait_for "the platform keyboard does not close" keyboard_hidden
    input swipe 960 1079 960 700
    wait_for "the platform keyboard did not come up on a swipe from the bottom edge" eval '! keyboard_hidden'
    wait_for "the platform keyboard shows no number keys and Enter (keys: $answer)" keyboard_keys
    shot keyboard
    # What the entry asks of the platform keyboard (text-input v3): numbers (purpose 3), and no capitals
    # (hint 4), for which GNOME Shell would look for a shifted level its numbers layout lacks.
    content=$(grep -oE 'zwp_text_input_v3[@#][0-9]+\.set_content_type\([0-9]+, [0-9]+\)' "$tmp/game.err.log" | tail -n 1)
    [[ $content =~ \(([0-9]+),\ ([0-9]+)\)$ ]] || fail "the entry never told GNOME Shell what it takes"
    ((BASH_REMATCH[2] == 3 && (BASH_REMATCH[1] & 4) == 0)) || fail "the entry asks GNOME Shell for ${content#*.}, not numbers without capitals"
    osk_type 99
    input tap ${OSK[enter]}
    wrong_answer_lines 99 "Enter on the platform keyboard"
    if keyboard_hidden; then
        input swipe 960 1079 960 700
        wait_for "the platform keyboard did not come up again on a swipe" eval '! keyboard_hidden'
        wait_for "the platform keyboard lost its number keys" keyboard_keys
    fi
    [[ $EXPECTED != -* || -n ${OSK[-]:-} ]] || fail "the platform keyboard's numbers layout has no minus for $EXPECTED"
    osk_type "$EXPECTED"
    input tap ${OSK[enter]}
    right_answer_lines
    shot keyboard-right
    stop_game
    errors=$(tail -n +"$((log_start + 1))" "$tmp/shell.log" | grep -E 'JS ERROR|TypeError|Gjs-CRITICAL|Gjs-WARNING' || true)
    [[ -z $errors ]] || fail "GNOME Shell's log has errors while the platform keyboard played: $errors"
    ;;
esac
kill -0 "$shell_pid" 2>/dev/null || fail "GNOME Shell ended"
echo "e2e GNOME Shell $part passed"
