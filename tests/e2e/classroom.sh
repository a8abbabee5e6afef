#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game as a classroom sets it up, one mode per run:
#   levels  on a bare X server: --levels 2-3 starts at level 2 with tile 1 dimmed, and a click, its
#           Alt+1 and the arrow keys with the space bar leave it unchosen, while tile 3 is chosen
#           each way; --levels 1-3 looks exactly as no option does. (A tap on a locked tile is
#           tested in test_classroom: xdotool has no touch.)
#   kiosk   under openbox: F11, Ctrl+Q, Alt+F4, wmctrl -c and the manager taking the window out of
#           full screen leave the game full screen and running, where each of them does its
#           work without --kiosk; a monitor that changes size is covered again; SIGTERM and
#           SIGINT still end it, by the signal, with every line that waits behind a full pipe.
# Usage: classroom.sh levels|kiosk PATH/TO/tivelo
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"
load_scene

mode=${1:?usage: classroom.sh levels|kiosk PATH/TO/tivelo}
game=${2:?usage: classroom.sh levels|kiosk PATH/TO/tivelo}

WM_PID=
# A screenshot kept where TIVELO_SHOTS names a folder, to look at.
keep_shot() {
    [[ -z ${TIVELO_SHOTS:-} ]] || { mkdir -p "$TIVELO_SHOTS" && cp "$1" "$TIVELO_SHOTS/$2"; }
}

classroom_cleanup() {
    local status=$?
    if [[ -n $WM_PID ]]; then
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
        WM_PID=
    fi
    xs_cleanup
    return "$status"
}

start_x() {
    xs_start_xvfb "$1"
    trap classroom_cleanup EXIT
    # No settings of the user's or the machine's: only what each run asks for.
    export HOME=$XS_DIR/home XDG_CONFIG_HOME=$XS_DIR/config XDG_CONFIG_DIRS=$XS_DIR/xdg
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
}

# Starts the game with the options and reads its two start lines, the first given.
start_game() {
    local first=$1
    shift
    rm -f "$XS_DIR/game.out"
    xs_start_game "$game" "$@"
    xs_expect_line "$first" 10
    xs_expect_line "(100, 30)"
    # With no window manager nobody else gives it the keyboard.
    xs_focus
}

# A wrong answer, typed into whatever has the keyboard; its three lines prove that every key and
# event before it has been handled.
wrong_answer() {
    local result
    xdotool type -- x
    xdotool key Return
    xs_read_line result 5 "typed 'x' and Return; did the entry have the keyboard?"
    [[ $result =~ ^-?[0-9]+$ ]] || fail "expected a result line, got '$result'"
    xs_expect_line x
    xs_expect_line "$BAD_LINE"
}

# --- levels: the 800x600 window at the screen's origin.
# The level whose tile shows its star badge, 0 when none or several.
marked_level() {
    xs_marked_level
}

# Waits, for at most 3 s, until tile N is the marked one.
expect_marked() {
    local n=$1 why=$2 i
    for ((i = 0; i < 60; i++)); do
        [[ $(marked_level) == "$n" ]] && return 0
        sleep 0.05
    done
    fail "$why: level $(marked_level) is marked, not $n"
}

# The lines a new equation of level N writes: its range, or at level 3 the range of a
# multiplication or nothing for a division.
expect_level_lines() {
    local n=$1 why=$2 line
    case $n in
    1) xs_expect_line "(1, 9)" ;;
    2) xs_expect_line "(0, 20)" ;;
    3)
        if IFS= read -r -t 1 -u "$XS_OUT" line; then
            [[ $line == "(0, 40)" || $line == "(0, 20)" ]] || fail "$why: '$line' is no line of level 3"
        fi
        ;;
    esac
    xs_no_line 0.3 || fail "$why: more lines than one new equation's"
}

