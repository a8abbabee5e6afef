#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives a headless GNOME Shell for a test, on the session bus it is given.

Touch goes through Mutter's RemoteDesktop API, in a session linked to a ScreenCast session
of the whole monitor (Mutter maps touch to a stream's coordinates); Eval and Screenshot are
GNOME Shell's own, opened by the test's extension. The sessions last as long as this
program's bus connection, so it stays up and reads one command a line on standard input:

    wait                    until GNOME Shell answers Eval, then makes the sessions
    tap X Y                 a finger down and up at screen coordinates
    swipe X1 Y1 X2 Y2       a finger drawn from one point to the other
    eval JS                 GNOME Shell's Eval; prints its result
    shot FILE               a screenshot of the whole screen as PNG

Each command is answered by one line: "ok" and a result, or "error" and the reason.
"""

import sys
import time

from gi.repository import Gio, GLib

RD = "org.gnome.Mutter.RemoteDesktop"
SC = "org.gnome.Mutter.ScreenCast"
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
stream = None
rd_session = None


def call(name, path, interface, method, args=None, reply=None):
    result = bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply) if reply else None,
                           Gio.DBusCallFlags.NONE, 10000, None)
    return result.unpack() if result is not None else ()


def shell_eval(code):
    ok, value = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                     GLib.Variant("(s)", (code,)), "(bs)")
    if not ok:
        raise RuntimeError(value or "Eval refused")
    return value


def wait():
    global stream, rd_session
    deadline = time.monotonic() + 60
    while True:
        try:
            shell_eval("1")
            break
        except Exception as problem:  # the name is not there yet, or unsafe mode is not on yet
            if time.monotonic() > deadline:
                raise RuntimeError("GNOME Shell did not answer Eval within 60 s: %s" % problem)
            time.sleep(0.1)
    (rd_session,) = call(RD, "/org/gnome/Mutter/RemoteDesktop", RD, "CreateSession", None, "(o)")
    session_id = call(RD, rd_session, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", (RD + ".Session", "SessionId")), "(v)")[0]
    options = {"remote-desktop-session-id": GLib.Variant("s", session_id)}
    (sc_session,) = call(SC, "/org/gnome/Mutter/ScreenCast", SC, "CreateSession",
                         GLib.Variant("(a{sv})", (options,)), "(o)")
    (stream,) = call(SC, sc_session, SC + ".Session", "RecordMonitor", GLib.Variant("(sa{sv})", ("", {})), "(o)")
    call(RD, rd_session, RD + ".Session", "Start")
    return stream


def touch(method, *args):
    call(RD, rd_session, RD + ".Session", method, GLib.Variant(*args))


def tap(x, y):
    touch("NotifyTouchDown", "(sudd)", (stream, 0, x, y))
    time.sleep(0.05)
    touch("NotifyTouchUp", "(u)", (0,))
    return ""


def swipe(x1, y1, x2, y2):
    # A finger's pace: GNOME's edge gestures need movement over time, not a jump.
    steps = 20
    touch("NotifyTouchDown", "(sudd)", (stream, 0, x1, y1))
    for i in range(1, steps + 1):
        time.sleep(0.015)
        touch("NotifyTouchMotion", "(sudd)", (stream, 0, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps))
    time.sleep(0.015)
    touch("NotifyTouchUp", "(u)", (0,))
    return ""


def shot(path):
    ok, written = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                       "Screenshot", GLib.Variant("(bbs)", (False, False, path)), "(bs)")
    if not ok:
        raise RuntimeError("no screenshot")
    return written


def run(line):
    command, _, rest = line.partition(" ")
    if command == "wait":
        return wait()
    if command == "tap":
        return tap(*map(float, rest.split()))
    if command == "swipe":
        return swipe(*map(float, rest.split()))
    if command == "eval":
        return shell_eval(rest)
    if command == "shot":
        return shot(rest)
    raise RuntimeError("unknown command %r" % command)


for line in sys.stdin:
    try:
        answer = "ok " + str(run(line.rstrip("\n"))).replace("\n", " ")
    except Exception as problem:
        answer = "error " + str(problem).replace("\n", " ")
    print(answer, flush=True)
