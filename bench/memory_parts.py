# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a process's memory is made of: its proportional set size (PSS) from /proc/PID/smaps,
in parts, and for several processes their mean. A page shared by n processes counts 1/n to each,
so the parts of many copies of a program add up to what they hold together.

Usage: memory_parts.py NAME=PID[,PID...] [NAME=PID[,PID...]]
Prints one column of mean KiB per part for each name, and the total.
"""

import os
import re
import sys

PARTS = [
    ("malloc heap and anonymous memory", lambda path: path in ("", "[heap]")),
    ("the window's picture, shared with the X server (MIT-SHM)",
     lambda path: path.startswith("/SYSV") or path.startswith("/memfd:xorg")),
    ("the program's own file (code, Qt resources)", None),
    ("Qt's libraries", lambda path: "/libQt6" in path),
    ("Qt's plugins", lambda path: "/qt6/plugins/" in path),
    ("font files", lambda path: re.search(r"\.(ttf|otf|ttc|pfb|woff2?)$", path, re.I) is not None),
    ("fontconfig's caches", lambda path: "fontconfig" in path and "cache" in path),
    ("other shared libraries", lambda path: ".so" in os.path.basename(path)),
    ("stack", lambda path: path.startswith("[stack")),
    ("anything else", lambda path: True),
]


def parts(pid):
    program = os.path.realpath(f"/proc/{pid}/exe")
    sums = {name: 0 for name, _ in PARTS}
    path = ""
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                path = " ".join(fields[5:]) if len(fields) > 5 else ""
                path = path.removesuffix(" (deleted)")
            elif fields[0] == "Pss:":
                for name, test in PARTS:
                    if (test is None and path == program) or (test is not None and test(path)):
                        sums[name] += int(fields[1])
                        break
    return sums


def main():
    columns = []
    for argument in sys.argv[1:]:
        name, pids = argument.split("=", 1)
        each = [parts(pid) for pid in pids.split(",")]
        columns.append((name, {part: sum(p[part] for p in each) / len(each) for part, _ in PARTS}, len(each)))
    header = "| part, KiB each (mean) | " + " | ".join(f"{name} ({n})" for name, _, n in columns) + " |"
    print(header)
    print("|---" * (len(columns) + 1) + "|")
    for part, _ in PARTS:
        print(f"| {part} | " + " | ".join(f"{sums[part]:,.0f}" for _, sums, _ in columns) + " |")
    print("| **total** | " + " | ".join(f"**{sum(sums.values()):,.0f}**" for _, sums, _ in columns) + " |")


if __name__ == "__main__":
    main()
