# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills the pipe named by the path given through a description of its own, so that the game's
# stays as the shell made it (blocking), and writes the same filler lines to standard output.
import os
import sys

fd = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
line = b"f" * 63 + b"\n"
written = b""
try:
    while True:
        os.write(fd, line)
        written += line
except BlockingIOError:
    pass
sys.stdout.buffer.write(written)
