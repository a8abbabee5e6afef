#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a make target of the current commit in a pristine root of another Debian release.
# Usage: test-release.sh RELEASE [TARGET]        (RELEASE: bookworm, trixie or forky; TARGET: test)
#        test-release.sh RELEASE -- COMMAND...   runs COMMAND in the clone instead of make
#
# The root is made once with debootstrap, holding only what a new user starts from (a compiler,
# CMake, git, make and sudo), and cached in $TIVELO_ROOTS. Each run sees it through a fresh
# overlay, so whatever the target installs is gone afterwards. The run has mount and PID
# namespaces of its own and a clean environment: no display, D-Bus or runtime folder of the
# host reaches it, and when it ends, or is interrupted, its mounts and processes end with it.
# TIVELO_OVERLAY=DIR keeps the overlay in DIR from one run to the next, for trying things out
# in a root that is then no longer pristine.
set -euo pipefail

# Inside the new namespaces: an overlay over the cached root, the kernel's file systems, private
# /dev, /tmp, /run and /dev/shm, the project and its repository read-only, and the downloaded
# packages kept between runs. Then the clone, and the target or command, in a clean environment.
if [[ ${1:-} == --inside ]]; then
    shift
    m=$RUN/merged
    mount -t overlay overlay -o "lowerdir=$ROOT,upperdir=$RUN/upper,workdir=$RUN/work" "$m"
    mount -t proc proc "$m/proc"
    mount -t sysfs sysfs "$m/sys"
    mount -t tmpfs -o mode=755 dev "$m/dev"
    for node in null zero full random urandom tty; do
        touch "$m/dev/$node"
        mount --bind "/dev/$node" "$m/dev/$node"
    done
    mkdir -p "$m/dev/pts" "$m/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$m/dev/pts"
    ln -s pts/ptmx "$m/dev/ptmx"
    ln -s /proc/self/fd "$m/dev/fd"
    mount -t tmpfs -o mode=1777 shm "$m/dev/shm"
    mount -t tmpfs -o mode=1777 tmp "$m/tmp"
    mount -t tmpfs -o mode=755 run "$m/run"
    mkdir -p "$m/run/lock" "$m/src" "$m/src.git"
    mount --bind -o ro "$SRC" "$m/src"
    mount --bind -o ro "$GIT" "$m/src.git"
    mount --bind "$ARCHIVES" "$m/var/cache/apt/archives"
    cp /etc/resolv.conf "$m/etc/resolv.conf"
    # shellcheck disable=SC2016 # expanded inside the root
    exec chroot "$m" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb ${JOBS:+JOBS=$JOBS} bash -c '
            set -e
            git config --global --add safe.directory "*"
            rm -rf /root/tivelo
            git clone -q /src.git /root/tivelo
            cd /root/tivelo
            git checkout -q "$0"
            about="$(. /etc/os-release && echo "$PRETTY_NAME"), commit $(git rev-parse --short HEAD)"
            if [[ $1 == -- ]]; then
                shift
                echo "== $about: $*"
                exec bash -c "$*"
            fi
            echo "== $about: make $1"
            exec make "$1" ${JOBS:+JOBS=$JOBS}' "$COMMIT" "$@"
fi

release=${1:?usage: test-release.sh RELEASE [TARGET | -- COMMAND...]}
shift
[[ ${1:-} == -- ]] || set -- "${1:-test}"
here=$(cd "$(dirname "$0")/.." && pwd)
roots=${TIVELO_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/tivelo/roots}

case $release in
bookworm | trixie | forky) ;;
*) echo "test-release.sh: unknown release '$release' (bookworm, trixie or forky)" >&2; exit 1 ;;
esac
[[ $(id -u) -eq 0 ]] || exec sudo --preserve-env=TIVELO_ROOTS,TIVELO_OVERLAY,JOBS "$0" "$release" "$@"

commit=$(git -C "$here" rev-parse HEAD)
[[ -z $(git -C "$here" status --porcelain --untracked-files=no) ]] ||
    echo "test-release.sh: testing $commit; changes not committed are left out" >&2

# The archive this machine itself installs from.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
[[ -n $mirror ]] || { echo "test-release.sh: no Debian archive found in the apt sources" >&2; exit 1; }

command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

root=$roots/$release
if [[ ! -e $root/.tivelo-root ]]; then
    echo "Making a pristine $release root in $root"
    rm -rf "$root.new"
    mkdir -p "$roots"
    script=()
    # Older debootstraps have no script for testing; it is made as sid is.
    [[ -e /usr/share/debootstrap/scripts/$release ]] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase --include=g++,cmake,git,make,sudo,ca-certificates \
        "$release" "$root.new" "$mirror" "${script[@]}"
    echo "deb $mirror $release main" >"$root.new/etc/apt/sources.list"
    # Testing, as the archive here serves it, is a snapshot whose Release file has expired.
    [[ $release != forky ]] || echo 'Acquire::Check-Valid-Until "false";' >"$root.new/etc/apt/apt.conf.d/90snapshot"
    touch "$root.new/.tivelo-root"
    mv "$root.new" "$root"
fi

if [[ -n ${TIVELO_OVERLAY:-} ]]; then
    run=$TIVELO_OVERLAY
    cleanup() { :; }
else
    run=$(mktemp -d "$roots/run.XXXXXX")
    cleanup() { rm -rf "$run"; }
fi
archives=$roots/$release.archives
mkdir -p "$archives" "$run/upper" "$run/work" "$run/merged"
trap cleanup EXIT

# The repository itself, which a worktree's .git only points to.
git=$(git -C "$here" rev-parse --path-format=absolute --git-common-dir)
RUN=$run ROOT=$root SRC=$here GIT=$git ARCHIVES=$archives COMMIT=$commit JOBS=${JOBS:-} \
    unshare --mount --pid --fork --kill-child --propagation private "$0" --inside "$@" <&0 &
namespaces=$!
# unshare ignores SIGINT and SIGTERM while it waits, and the first process of a PID namespace
# ignores every signal it has no handler for. Killed, unshare has its child killed in turn
# (--kill-child), and with the namespace's first process goes every process in it, and then
# its mounts.
stop() {
    kill -KILL "$namespaces" 2>/dev/null || true
    wait "$namespaces" 2>/dev/null || true
    echo "== $release: interrupted" >&2
    exit "$1"
}
trap 'stop 130' INT
trap 'stop 143' TERM
trap 'stop 129' HUP
status=0
wait "$namespaces" || status=$?
echo "== $release: ${*#--} exited with status $status"
exit "$status"
