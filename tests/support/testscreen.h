// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Called by a QtTest program before it makes its application object: the offscreen platform with
// the 3840 x 2160 screen that ctest gives the program, so that a run by hand sees the same screen.
// A platform that QT_QPA_PLATFORM already names (ctest's, or a case's own screen) is kept.
void useTestScreen();
