#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A player's hand on the switches, for switches.sh: follows switch scanning's highlight as an
assistive program does, through the AT-SPI state "selected" of the game's groups, keys and
tiles, and presses keys through XTest the moment the highlight is where it should be. Commands
come one a line on standard input; each is answered with one line, "ok ..." or "fail ...".

  start                     once the game is on the accessibility bus: what is highlighted
  wait NAME [SECONDS]       until NAME is highlighted ("-": nothing is)
  choose NAME KEY [FRESH]   once NAME is highlighted, KEY at once, and then until the highlight moves;
                            with FRESH (ms), only on a highlight that came at most that long ago
  walk NAME STEP            STEP, each once the highlight has moved, until NAME is highlighted
  press KEY...              the keys (X keysym names), each pressed and released
  tap KEY PERIOD COUNT      KEY twice at once, then once every PERIOD ms, COUNT times; answers
                            with when the highlight moved, in ms from the first press, and where to
  seen                      the names highlighted since the last "seen", "|" between
  state                     the entry's text, whether it has the focus, the equation shown
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import X, XK, display
from Xlib.ext import xtest

WAIT = 20.0
EQUATION = re.compile(r"^-?\d+[-+x:]\d+=$")


class Hand:
    def __init__(self):
        self.x = display.Display()
        self.selected = []  # highlighted now, the most recent last
        self.seen = []
        self.moves = []  # when the highlight moved, and where to
        self.app = None
        pyatspi.Registry.registerEventListener(self.on_selected, "object:state-changed:selected")

    def find_app(self):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "tivelo":
                    self.app = app
                    # What was highlighted before this listened, where nothing since has told.
                    self.pump(0)
                    if not self.selected:
                        for obj in self.descendants():
                            state = obj.getState()
                            if state.contains(pyatspi.STATE_SELECTABLE) and state.contains(pyatspi.STATE_SELECTED):
                                self.selected.append(obj)
                    return True
            self.pump(0.05)
        return False

    def descendants(self, root=None):
        pending = [root or self.app]
        while pending:
            obj = pending.pop()
            yield obj
            pending.extend(child for child in obj if child is not None)

    def on_selected(self, event):
        obj = event.source
        if event.detail1:
            if obj not in self.selected:
                self.selected.append(obj)
                self.seen.append(obj.name)
                self.moves.append((time.monotonic(), obj.name))
        elif obj in self.selected:
            self.selected.remove(obj)
        if not self.selected:
            self.seen.append("-")

    # Whether the highlight came where it is within the last SECONDS, as far as the events tell.
    def since(self, seconds):
        if not self.moves or not self.selected or self.moves[-1][1] != self.selected[-1].name:
            return False
        return time.monotonic() - self.moves[-1][0] < seconds

    def highlighted(self):
        return self.selected[-1].name if self.selected else "-"

    # Delivers the events that have come, and waits up to SECONDS for more.
    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.002)

    def wait(self, name, seconds=WAIT):
        deadline = time.monotonic() + seconds
        self.pump(0)
        while self.highlighted() != name:
            if time.monotonic() >= deadline:
                return False
            self.pump(0.005)
        return True

    def press(self, keysym):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(keysym))
        if not code:
            raise SystemExit("fail: no key for " + keysym)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    # KEY, and then until the highlight has moved.
    def step(self, key):
        before = len(self.moves)
        self.press(key)
        deadline = time.monotonic() + WAIT
        while len(self.moves) == before:
            if time.monotonic() >= deadline:
                return "fail the highlight did not move from %s after %s" % (self.highlighted(), key)
            self.pump(0.005)
        return None

    def find(self, test):
        return next((obj for obj in self.descendants() if test(obj)), None)

    def state(self):
        entry = self.find(lambda obj: obj.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                          and obj.getState().contains(pyatspi.STATE_EDITABLE))
        shown = self.find(lambda obj: obj.getRole() == pyatspi.ROLE_LABEL and EQUATION.match(obj.name or ""))
        text = entry.queryText().getText(0, -1) if entry else "?"
        focused = entry is not None and entry.getState().contains(pyatspi.STATE_FOCUSED)
        return "text=%s focused=%s equation=%s" % (text, "yes" if focused else "no", shown.name if shown else "?")

    def run(self, words):
        command, arguments = words[0], words[1:]
        if command == "start":
            if not self.find_app():
                return "fail no application 'tivelo' on the accessibility bus"
            return "ok " + self.highlighted()
        if command == "wait":
            seconds = float(arguments[1]) if len(arguments) > 1 else WAIT
            if not self.wait(arguments[0], seconds):
                return "fail %s is not highlighted but %s" % (arguments[0], self.highlighted())
            return "ok"
        if command == "choose":
            name, key = arguments[0], arguments[1]
            if len(arguments) > 2:
                # Only on a highlight that has just come: an older one may move on before the
                # key arrives. Otherwise on its next coming, round again.
                fresh = float(arguments[2]) / 1000
                self.pump(0)
                if self.highlighted() == name and not self.since(fresh):
                    before = len(self.moves)
                    deadline = time.monotonic() + WAIT
                    while len(self.moves) == before or self.highlighted() != name:
                        if time.monotonic() >= deadline:
                            return "fail %s never highlighted again; %s is" % (name, self.highlighted())
                        self.pump(0.002)
            if not self.wait(name):
                return "fail %s never highlighted; %s is" % (name, self.highlighted())
            return self.step(key) or "ok"
        if command == "walk":
            name, key = arguments
            for steps in range(40):
                self.pump(0)
                if self.highlighted() == name:
                    return "ok %d" % steps
                failed = self.step(key)
                if failed:
                    return failed
            return "fail %s never highlighted" % name
        if command == "tap":
            key, period, count = arguments[0], float(arguments[1]) / 1000, int(arguments[2])
            self.pump(0)
            first = len(self.moves)
            start = time.monotonic()
            self.press(key)
            for i in range(count + 1):
                self.press(key)
                self.pump(start + (i + 1) * period - time.monotonic())
            self.pump(0.5)
            return "ok " + "|".join("%d:%s" % ((when - start) * 1000, name) for when, name in self.moves[first:])
        if command == "press":
            for keysym in arguments:
                self.press(keysym)
            return "ok"
        if command == "seen":
            self.pump(0)
            seen, self.seen = self.seen, []
            return "ok " + "|".join(seen)
        if command == "state":
            self.pump(0)
            return "ok " + self.state()
        return "fail unknown command " + command


def main():
    hand = Hand()
    # Listening from now on: the game can start.
    print("ok listening", flush=True)
    for line in sys.stdin:
        words = line.split("\t") if "\t" in line else line.split()
        words = [word.strip("\n") for word in words]
        if not words:
            continue
        try:
            print(hand.run(words), flush=True)
        except Exception as error:  # an object gone from the bus, a broken connection
            print("fail %s: %s" % (type(error).__name__, error), flush=True)


if __name__ == "__main__":
    main()
