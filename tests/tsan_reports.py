#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Usage: tsan_reports.py SOURCE_DIR REPORT_FILE...

Reads ThreadSanitizer's reports (TSAN_OPTIONS=log_path=...) and fails on any whose accesses come
from the game's own code: where the first frame past the sanitizer's lies under SOURCE_DIR or in
one of the project's programs (inlined templates of the standard library and Qt among it). Qt is not built with ThreadSanitizer, which cannot see its atomics and futex locks:
what Qt's threads hand each other (events, shared strings, freed memory) is reported as raced
from inside Qt. Those are counted by library, not failed on.
"""

import collections
import os
import re
import sys


def first_frames(report):
    """The first frame past the sanitizer's of each stack in the report: (function, module, place)."""
    frames = []
    for stack in re.split(r"\n(?=  \S)", report):
        for match in re.finditer(r"#\d+ (.*?) (\S+) \((\S+?)\+0x", stack):
            function, place, module = match.groups()
            if "libsanitizer" in place or "libtsan" in module:
                continue
            frames.append((function.split("(")[0], module.rsplit("/", 1)[-1], place))
            break
    return frames


def main():
    # An unmatched shell pattern: no process reported anything.
    source, files = sys.argv[1].rstrip("/") + "/", [f for f in sys.argv[2:] if os.path.exists(f)]
    ours, others = [], collections.Counter()
    total = 0
    for name in files:
        with open(name, errors="replace") as f:
            for report in f.read().split("==================\n"):
                if "WARNING: ThreadSanitizer" not in report:
                    continue
                total += 1
                frames = first_frames(report)
                # The project's code is in its programs (its own libraries are static); the
                # system's is in shared libraries.
                if any(place.startswith(source) or not re.search(r"\.so(\.\d+)*$", module) for _, module, place in frames):
                    ours.append((name, report))
                else:
                    others.update({module for _, module, _ in frames} or {"unknown"})
    for name, report in ours:
        print(f"--- {name}\n{report}")
    print(f"ThreadSanitizer: {total} reports in {len(files)} processes; {len(ours)} from the game's code; "
          f"the others from inside: {', '.join(f'{m} {n}' for m, n in others.most_common()) or 'none'}")
    return 1 if ours else 0


if __name__ == "__main__":
    sys.exit(main())
