#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop panel in its simplest form: a dock window along the bottom of the X screen that
# reserves its height with _NET_WM_STRUT_PARTIAL, so that the window manager makes the work
# area smaller by it. It stays until killed; it writes "ready" once the strut is set.
# Usage: panel.py HEIGHT
import sys

from Xlib import X, Xutil, display

height = int(sys.argv[1])
d = display.Display()
screen = d.screen()
width, total = screen.width_in_pixels, screen.height_in_pixels
panel = screen.root.create_window(0, total - height, width, height, 0, screen.root_depth, X.InputOutput,
                                  X.CopyFromParent, background_pixel=screen.black_pixel)
atom = d.intern_atom
panel.change_property(atom('_NET_WM_WINDOW_TYPE'), atom('ATOM'), 32, [atom('_NET_WM_WINDOW_TYPE_DOCK')])
# left, right, top, bottom, then the start and end of each along its edge
panel.change_property(atom('_NET_WM_STRUT_PARTIAL'), atom('CARDINAL'), 32,
                      [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
panel.change_property(atom('_NET_WM_STRUT'), atom('CARDINAL'), 32, [0, 0, 0, height])
panel.set_wm_name('panel')
# Where it is asked to be, not where the window manager would place a new window.
panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=total - height, width=width, height=height)
panel.map()
d.sync()
print('ready', flush=True)
while True:
    d.next_event()
