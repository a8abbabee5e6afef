// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"

#include <string>
#include <vector>

// The game's sink in the tests: it keeps the lines the game hands it, each as a reader of
// standard output would see it (a line break inside one would split it there), and only the
// lines not yet taken, so a long session runs in flat memory.
class LineCapture
{
public:
    LineCapture() = default;
    LineCapture(const LineCapture &) = delete;
    LineCapture &operator=(const LineCapture &) = delete;

    // To give the game; it must not outlive the capture.
    tivelo::Gra::Ujscie sink();

    // The lines handed on since the last call; valid until the next call.
    const std::vector<std::string> &take();

private:
    std::vector<std::string> lines;
    std::vector<std::string> taken;
};
