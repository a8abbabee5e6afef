# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the real-window tests and the screenshot script: a private X server, the game
# running on it with its standard output readable line by line, input, and screen sampling.
# Everything started here is stopped by PID when the sourcing script exits.

# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

XS_DIR=
XS_XVFB_PID=
XS_GAME_PID=
XS_OUT=
XS_WID=

xs_fail() {
    echo "FAIL: $*" >&2
    if [[ -n $XS_DIR && -s $XS_DIR/game.err ]]; then
        echo "--- game's standard error (last lines):" >&2
        tail -n 20 "$XS_DIR/game.err" >&2
    fi
    exit 1
}
# A script's own failure, unless it says more.
fail() { xs_fail "$*"; }

xs_cleanup() {
    # Stopping the processes must not change the script's own exit status.
    local status=$?
    stop_pids "$XS_GAME_PID" "$XS_XVFB_PID"
    XS_GAME_PID='' XS_XVFB_PID=''
    [[ -z $XS_DIR ]] || rm -rf "$XS_DIR"
    XS_DIR=
    return "$status"
}

# Starts an X server of its own (24-bit, WIDTHxHEIGHT) and points DISPLAY at it.
xs_start_xvfb() {
    local size=${1:-800x600}
    command -v Xvfb >/dev/null || xs_fail "Xvfb is not installed (scripts/install-deps.sh test)"
    XS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tivelo-x.XXXXXX")
    trap xs_cleanup EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR=$XS_DIR/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY

    # The server picks a free display number itself and writes it to the pipe once it accepts clients.
    mkfifo "$XS_DIR/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp \
        3>"$XS_DIR/displayfd" </dev/null >"$XS_DIR/xvfb.log" 2>&1 &
    XS_XVFB_PID=$!
    local number=
    IFS= read -r -t 10 number <"$XS_DIR/displayfd"
    [[ $number =~ ^[0-9]+$ ]] || xs_fail "Xvfb reported no display: $(tail -n 5 "$XS_DIR/xvfb.log")"
    export DISPLAY=:$number
}

# Starts the game, with any further arguments as its options, on the X server and waits for its
# window; XS_WID is the window's id.
xs_start_game() {
    local binary=$1
    shift
    [[ -x $binary ]] || xs_fail "no game binary at '$binary'"
    mkfifo "$XS_DIR/game.out"
    QT_QPA_PLATFORM=xcb "$binary" "$@" </dev/null >"$XS_DIR/game.out" 2>"$XS_DIR/game.err" &
    XS_GAME_PID=$!
    exec {XS_OUT}<"$XS_DIR/game.out"
    xs_wait_window
}

# The two lines of every start: level 1's range and the first tile's size.
xs_expect_start() {
    xs_expect_line "(1, 9)"
    xs_expect_line "(100, 30)"
}

# Closes the game with Ctrl+Q and checks that it ends within 5 s with status 0; the optional
# argument says which run failed.
xs_quit() {
    local what=${1:+$1: } i status=0
    xdotool key ctrl+q
    for ((i = 0; i < 100; i++)); do
        kill -0 "$XS_GAME_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$XS_GAME_PID" 2>/dev/null && xs_fail "${what}Ctrl+Q did not close the game within 5 s"
    wait "$XS_GAME_PID" || status=$?
    XS_GAME_PID=
    ((status == 0)) || xs_fail "${what}the game exited with status $status after Ctrl+Q"
}

# Polls for the visible window, 50 ms apart, for at most 10 s.
xs_wait_window() {
    local i
    for ((i = 0; i < 200; i++)); do
        # Finding nothing is a failure to xdotool, and only means "not yet" here.
        XS_WID=$(xdotool search --onlyvisible --name '^Tivelo$' 2>/dev/null | head -n 1 || true)
        [[ -n $XS_WID ]] && return 0
        kill -0 "$XS_GAME_PID" 2>/dev/null || xs_fail "the game exited before showing its window"
        sleep 0.05
    done
    xs_fail "no visible window named 'Tivelo' within 10 s"
}

