// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineCapture.h"

// Cuts each text the game hands over at its newlines and stores the pieces until take() passes
// them out.
tivelo::Gra::Ujscie LineCapture::sink()
{
    return [this](std::string_view line) {
        std::string::size_type start = 0;
        for (std::string::size_type end; (end = line.find('\n', start)) != std::string_view::npos; start = end + 1)
            lines.emplace_back(line.substr(start, end - start));
        // Runs even with nothing left: "a\n" gives "a" and an empty line.
        lines.emplace_back(line.substr(start));
    };
}

const std::vector<std::string> &LineCapture::take()
{
    taken.swap(lines);
    lines.clear();
    return taken;
}