# How many pixels differ between two pictures, the equation row masked out: its equation is
# drawn at random and the entry's caret blinks.
differing_pixels() {
    local a=$1 b=$2 x y w h
    read -r x y w h <<<"$EQUATION"
    # The equation's cell and the entry's beside it.
    local mask=(-fill black -draw "rectangle $x,$y $((x + 2 * w - 1)),$((y + h - 1))")
    /usr/bin/convert "$a" "${mask[@]}" "$XS_DIR/a.png"
    /usr/bin/convert "$b" "${mask[@]}" "$XS_DIR/b.png"
    xs_differing_pixels "$XS_DIR/a.png" "$XS_DIR/b.png"
}

# The window's picture once its start has been painted: the first line comes before the first
# paint, so the screenshot waits for the marked tile's badge.
settled_shot() {
    expect_marked "$1" "at start"
    xs_screenshot "$2"
}

run_levels() {
    start_x 800x600
    start_game "(1, 9)"
    settled_shot 1 "$XS_DIR/plain.png"
    xs_quit plain

    start_game "(1, 9)" --levels 1-3
    settled_shot 1 "$XS_DIR/all.png"
    xs_quit "--levels 1-3"
    local differing
    differing=$(differing_pixels "$XS_DIR/plain.png" "$XS_DIR/all.png")
    ((differing == 0)) || fail "with every level allowed, $differing pixels differ from the window with no option"

    start_game "(0, 20)" --levels 2-3
    settled_shot 2 "$XS_DIR/locked.png"
    keep_shot "$XS_DIR/plain.png" levels-none.png
    keep_shot "$XS_DIR/locked.png" levels-2-3.png
    # Tile 1 is dimmed, tile 2 marked, tile 3 as it always is.
    local tile1 tile3
    tile1=$(differing_pixels "$XS_DIR/plain.png[$(xs_region "${TILE[1]}")]" "$XS_DIR/locked.png[$(xs_region "${TILE[1]}")]")
    tile3=$(differing_pixels "$XS_DIR/plain.png[$(xs_region "${TILE[3]}")]" "$XS_DIR/locked.png[$(xs_region "${TILE[3]}")]")
    ((tile1 > 10000)) || fail "the locked tile 1 is not dimmed: $tile1 of its pixels differ from the plain window's"
    ((tile3 == 0)) || fail "the allowed tile 3 looks other than in the plain window: $tile3 pixels differ"

    # A click on the locked tile, and on the allowed one.
    # shellcheck disable=SC2086 # "X Y"
    xdotool mousemove ${TILE_CENTRE[1]} click 1
    wrong_answer
    expect_marked 2 "a click on the locked tile 1"
    # shellcheck disable=SC2086 # "X Y"
    xdotool mousemove ${TILE_CENTRE[3]} click 1
    expect_level_lines 3 "a click on tile 3"
    expect_marked 3 "a click on tile 3"

    # Its Alt shortcut.
    xdotool key alt+1
    wrong_answer
    expect_marked 3 "Alt+1"
    xdotool key alt+2
    expect_level_lines 2 "Alt+2"
    expect_marked 2 "Alt+2"

    # The keyboard: Shift+Tab from the entry reaches the selected tile, the only tab stop of the
    # tiles; Left finds no tile it could go to, and the space bar presses the focused tile 2.
    xdotool key shift+Tab Left space
    expect_level_lines 2 "Shift+Tab, Left and Space"
    expect_marked 2 "Shift+Tab, Left and Space"
    xdotool key Right
    expect_level_lines 3 "Right"
    expect_marked 3 "Right"
    xs_quit "--levels 2-3"
    echo "levels: --levels 2-3 starts at level 2, tile 1 dimmed and pressed by nothing; --levels 1-3 looks as no option"
}

# --- kiosk
wait_wm() {
    xs_wait_wm "$WM_PID"
}

# Whether the window's _NET_WM_STATE has STATE now.
has_state() {
    xprop -id "$XS_WID" _NET_WM_STATE 2>/dev/null | grep -q "$1"
}

# Waits until the window's _NET_WM_STATE has (or, with "lacks", lacks) STATE, for at most 5 s.
wm_state() {
    local i
    for ((i = 0; i < 100; i++)); do
        if has_state "$2"; then
            [[ $1 == has ]] && return 0
        else
            [[ $1 == lacks ]] && return 0
        fi
        sleep 0.05
    done
    fail "$3: the window's _NET_WM_STATE still $([[ $1 == has ]] && echo lacks || echo has) $2 after 5 s"
}

