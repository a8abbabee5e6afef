#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on desktops other than a bare X server, one environment per run:
#   dark     under GNOME's dark theme through qt6-gtk-platformtheme: the window must look as
#            under no theme at all, compared pixel by pixel
#   openbox  under a real window manager: the window's class matches the desktop entry, the
#            size stays fixed whatever the manager asks, typing reaches the entry with no
#            click, Alt+1..3 choose the levels and Ctrl+Q quits
#   azerty   Alt with the digit row's keys on French, US and German keymaps
# Usage: desktop.sh dark|openbox|azerty PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

mode=${1:?usage: desktop.sh dark|openbox|azerty PATH/TO/tivelo}
game=${2:?usage: desktop.sh dark|openbox|azerty PATH/TO/tivelo}
# The template: msgfmt adds only translations to it, never to StartupWMClass.
desktop_entry=$here/../../data/io.github.tivelo.Tivelo.desktop.in

load_scene
window_size=${SCENE_SIZE/ /x}
WM_PID=

# The window manager goes first, then what xsession.sh started.
desktop_cleanup() {
    local status=$?
    stop_pids "$WM_PID"
    WM_PID=
    xs_cleanup
    return "$status"
}

start_x() {
    xs_start_xvfb "$1"
    trap desktop_cleanup EXIT
    # Neither the desktop's nor the user's settings: only what each run sets.
    export HOME=$XS_DIR/home XDG_CONFIG_HOME=$XS_DIR/config
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    unset XDG_CURRENT_DESKTOP GTK_THEME QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
}

