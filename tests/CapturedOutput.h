// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Collects what the game writes to standard output while it lives.
class CapturedOutput
{
public:
    CapturedOutput() : previous(std::cout.rdbuf(buffer.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(previous); }
    CapturedOutput(const CapturedOutput &) = delete;
    CapturedOutput &operator=(const CapturedOutput &) = delete;

    // The lines written since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> result;
        std::istringstream in(buffer.str());
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        buffer.str({});
        return result;
    }

private:
    std::ostringstream buffer;
    std::streambuf *previous;
};
