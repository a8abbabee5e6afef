#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: options_check.sh TIVELO
# With no display at all, --help and --version answer with status 0, and a wrong option or an
# argument is named on standard error with status 1; none of them needs a display, or gives a
# missing one's error and status 2. Qt's own options still reach Qt, with the game's beside them.
set -uo pipefail
tivelo=${1:?usage: options_check.sh TIVELO}
source "$(dirname "$0")/first_line.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
version=$(sed -n 's/^project(tivelo VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# ARGUMENTS... with nothing in the environment but PATH: STATUS, then a pattern that standard
# output must match and one for standard error.
answers() {
    local want=$1 out=$2 err=$3 status
    shift 3
    env -i PATH="$PATH" LANG=C.UTF-8 "$tivelo" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
    [[ $status -eq $want ]] || fail "[$*] exit status $status, not $want; standard error: $(cat "$tmp/err")"
    # shellcheck disable=SC2053
    [[ $(cat "$tmp/out") == $out ]] || fail "[$*] standard output was: $(cat "$tmp/out")"
    # shellcheck disable=SC2053
    [[ $(cat "$tmp/err") == $err ]] || fail "[$*] standard error was: $(cat "$tmp/err")"
}

help="Usage: *"$'\n'"*--keypad*--no-keypad*--fullscreen*"
answers 0 "$help" "" --help
answers 0 "$help" "" -h
answers 0 "$help" "" --keypad --help
answers 0 "tivelo $version" "" --version
answers 0 "tivelo $version" "" -v
answers 1 "" "tivelo: Unknown option 'bogus'." --bogus
answers 1 "" "tivelo: Unknown option 'keypd'." --keypd --fullscreen
answers 1 "" "tivelo: Unexpected argument 'board'." board
# Qt's options are not the game's to refuse, nor to show.
[[ $(env -i PATH="$PATH" "$tivelo" --help) != *platform* ]] || fail "--help lists Qt's own options"

starts() {
    local line
    line=$(first_line env -i PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$tmp/runtime" "$tivelo" "$@")
    [[ $line == "(1, 9)" ]] || fail "[$*] did not start: first line '$line'"
}
starts -platform offscreen
starts --keypad -platform offscreen -reverse -style Fusion --fullscreen
starts -style=Fusion -platform offscreen -stylesheet=/dev/null
# The option goes on to Qt: with a platform that is not there, Qt's own reason.
answers 2 "" "tivelo: cannot open a display: *bogus*" -platform bogus --keypad

exit $((failures > 0))
