#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on the screens children have, one case of the table below per run, each in a real
# window on a private X server: the window, with its frame, lies in the screen's free area at
# the factor that area allows (worked out here from what the X server and the window manager
# say); every control is shown on the screen where the scaled scene puts it; and a game is
# played by clicks there, on the pad's keys or by typing and the check button.
# Usage: screens.sh CASE PATH/TO/tivelo
# With TIVELO_E2E_SHOTS=DIR the screenshots taken are kept there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$here/xsession.sh"

name=${1:?usage: screens.sh CASE PATH/TO/tivelo}
game=${2:?usage: screens.sh CASE PATH/TO/tivelo}

# Each case: the X screen, QT_SCALE_FACTOR, the pad or not, and what the case does:
#   plain   the game started in its window on the bare screen
#   panel   the same under openbox, with a panel's strut of 48 px along the bottom
#   second  two monitors side by side: the window moved to the second, F11 there and back
#   turn    one monitor, full screen, turned to portrait and back (removed and made again)
declare -A CASES=(
    [panel]="1024x600 1 pad panel"
    [second]="3286x1080 1 pad second"
    [turn]="1920x1920 1 pad turn"
)
# The plain ones, each without and with the pad (NAME_pad): the screen, and the scale in percent
# after it where that is not 100.
for plain in 800x480 1024x600 1366x768_125 1920x1080_200 800x1280 1080x1920; do
    scale=1
    [[ $plain == *_* ]] && scale=$(awk -v p="${plain#*_}" 'BEGIN { print p / 100 }')
    CASES[$plain]="${plain%_*} $scale nopad plain"
    CASES[${plain}_pad]="${plain%_*} $scale pad plain"
done
[[ -n ${CASES[$name]+x} ]] || { echo "screens.sh: no case '$name'" >&2; exit 2; }
read -r size scale PAD mode <<<"${CASES[$name]}"
fail() { xs_fail "[$name] $*"; }
SHOTS_AS=screens-$name
# shellcheck source-path=SCRIPTDIR source=scaled.sh
source "$here/scaled.sh"

WM_PID='' PANEL_PID=''
screens_cleanup() {
    local status=$?
    stop_pids "$PANEL_PID" "$WM_PID"
    PANEL_PID='' WM_PID=''
    xs_cleanup
    return "$status"
}