# The code of the key whose first level is KEYSYM, from the server's keymap. xdotool, given
# a key's name, holds the modifiers of the first map entry that leads to the key's level, and
# xkb-data 2.48 (Debian testing) gives the first level of the function keys' type entries for
# Alt and for Control: `xdotool key F11` there sends Alt+F11. Given the code, it sends the key bare.
xs_keycode() {
    local code
    code=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | awk -v sym="$1" '
        /^xkb_keycodes/ { section = "codes" }
        /^xkb_symbols/ { section = "symbols" }
        section == "codes" && match($0, /<[^>]+> *= *[0-9]+;/) {
            split(substr($0, RSTART, RLENGTH), part, /[<>= ;]+/)
            code[part[2]] = part[3]
        }
        section == "symbols" && match($0, /key +<[^>]+>/) {
            key = substr($0, RSTART, RLENGTH)
            sub(/^key +</, "", key)
            sub(/>$/, "", key)
            first = 1
        }
        section == "symbols" && first && match($0, /[{=] *\[ *[^ ,\]]+/) {
            first = 0
            level1 = substr($0, RSTART, RLENGTH)
            sub(/^[{=] *\[ */, "", level1)
            # Read to the end: an early exit would leave xkbcomp writing into a closed pipe.
            if (level1 == sym && key in code && found == "") found = code[key]
        }
        END { print found }')
    [[ $code =~ ^[0-9]+$ ]] || xs_fail "no key gives $1 in the keymap of $DISPLAY"
    echo "$code"
}

# Presses and releases the key that gives KEYSYM with no modifier held; with SECONDS, holds it
# down that long.
xs_key_plain() {
    local code
    code=$(xs_keycode "$1")
    if [[ -n ${2:-} ]]; then
        xdotool keydown "$code" sleep "$2" keyup "$code"
    else
        xdotool key "$code"
    fi
}

# Gives the window the keyboard; with no window manager nobody else does.
xs_focus() {
    timeout 5 xdotool windowfocus --sync "$XS_WID" || xs_fail "could not focus window $XS_WID"
}

# Reads the game's next output line into the named variable, waiting at most TIMEOUT seconds;
# WHY, if given, tells what a missing line means.
# shellcheck disable=SC2034 # xs_line_ names the caller's variable
xs_read_line() {
    local -n xs_line_=$1
    local timeout=${2:-5} why=${3:-} status=0
    IFS= read -r -t "$timeout" -u "$XS_OUT" xs_line_ || status=$?
    if ((status > 128)); then
        xs_fail "no output line from the game within ${timeout} s${why:+: $why}"
    elif ((status != 0)); then
        xs_fail "the game's output ended (the game has exited)"
    fi
}

xs_expect_line() {
    local expected=$1 line
    xs_read_line line "${2:-5}"
    [[ $line == "$expected" ]] || xs_fail "expected output line '$expected', got '$line'"
}

# True when the game writes nothing more within TIMEOUT seconds.
xs_no_line() {
    local line
    if IFS= read -r -t "${1:-0.3}" -u "$XS_OUT" line; then
        echo "unexpected output line '$line'" >&2
        return 1
    fi
    return 0
}

# A wrong answer, "x" typed and sent with Return, and its lines; XS_RESULT is the result the
# game expected. Its echo proves that the entry had the keyboard and held nothing else.
XS_RESULT=
xs_answer_wrong() {
    xdotool type -- x
    xdotool key Return
    xs_read_line XS_RESULT 5 "no answer judged after 'x' and Return; did the entry have the keyboard?"
    [[ $XS_RESULT =~ ^-?[0-9]+$ ]] || xs_fail "expected a result line, got '$XS_RESULT'"
    xs_expect_line x
    xs_expect_line "$BAD_LINE"
}

# The right answer to the equation of the last wrong one, sent with Return, and its lines at a
# level whose every draw writes RANGE (level 1 or 2).
xs_answer_right() {
    xdotool type -- "$XS_RESULT"
    xdotool key Return
    xs_expect_line "$XS_RESULT"
    xs_expect_line "$XS_RESULT"
    xs_expect_line "$1"
    xs_expect_line "$1"
}

xs_screenshot() {
    /usr/bin/import -window "${2:-root}" "$1" || xs_fail "could not take a screenshot"
}

# Waits, for at most 5 s, until the window manager of process PID (openbox) has taken the screen.
xs_wait_wm() {
    local pid=$1 i
    for ((i = 0; i < 100; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$pid" 2>/dev/null || xs_fail "openbox exited at start"
        sleep 0.05
    done
    xs_fail "openbox did not take the screen within 5 s"
}

# The level whose tile shows its star badge (STAR, from the scene's file), 0 when none or several;
# in the window WID's own coordinates where one is given, else the screen's.
xs_marked_level() {
    local shot=$XS_DIR/marked.png counts n marked=0
    xs_screenshot "$shot" "${1:-root}"
    mapfile -t counts < <(xs_count_colors "$shot" 12% "$(xs_region "${STAR[1]}"):white" \
        "$(xs_region "${STAR[2]}"):white" "$(xs_region "${STAR[3]}"):white")
    for n in 0 1 2; do
        if ((counts[n] >= 200)); then
            ((marked == 0)) || { echo 0; return; }
            marked=$((n + 1))
        elif ((counts[n] >= 20)); then
            echo 0
            return
        fi
    done
    echo "$marked"
}

# A rectangle "X Y WIDTH HEIGHT" (the scene's geometry, tests/support/sceneshell.cpp) as
# ImageMagick's WxH+X+Y.
xs_region() {
    local x y w h
    read -r x y w h <<<"$1"
    echo "${w}x$h+$x+$y"
}

# How many pixels differ between two pictures (PICTURE[WxH+X+Y] for a part of one), counted from
# their difference: ImageMagick 7.1.2's AE metric is no longer a count of pixels. With FUZZ (a
# share of the range, "5%"), a pixel whose channels all lie within it of the other's is the same.
xs_differing_pixels() {
    local report
    report=$(/usr/bin/convert "$1" +repage "$2" +repage -compose difference -composite -separate \
        -evaluate-sequence max -threshold "${3:-0}" -precision 16 -format '%[fx:round(mean * w * h)]' info: 2>&1 || true)
    [[ $report =~ ^[0-9]+$ ]] || xs_fail "could not compare the screenshots: $report"
    echo "$report"
}

# Prints, one per line, how many pixels of each REGION of IMAGE are within FUZZ of a colour.
# A region is "WxH+X+Y:COLOR".
xs_count_colors() {
    local image=$1 fuzz=$2 region
    shift 2
    local args=()
    for region in "$@"; do
        args+=('(' -clone 0 -crop "${region%%:*}" +repage
               -fuzz "$fuzz" -fill magenta -opaque "${region#*:}" -fuzz 0 -fill black +opaque magenta ')')
    done
    /usr/bin/convert "$image" "${args[@]}" -delete 0 -format '%[fx:round(mean.r*w*h)]\n' info:
}

# Waits, for at most 3 s, until the screen has at least MIN pixels near COLOR in REGION.
xs_wait_for_pixels() {
    local region=$1 color=$2 min=$3 deadline=$((SECONDS + 3)) count
    while :; do
        xs_screenshot "$XS_DIR/shot.miff"
        count=$(xs_count_colors "$XS_DIR/shot.miff" 12% "$region:$color")
        ((count >= min)) && return 0
        ((SECONDS < deadline)) || xs_fail "the screen did not show $color in $region within 3 s"
        sleep 0.05
    done
}