# Starts the game (with any environment assignments before it) and reads its start lines.
start_game() {
    local assignments=("$@")
    # xs_start_game passes on whatever is exported for it.
    (($# == 0)) || export "${assignments[@]}"
    xs_start_game "$game"
    (($# == 0)) || unset "${assignments[@]%%=*}"
    xs_expect_start
}

# Closes the game with Ctrl+Q and checks that it ends cleanly, so that the next can start.
quit_game() {
    xs_quit "$mode"
    exec {XS_OUT}<&-
    rm -f "$XS_DIR/game.out"
}

# The window's picture; with a window manager the window is not at the screen's origin.
window_shot() {
    xs_screenshot "$1" "$XS_WID"
}

# The level whose tile shows its star badge (window coordinates), 0 when none or several.
marked_level() {
    xs_marked_level "$XS_WID"
}

# Presses KEYS (xdotool's names) and checks that level N is chosen, once: its range line (at
# level 3 a division writes none), the marked tile, and nothing more.
choose_level() {
    local n=$1 keys=$2 i line range=
    xdotool key "$keys"
    case $n in
    1) range="(1, 9)" ;;
    2) range="(0, 20)" ;;
    esac
    if [[ -n $range ]]; then
        xs_read_line line 3 "$keys chose no level"
        [[ $line == "$range" ]] || fail "expected '$range' after $keys, got '$line'"
    fi
    for ((i = 0; i < 60; i++)); do
        [[ $(marked_level) == "$n" ]] && break
        sleep 0.05
    done
    [[ $(marked_level) == "$n" ]] || fail "$keys did not choose level $n (marked: $(marked_level))"
    if ((n == 3)) && IFS= read -r -t 0.3 -u "$XS_OUT" line; then
        [[ $line == "(0, 40)" || $line == "(0, 20)" ]] || fail "unexpected line '$line' after $keys"
    fi
    xs_no_line 0.3 || fail "$keys did more than choose level $n once"
}

# --- dark
# One state of the game, the same in both runs but for the equation: a wrong answer given,
# "12" typed. Saved as NAME.png.
dark_state() {
    local name=$1
    shift
    start_game "$@"
    xs_focus
    xs_answer_wrong
    xdotool type -- 12
    typed_shows "$XS_DIR/$name.png"
    quit_game
}

# Takes the window's picture into SHOT until the entry shows "12": its "2", dark, between where
# the text cursor stands after "1" and after "12", for at most 10 s.
typed_shows() {
    local i x y second
    read -r x y _ <<<"$ENTRY"
    second=30x81+$((x + 34))+$((y + 50))
    for ((i = 0; i < 200; i++)); do
        window_shot "$1"
        (($(xs_count_colors "$1" 30% "$second:black") >= 200)) && return 0
        sleep 0.05
    done
    fail "the entry did not show the typed 12 within 10 s"
}

# The tiles' numbers may follow the desktop's font size, so they are compared apart: each
# disc's middle must hold dark pixels (darker than 60 % grey), as many as a small digit has.
DIGITS=("$(xs_region "${DISC[1]}")" "$(xs_region "${DISC[2]}")" "$(xs_region "${DISC[3]}")")
dark_digits() {
    local box count n=0
    for box in "${DIGITS[@]}"; do
        n=$((n + 1))
        count=$(/usr/bin/convert "$1" -crop "$box" +repage -colorspace gray -threshold 60% -negate \
            -format '%[fx:round(mean*w*h)]' info:)
        ((count >= 8)) || fail "$2: the number of tile $n is not dark on its disc ($count dark pixels)"
    done
}

run_dark() {
    start_x 800x600
    dark_state plain
    dark_state dark XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
    dark_digits "$XS_DIR/plain.png" "without a theme"
    dark_digits "$XS_DIR/dark.png" "under GNOME's dark theme"
    # The one thing the theme may change, the desktop's font size for the tiles' numbers, shows
    # that the theme was in force at all (GTK's "Sans 10" against Qt's own "Sans Serif 9").
    local box changed=0
    for box in "${DIGITS[@]}"; do
        changed=$((changed + $(xs_differing_pixels "$XS_DIR/plain.png[$box]" "$XS_DIR/dark.png[$box]")))
    done
    ((changed > 0)) || fail "GNOME's theme did not reach the game (is qt6-gtk-platformtheme installed?)"

    # Masked: the equation, which differs between runs, and the tiles' numbers.
    local x y w h
    read -r x y w h <<<"$EQUATION"
    local masks=(-fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    for box in "${DIGITS[@]}"; do
        [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
        masks+=(-draw "rectangle ${BASH_REMATCH[3]},${BASH_REMATCH[4]} $((BASH_REMATCH[3] + BASH_REMATCH[1] - 1)),$((BASH_REMATCH[4] + BASH_REMATCH[2] - 1))")
    done
    /usr/bin/convert "$XS_DIR/plain.png" "${masks[@]}" "$XS_DIR/plain-masked.png"
    /usr/bin/convert "$XS_DIR/dark.png" "${masks[@]}" "$XS_DIR/dark-masked.png"
    # The entry's text cursor blinks on its own clock in each run, a column of some 80 pixels;
    # the desktop's font settings shade the edges of the big letters a few levels apart.
    local differing
    differing=$(xs_differing_pixels "$XS_DIR/plain-masked.png" "$XS_DIR/dark-masked.png" 5%)
    if ((differing > 200)); then
        local kept=${TMPDIR:-/tmp}/tivelo-e2e-dark
        mkdir -p "$kept"
        /usr/bin/compare "$XS_DIR/plain-masked.png" "$XS_DIR/dark-masked.png" "$XS_DIR/difference.png" || true
        cp "$XS_DIR"/{plain,dark,difference}.png "$kept/"
        fail "under GNOME's dark theme $differing pixels differ from the window without a theme (screenshots in $kept)"
    fi
    echo "dark: the window under GNOME's dark theme matches the one without a theme ($differing pixels differ)"
}

# --- openbox
wait_wm() {
    xs_wait_wm "$WM_PID"
}

client_size() {
    xdotool getwindowgeometry "$XS_WID" | sed -n 's/^ *Geometry: //p'
}

# Waits until the window's _NET_WM_STATE has (or, with "!", lacks) STATE, for at most 5 s.
wm_state() {
    local i
    for ((i = 0; i < 100; i++)); do
        if xprop -id "$XS_WID" _NET_WM_STATE | grep -q "$2"; then
            [[ $1 == has ]] && return 0
        else
            [[ $1 == lacks ]] && return 0
        fi
        sleep 0.05
    done
    fail "the window's _NET_WM_STATE still $([[ $1 == has ]] && echo lacks || echo has) $2 after 5 s"
}

# After the manager was asked for another size, the window is still at the scene's size. The manager
# answers requests in order: once it has put the window above the others and back, as asked
# next, it has answered the request before.
stays_fixed() {
    local why=$1 size
    wmctrl -i -r "$XS_WID" -b add,above
    wm_state has _NET_WM_STATE_ABOVE
    wmctrl -i -r "$XS_WID" -b remove,above
    wm_state lacks _NET_WM_STATE_ABOVE
    size=$(client_size)
    [[ $size == "$window_size" ]] || fail "the window is $size after $why"
}

run_openbox() {
    command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh test)"
    start_x 1280x1024
    openbox --sm-disable </dev/null >"$XS_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    wait_wm
    start_game

    # Focus at start, given by the manager: typing reaches the entry without a click.
    xs_answer_wrong

    # A dock ties the window to its menu entry by its class.
    local class wanted
    class=$(xprop -id "$XS_WID" WM_CLASS)
    wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    [[ -n $wanted ]] || fail "the desktop entry names no StartupWMClass"
    [[ $class == *"\"$wanted\""* ]] || fail "the window's class ($class) is not the entry's StartupWMClass '$wanted'"

    [[ $(client_size) == "$window_size" ]] || fail "the window is $(client_size) at start"
    xdotool windowsize "$XS_WID" 1000 700
    stays_fixed "a resize to 1000x700"
    wmctrl -i -r "$XS_WID" -e 0,-1,-1,1100,900
    stays_fixed "wmctrl's resize to 1100x900"
    wmctrl -i -r "$XS_WID" -b add,maximized_vert,maximized_horz
    stays_fixed "wmctrl's maximise"
    wmctrl -i -r "$XS_WID" -b remove,maximized_vert,maximized_horz

    choose_level 2 alt+2
    choose_level 3 alt+3
    choose_level 1 alt+1
    xs_answer_wrong
    quit_game
    echo "openbox: class $class, $window_size kept, focus at start, Alt+1..3 and Ctrl+Q work"
}

# --- azerty
run_azerty() {
    command -v setxkbmap >/dev/null || fail "setxkbmap is not installed (scripts/install-deps.sh test)"
    start_x 800x600
    local layout keys
    # The keys that the digit row's first three type unshifted on each layout.
    for layout in fr us de; do
        setxkbmap -layout "$layout" || fail "setxkbmap -layout $layout failed"
        case $layout in
        fr) keys=(ampersand eacute quotedbl) ;;
        *) keys=(1 2 3) ;;
        esac
        start_game
        xs_focus
        choose_level 2 "alt+${keys[1]}"
        choose_level 3 "alt+${keys[2]}"
        choose_level 1 "alt+${keys[0]}"
        # Nothing was typed into the entry on the way.
        xs_answer_wrong
        quit_game
        echo "azerty: Alt with the digit row chooses the levels on layout $layout"
    done
}

case $mode in
dark) run_dark ;;
openbox) run_openbox ;;
azerty) run_azerty ;;
*) fail "unknown environment '$mode'" ;;
esac
