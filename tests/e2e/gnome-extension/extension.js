// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME Shell answers Eval and Screenshot only to its own callers unless in unsafe mode, which
// GNOME 48 does not take as an option. Only the test's private session loads this.
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export default class TiveloTest extends Extension {
    enable() {
        global.context.unsafe_mode = true;
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}
