#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A class on one server: COPIES copies of the game in their windows on one private X server, and
# as many bare Qt windows (bench/baseline) on the same server, one set at a time, in turns, ROUNDS
# times each. Each set is measured once every window has shown and no process has used the CPU
# for half a second: the sum of the copies' proportional set sizes (PSS, /proc/PID/smaps_rollup),
# in which each page shared by n processes counts 1/n, so that the sum is what the set holds.
# Then, for the last round, what one copy's memory is made of (bench/memory_parts.py).
# No settings file of the user's or the machine's is read.
# Usage: classroom.sh TIVELO BASELINE [COPIES [ROUNDS]]
set -euo pipefail

tivelo=${1:?usage: classroom.sh TIVELO BASELINE [COPIES [ROUNDS]]}
baseline=${2:?usage: classroom.sh TIVELO BASELINE [COPIES [ROUNDS]]}
copies=${3:-30}
rounds=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d)
xvfb=
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [[ -z $xvfb ]] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$tmp"
}
trap cleanup EXIT

mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$tmp/displayfd" </dev/null >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 number <"$tmp/displayfd" || { echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/runtime HOME=$tmp/home
export XDG_CONFIG_HOME=$tmp/config XDG_CONFIG_DIRS=$tmp/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"

cpu_ticks() {
    local pid total=0 stat
    for pid in "${pids[@]}"; do
        read -r -a stat <"/proc/$pid/stat"
        # utime and stime, after the command's name (which has no space here).
        total=$((total + stat[13] + stat[14]))
    done
    echo "$total"
}

# Starts the copies of PROGRAM, waits until each shows a window and all are idle.
start_set() {
    local program=$1 i pid before after quiet=0
    pids=()
    for ((i = 0; i < copies; i++)); do
        "$program" </dev/null >/dev/null 2>"$tmp/err.$i" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null ||
            { echo "no window of $program (pid $pid) within 60 s: $(cat "$tmp"/err.*)" >&2; exit 1; }
    done
    before=$(cpu_ticks)
    for ((i = 0; i < 600 && quiet < 5; i++)); do
        sleep 0.1
        after=$(cpu_ticks)
        if ((after == before)); then quiet=$((quiet + 1)); else quiet=0; fi
        before=$after
    done
}

total_pss() {
    local pid sum=0 kib
    for pid in "${pids[@]}"; do
        kib=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
        sum=$((sum + kib))
    done
    echo "$sum"
}

stop_set() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid"
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "| round | $copies bare Qt windows, PSS | $copies games, PSS | per window: bare / game | ratio |"
echo "|---|---|---|---|---|"
for ((round = 1; round <= rounds; round++)); do
    start_set "$baseline"
    bare=$(total_pss)
    ((round < rounds)) || bare_pids=$(IFS=,; echo "${pids[*]}")
    ((round < rounds)) || python3 "$here/memory_parts.py" "bare=$bare_pids" >"$tmp/bare.parts"
    stop_set
    start_set "$tivelo"
    game=$(total_pss)
    ((round < rounds)) || game_pids=$(IFS=,; echo "${pids[*]}")
    ((round < rounds)) || python3 "$here/memory_parts.py" "game=$game_pids" >"$tmp/game.parts"
    stop_set
    printf '| %d | %s MiB | %s MiB | %s / %s MiB | **%s** |\n' "$round" "$(mib "$bare")" "$(mib "$game")" \
        "$(mib $((bare / copies)))" "$(mib $((game / copies)))" "$(awk -v a="$game" -v b="$bare" 'BEGIN { printf "%.3f", a / b }')"
done
echo
echo "What one copy holds, in the last round, in KiB of PSS each (the mean over the $copies):"
echo
paste -d'|' <(cut -d'|' -f1-3 "$tmp/bare.parts") <(cut -d'|' -f3- "$tmp/game.parts")
