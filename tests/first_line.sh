# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the test scripts.

# Runs a command from / and prints the first line it writes on standard output, as soon as it
# comes (the game flushes every line), then stops the command. Prints nothing if no line comes
# within 20 seconds or the command ends first.
first_line() {
    local out pid line=
    exec {out}< <(cd / && exec "$@" 2>/dev/null)
    pid=$!
    read -r -t 20 line <&"$out" || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exec {out}<&-
    printf '%s\n' "$line"
}
