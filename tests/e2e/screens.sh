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
    [800x480]="800x480 1 nopad plain"
    [800x480_pad]="800x480 1 pad plain"
    [1024x600]="1024x600 1 nopad plain"
    [1024x600_pad]="1024x600 1 pad plain"
    [1366x768_125]="1366x768 1.25 nopad plain"
    [1366x768_125_pad]="1366x768 1.25 pad plain"
    [1920x1080_200]="1920x1080 2 nopad plain"
    [1920x1080_200_pad]="1920x1080 2 pad plain"
    [800x1280]="800x1280 1 nopad plain"
    [800x1280_pad]="800x1280 1 pad plain"
    [1080x1920]="1080x1920 1 nopad plain"
    [1080x1920_pad]="1080x1920 1 pad plain"
    [panel]="1024x600 1 pad panel"
    [second]="3286x1080 1 pad second"
    [turn]="1920x1920 1 pad turn"
)
[[ -n ${CASES[$name]+x} ]] || { echo "screens.sh: no case '$name'" >&2; exit 2; }
read -r size scale pad mode <<<"${CASES[$name]}"
fail() { xs_fail "[$name] $*"; }

WM_PID='' PANEL_PID=''
screens_cleanup() {
    local status=$? pid
    for pid in "$PANEL_PID" "$WM_PID"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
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
# The scene laid out at scale 1: 800x600, the pad beside (224 px) or, on a portrait monitor, below.
laid_out() {
    if [[ $pad == nopad ]]; then
        echo "800 600"
    elif ((AREA_SCREEN_H > AREA_SCREEN_W)); then
        echo "800 1200"
    else
        echo "1024 600"
    fi
}
# FACTOR (the scene's, in the game's pixels), SCALE (in the server's), the scene's origin
# OX OY on the screen and the window's expected size, from the free area and the frame.
expect() {
    local lw lh
    read -r lw lh < <(laid_out)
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

# A point of the scene at scale 1 (from its top-left), on the screen.
shown() {
    awk -v f="$SCALE" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
# A region WxH+X+Y of the scene at scale 1, on the screen, for xs_count_colors.
region() {
    awk -v f="$SCALE" -v ox="$OX" -v oy="$OY" -v w="$1" -v h="$2" -v x="$3" -v y="$4" \
        'BEGIN { printf "%dx%d+%d+%d\n", int(w * f), int(h * f), ox + int(x * f + 0.5), oy + int(y * f + 0.5) }'
}
click_at() {
    local x y
    read -r x y < <(shown "$1" "$2")
    xdotool mousemove "$x" "$y" click 1
}

# The pad's keys at scale 1 (NumberPad's table): beside the scene 64x80 keys 8 px apart, rows
# 14 apart, from 800,72; below it a quarter larger, 10 and 18 apart, from 270,614.
declare -A KEY_COL=([7]=0 [8]=1 [9]=2 [4]=0 [5]=1 [6]=2 [1]=0 [2]=1 [3]=2 [minus]=0 [0]=1 [erase]=2 [check]=1)
declare -A KEY_ROW=([7]=0 [8]=0 [9]=0 [4]=1 [5]=1 [6]=1 [1]=2 [2]=2 [3]=2 [minus]=3 [0]=3 [erase]=3 [check]=4)
below() { [[ $pad == pad ]] && ((AREA_SCREEN_H > AREA_SCREEN_W)); }
press() {
    if below; then
        click_at $((270 + KEY_COL[$1] * 90 + 40)) $((614 + KEY_ROW[$1] * 118 + 50))
    else
        click_at $((808 + KEY_COL[$1] * 72 + 32)) $((72 + KEY_ROW[$1] * 94 + 40))
    fi
}

shot_number=0
# Takes a screenshot (kept with TIVELO_E2E_SHOTS) and counts the colours of the regions given.
sample() {
    local shot=$XS_DIR/shot.png
    xs_screenshot "$shot"
    if [[ -n ${TIVELO_E2E_SHOTS:-} ]]; then
        mkdir -p "$TIVELO_E2E_SHOTS"
        cp "$shot" "$TIVELO_E2E_SHOTS/screens-$name-$((shot_number++)).png"
    fi
    mapfile -t COUNTS < <(xs_count_colors "$shot" 12% "$@")
}

# Each region's share of the colour it must show.
check_regions() {
    local i area
    for ((i = 0; i < ${#REGIONS[@]}; i++)); do
        area=$(awk -v r="${REGIONS[i]%%:*}" 'BEGIN { split(r, a, /[x+]/); print a[1] * a[2] }')
        ((COUNTS[i] * 100 >= area * SHARES[i])) ||
            fail "${NAMES[i]} at ${REGIONS[i]}: ${COUNTS[i]} of $area pixels, under ${SHARES[i]}% (factor $FACTOR)"
    done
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
    NAMES=(ring b4 entry) SHARES=(25 90 95) REGIONS=(
        "$(region 140 14 240 184):white"
        "$(region 20 20 475 440):#72ff72"
        "$(region 100 40 450 260):white"
    )
    if below; then
        NAMES+=(check_key key_7) SHARES+=(90 90) REGIONS+=("$(region 188 8 306 1166):#12b03e" "$(region 12 10 285 624):white")
    elif [[ $pad == pad ]]; then
        NAMES+=(check_key key_7) SHARES+=(90 90) REGIONS+=("$(region 150 6 837 512):#12b03e" "$(region 10 8 820 80):white")
    fi
    # A region off the screen would be cut short and fail; the first frame may take a moment.
    for ((i = 0; i < 30; i++)); do
        sample "${REGIONS[@]}"
        ((COUNTS[1] * 100 >= 90 * $(awk -v r="${REGIONS[1]%%:*}" 'BEGIN { split(r, a, /[x+]/); print a[1] * a[2] }'))) && break
        sleep 0.1
    done
    check_regions
}

answer() {
    if [[ $pad == pad ]]; then
        local text=$1 i c
        for ((i = 0; i < ${#text}; i++)); do
            c=${text:i:1}
            [[ $c == - ]] && c=minus
            press "$c"
        done
        press check
    else
        xdotool type -- "$1"
        click_at 614 497
    fi
}

range=("" "(1, 9)" "(0, 20)")
# A wrong answer, its message shown in red, then the right one, at the level in play. No
# equation has 999 for its result (level 2 has 10x10=100).
play_level() {
    local level=$1 expected
    answer 999
    xs_read_line expected 5 "no answer judged after '999'"
    [[ $expected =~ ^-?[0-9]+$ ]] || fail "expected result '$expected' is not a number"
    xs_expect_line 999
    xs_expect_line "[color=ff3333]Bad :([/color]"
    local message i
    message=$(region 288 126 0 434)
    for ((i = 0; i < 20; i++)); do
        sample "$message:#ff3333"
        ((COUNTS[0] > 0)) && break
        sleep 0.1
    done
    ((COUNTS[0] > 0)) || fail "no red message at $message"
    answer "$expected"
    xs_expect_line "$expected"
    xs_expect_line "$expected"
    xs_expect_line "${range[$level]}"
    xs_expect_line "${range[$level]}"
}
play() {
    play_level 1
    click_at 490 110
    xs_expect_line "(0, 20)"
    play_level 2
    click_at 310 110
    xs_expect_line "(1, 9)"
}

start_game() {
    local options=()
    [[ $pad == pad ]] && options+=(--keypad) || options+=(--no-keypad)
    options+=("$@")
    [[ $scale == 1 ]] || export QT_SCALE_FACTOR=$scale
    xs_start_game "$game" "${options[@]}"
    unset QT_SCALE_FACTOR
    xs_expect_line "(1, 9)"
    xs_expect_line "(100, 30)"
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