# Returns once openbox has handled everything asked of it before: it answers requests in order,
# and this one, putting the window above the others and back, is seen to be done.
wm_round_trip() {
    wmctrl -i -r "$XS_WID" -b add,above
    wm_state has _NET_WM_STATE_ABOVE "$1"
    wmctrl -i -r "$XS_WID" -b remove,above
    wm_state lacks _NET_WM_STATE_ABOVE "$1"
}

client_geometry() {
    xdotool getwindowgeometry "$XS_WID" | awk '/Position/ { split($2, p, ","); pos = p[1] "," p[2] } /Geometry/ { print pos " " $2 }'
}

# Waits, for at most 5 s, until the window covers the area "X,Y WxH".
covers() {
    local want=$1 why=$2 i
    for ((i = 0; i < 100; i++)); do
        [[ $(client_geometry) == "$want" ]] && return 0
        sleep 0.05
    done
    fail "$why: the window is at $(client_geometry), not covering $want"
}

# The ways out: the game's own keys, and the window manager's.
do_action() {
    case $1 in
    F11) xs_key_plain F11 ;;
    ctrl+q) xdotool key ctrl+q ;;
    alt+F4) xdotool keydown alt key "$(xs_keycode F4)" keyup alt ;;
    wmctrl-c) wmctrl -i -c "$XS_WID" ;;
    unfullscreen) wmctrl -i -r "$XS_WID" -b remove,fullscreen ;;
    esac
}

# In a kiosk: after the action the game still runs, full screen, and plays. The manager's round
# trip has it pass the action on to the game; the wrong answer shows the game has handled what
# came before; the second round trip has the manager handle what the game asked in answer.
kiosk_holds() {
    local action=$1
    do_action "$action"
    wm_round_trip "$action"
    wrong_answer
    wm_round_trip "$action"
    kill -0 "$XS_GAME_PID" 2>/dev/null || fail "$action ended the kiosk"
    wm_state has _NET_WM_STATE_FULLSCREEN "$action in the kiosk"
    covers "0,0 $SCREEN" "$action in the kiosk"
    echo "kiosk: $action does nothing"
}

# Without the kiosk: the action does what it does, leaving full screen or ending the game.
action_works() {
    local action=$1 i
    start_game "(1, 9)" --fullscreen
    wm_state has _NET_WM_STATE_FULLSCREEN "--fullscreen"
    xs_focus
    do_action "$action"
    case $action in
    F11 | unfullscreen)
        wm_state lacks _NET_WM_STATE_FULLSCREEN "$action without the kiosk"
        xs_quit "$action without the kiosk"
        ;;
    *)
        for ((i = 0; i < 100; i++)); do
            kill -0 "$XS_GAME_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$XS_GAME_PID" 2>/dev/null && fail "$action did not end the game without the kiosk"
        wait "$XS_GAME_PID" || fail "the game exited with status $? after $action"
        XS_GAME_PID=
        ;;
    esac
    exec {XS_OUT}<&-
}