# --- What the window must be: the free area, the frame, the factor.
AREA=() FRAME=(0 0 0 0) WIN=() FULL=0
# The client window, in the X server's pixels: x y width height. (xdotool getwindowgeometry
# counts a window manager's frame offset twice.)
read_window() {
    read -r -a WIN < <(xwininfo -id "$XS_WID" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }')
}
# The window manager's frame round the window (left right top bottom); none without one.
read_frame() {
    local extents
    FRAME=(0 0 0 0)
    [[ -n $WM_PID ]] || return 0
    extents=$(xprop -id "$XS_WID" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [[ -n $extents ]] && read -r -a FRAME <<<"$extents"
    return 0
}
# The scene laid out at scale 1 (LAID, "W H"), with the pad where the monitor puts it
# (PAD_PLACE): beside, or below on a portrait one.
lay_out() {
    PAD_PLACE=beside
    ((AREA_SCREEN_H > AREA_SCREEN_W)) && PAD_PLACE=below
    LAID=${LAID_OUT[nopad]}
    [[ $PAD == nopad ]] || LAID=${LAID_OUT[$PAD_PLACE]}
}
# FACTOR (the scene's, in the game's pixels), SCALE (in the server's), the scene's origin
# OX OY on the screen and the window's expected size, from the free area and the frame.
expect() {
    local lw lh
    lay_out
    read -r lw lh <<<"$LAID"
    read -r FACTOR SCALE WANT_W WANT_H OX OY < <(awk -v aw="${AREA[2]}" -v ah="${AREA[3]}" -v q="$scale" \
        -v fw="$((FRAME[0] + FRAME[1]))" -v fh="$((FRAME[2] + FRAME[3]))" -v lw="$lw" -v lh="$lh" \
        -v full="$FULL" -v wx="${WIN[0]}" -v wy="${WIN[1]}" 'BEGIN {
        rw = (aw - fw) / q; rh = (ah - fh) / q
        f = rw / lw; if (rh / lh < f) f = rh / lh
        if (!full && f > 1) f = 1
        w = int(lw * f + 0.5); h = int(lh * f + 0.5)
        ox = wx; oy = wy
        if (full) { ox += int((aw / q - w) / 2 * q); oy += int((ah / q - h) / 2 * q) }
        printf "%.6f %.6f %d %d %d %d\n", f, f * q, int(w * q + 0.5), int(h * q + 0.5), ox, oy }')
}

# The window where it must be, and every control on the screen: the window (with its frame)
# inside the free area at the expected size, or covering the monitor in full screen, then the
# selected tile's ring, the check button, the empty entry, and the pad's check and 7 keys.
check_fitted() {
    local what=$1 i
    for ((i = 0; i < 50; i++)); do
        read_window
        read_frame
        expect
        if ((FULL)); then
            [[ ${WIN[*]} == "${AREA[*]}" ]] && break
        else
            ((WIN[2] - WANT_W <= 1 && WANT_W - WIN[2] <= 1 && WIN[3] - WANT_H <= 1 && WANT_H - WIN[3] <= 1)) && break
        fi
        sleep 0.1
    done
    echo "[$name] $what: window ${WIN[2]}x${WIN[3]}+${WIN[0]}+${WIN[1]}, frame ${FRAME[*]}," \
        "free area ${AREA[2]}x${AREA[3]}+${AREA[0]}+${AREA[1]}, factor $FACTOR"
    if ((FULL)); then
        [[ ${WIN[*]} == "${AREA[*]}" ]] || fail "$what: the window ${WIN[*]} does not cover its monitor ${AREA[*]}"
    else
        ((WIN[2] - WANT_W <= 1 && WANT_W - WIN[2] <= 1 && WIN[3] - WANT_H <= 1 && WANT_H - WIN[3] <= 1)) ||
            fail "$what: the window is ${WIN[2]}x${WIN[3]}, not ${WANT_W}x${WANT_H} (factor $FACTOR)"
        ((WIN[0] - FRAME[0] >= AREA[0] && WIN[1] - FRAME[2] >= AREA[1] &&
            WIN[0] + WIN[2] + FRAME[1] <= AREA[0] + AREA[2] && WIN[1] + WIN[3] + FRAME[3] <= AREA[1] + AREA[3])) ||
            fail "$what: the window ${WIN[*]} with its frame ${FRAME[*]} is not inside the free area ${AREA[*]}"
    fi
    controls
    check_shown
}

play() {
    play_level 1
    choose_level 2
    play_level 2
    choose_level 1
}

start_game() {
    local options=()
    [[ $PAD == pad ]] && options+=(--keypad) || options+=(--no-keypad)
    options+=("$@")
    [[ $scale == 1 ]] || export QT_SCALE_FACTOR=$scale
    xs_start_game "$game" "${options[@]}"
    unset QT_SCALE_FACTOR
    xs_expect_start
}

# A monitor NAME WxH+X+Y, on the X server's output or on none.
set_monitor() {
    local name=$1 w h x y output=${3:-none}
    read -r w h x y < <(tr 'x+' '  ' <<<"$2")
    xrandr --setmonitor "$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" "$output" >/dev/null ||
        fail "xrandr could not set monitor $name $2"
}
wait_monitors() {
    local i
    for ((i = 0; i < 50; i++)); do
        [[ $(xrandr --listmonitors | sed -n 's/^ *[0-9]*: [+*]*\([^ ]*\) \([0-9]*\)\/[0-9]*x\([0-9]*\)\/[0-9]*+\([0-9]*\)+\([0-9]*\).*/\1 \2x\3+\4+\5/p' |
            sort | tr '\n' ' ') == "$1" ]] && return 0
        sleep 0.05
    done
    fail "the monitors are not '$1': $(xrandr --listmonitors)"
}

command -v xrandr >/dev/null || fail "xrandr is not installed (scripts/install-deps.sh test)"
xs_start_xvfb "$size"
trap screens_cleanup EXIT
SCREEN_W=${size%x*} SCREEN_H=${size#*x}
AREA_SCREEN_W=$SCREEN_W AREA_SCREEN_H=$SCREEN_H
AREA=(0 0 "$SCREEN_W" "$SCREEN_H")

case $mode in
plain)
    start_game
    xs_focus
    check_fitted "at start"
    play
    ;;
panel)
    export HOME=$XS_DIR/home XDG_CONFIG_HOME=$XS_DIR/config
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    openbox --sm-disable </dev/null >"$XS_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    for ((i = 0; i < 100; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    # Its process id is PANEL_PID, stopped with the rest.
    coproc PANEL { exec /usr/bin/python3 "$here/panel.py" 48; }
    read -r -t 10 -u "${PANEL[0]}" _ || fail "the panel did not start"
    for ((i = 0; i < 100; i++)); do
        area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4)
        [[ $area == "0 0 $SCREEN_W $((SCREEN_H - 48))" ]] && break
        sleep 0.05
    done
    [[ $area == "0 0 $SCREEN_W $((SCREEN_H - 48))" ]] || fail "openbox's work area is '$area', not left by the panel"
    read -r -a AREA <<<"$area"
    start_game
    xs_focus
    check_fitted "under openbox beside a panel"
    play
    ;;
second)
    # A laptop's screen and a board beside it.
    set_monitor A 1366x768+0+0 screen
    set_monitor B 1920x1080+1366+0
    wait_monitors "A 1366x768+0+0 B 1920x1080+1366+0 "
    AREA=(0 0 1366 768) AREA_SCREEN_W=1366 AREA_SCREEN_H=768
    start_game
    check_fitted "on the first monitor"
    xdotool windowmove "$XS_WID" 1500 100
    AREA=(1366 0 1920 1080) AREA_SCREEN_W=1920 AREA_SCREEN_H=1080
    check_fitted "moved to the second monitor"
    xs_focus
    xs_key_plain F11
    FULL=1
    check_fitted "F11 on the second monitor"
    play
    xs_key_plain F11
    FULL=0
    check_fitted "F11 again"
    ;;
turn)
    set_monitor M 1920x1080+0+0 screen
    wait_monitors "M 1920x1080+0+0 "
    AREA=(0 0 1920 1080) AREA_SCREEN_W=1920 AREA_SCREEN_H=1080 FULL=1
    start_game --fullscreen
    xs_focus
    check_fitted "full screen"
    play_level 1
    # A monitor turned: RandR on Xvfb can only remove it and make it again, on its side.
    turn_to() {
        local width=$1 height=$2
        xrandr --delmonitor M
        set_monitor M "${width}x$height+0+0" screen
        wait_monitors "M ${width}x$height+0+0 "
        AREA=(0 0 "$width" "$height") AREA_SCREEN_W=$width AREA_SCREEN_H=$height
        check_fitted "$3"
        play_level 1
    }
    turn_to 1080 1920 "turned to portrait"
    turn_to 1920 1080 "turned back"
    ;;
esac

xs_no_line 0.3 || fail "the game wrote more than the play accounts for"
xs_quit "$name"
echo "e2e screens $name passed"
