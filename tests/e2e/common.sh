# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by every script of e2e/, by itself or through xsession.sh: the scene's geometry, the
# line of a wrong answer, and the stopping of the processes a script starts.

# The line a wrong answer writes after the expected result and the typed text.
# shellcheck disable=SC2034 # for the sourcing scripts
BAD_LINE="[color=ff3333]Bad :([/color]"

# The scene's geometry at scale 1 (TILE, CHECK_CENTRE, KEY_CENTRE[beside:7], ...), as the build
# writes it from src/scene/scene.h (tests/support/sceneshell.cpp), in the file that ctest names in
# TIVELO_SCENE: build/tests/scene.sh.
load_scene() {
    if [[ -z ${TIVELO_SCENE:-} || ! -f $TIVELO_SCENE ]]; then
        echo "FAIL: TIVELO_SCENE names no file of the scene's geometry; run by ctest, or set it to build/tests/scene.sh" >&2
        exit 1
    fi
    # shellcheck source=/dev/null
    source "$TIVELO_SCENE"
}

# Asks each process given (empty ones left out) to end, in the order given, and reaps it; one
# still there after 5 s is killed, so that a server that hangs on its way out holds up no run.
stop_pids() {
    local pid i
    for pid in "$@"; do
        [[ -n $pid ]] || continue
        if kill "$pid" 2>/dev/null; then
            for ((i = 0; i < 100; i++)); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.05
            done
            kill -KILL "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    return 0
}