# The kiosk ended by the signal while its lines wait behind a full pipe: the reader still gets
# them all, after what filled the pipe, and the game ends by the signal. SIGINT is not ignored
# here as it would be for a job that a script puts in the background.
signal_ends_kiosk() {
    local signal=$1 expected
    expected=$((128 + $(kill -l "$signal")))
    rm -f "$XS_DIR/game.out"
    mkfifo "$XS_DIR/game.out"
    QT_QPA_PLATFORM=xcb env --default-signal=INT "$game" --kiosk </dev/null >"$XS_DIR/game.out" 2>"$XS_DIR/game.err" &
    XS_GAME_PID=$!
    exec {XS_OUT}<"$XS_DIR/game.out"
    xs_wait_window
    xs_expect_line "(1, 9)" 10
    xs_expect_line "(100, 30)"
    wm_state has _NET_WM_STATE_FULLSCREEN "the kiosk"
    xs_focus
    /usr/bin/python3 "$here/../support/fillpipe.py" "$XS_DIR/game.out" >"$XS_DIR/filler"
    # A wrong answer, whose lines wait in the game; its red message shows that it was judged.
    xdotool type -- x
    xdotool key Return
    xs_wait_for_pixels "$MESSAGE_AREA" '#ff3333' 300
    kill "-$signal" "$XS_GAME_PID"
    timeout 20 cat <&"$XS_OUT" >"$XS_DIR/received"
    exec {XS_OUT}<&-
    local status=0
    wait "$XS_GAME_PID" || status=$?
    XS_GAME_PID=
    ((status == expected)) || fail "SIG$signal: the kiosk exited with status $status, not $expected"
    local lines
    mapfile -t lines < <(tail -n 3 "$XS_DIR/received")
    [[ ${lines[0]} =~ ^-?[0-9]+$ && ${lines[1]} == x && ${lines[2]} == "$BAD_LINE" ]] ||
        fail "SIG$signal: the last lines received are '${lines[*]}', not the wrong answer's"
    head -n "$(wc -l <"$XS_DIR/filler")" "$XS_DIR/received" | cmp -s - "$XS_DIR/filler" ||
        fail "SIG$signal: the filler did not come back whole before the game's lines"
    (($(wc -l <"$XS_DIR/received") == $(wc -l <"$XS_DIR/filler") + 3)) ||
        fail "SIG$signal: $(wc -l <"$XS_DIR/received") lines received, not the filler's $(wc -l <"$XS_DIR/filler") and 3"
    echo "kiosk: SIG$signal ends it, status $status, with the 3 waiting lines delivered"
}

run_kiosk() {
    command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh test)"
    command -v wmctrl >/dev/null || fail "wmctrl is not installed (scripts/install-deps.sh test)"
    SCREEN=1280x1024
    # The scene scaled by 1.6 and centred, 32 px down: the message's box.
    local x y w h
    read -r x y w h <<<"$MESSAGE"
    MESSAGE_AREA=$((w * 16 / 10))x$((h * 16 / 10))+$((x * 16 / 10))+$((32 + y * 16 / 10))
    start_x 1920x1200
    # One monitor of WxH at the X screen's origin, at 96 dpi.
    set_monitor() {
        local w=${1%x*} h=${1#*x}
        xrandr --setmonitor M "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+0+0" screen >/dev/null ||
            fail "xrandr could not set the monitor to $1"
    }
    set_monitor "$SCREEN"
    openbox --sm-disable </dev/null >"$XS_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    wait_wm

    # Each way out, shown to work without the kiosk.
    local action
    for action in F11 ctrl+q alt+F4 wmctrl-c unfullscreen; do
        action_works "$action"
    done
    echo "kiosk: without it, F11, Ctrl+Q, Alt+F4, wmctrl -c and the manager's un-full-screen each work"

    start_game "(1, 9)" --kiosk
    wm_state has _NET_WM_STATE_FULLSCREEN "the kiosk at start"
    covers "0,0 $SCREEN" "the kiosk at start"
    xs_focus
    wrong_answer
    for action in F11 ctrl+q alt+F4 wmctrl-c unfullscreen; do
        kiosk_holds "$action"
    done

    # The monitor made smaller: the kiosk covers it again.
    xrandr --delmonitor M >/dev/null
    SCREEN=1024x768
    set_monitor "$SCREEN"
    covers "0,0 $SCREEN" "the monitor made 1024x768"
    wrong_answer
    echo "kiosk: covers the monitor again at 1024x768"
    kill -TERM "$XS_GAME_PID"
    wait "$XS_GAME_PID" || true
    XS_GAME_PID=
    exec {XS_OUT}<&-

    SCREEN=1280x1024
    xrandr --delmonitor M >/dev/null
    set_monitor "$SCREEN"
    signal_ends_kiosk TERM
    signal_ends_kiosk INT
}

case $mode in
levels) run_levels ;;
kiosk) run_kiosk ;;
*) fail "unknown mode '$mode'" ;;
esac
