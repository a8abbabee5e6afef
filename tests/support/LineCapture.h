// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

// Takes over std::cout while it lives and splits what the game writes into lines. A line counts
// once it is ended and flushed, as a reader at the other end of a pipe would see it; it keeps only
// the lines not yet taken, so a long session runs in flat memory.
class LineCapture : public std::streambuf
{
public:
    LineCapture();
    ~LineCapture() override;
    LineCapture(const LineCapture &) = delete;
    LineCapture &operator=(const LineCapture &) = delete;

    // The lines ended and flushed since the last call; valid until the next call.
    const std::vector<std::string> &take();

    // What a reader would still be waiting for: lines ended but not flushed, and text written
    // after the last newline.
    std::string unfinished() const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *s, std::streamsize n) override;
    int sync() override;

private:
    void put(char c);

    std::vector<std::string> flushed;
    std::vector<std::string> ended;
    std::vector<std::string> taken;
    std::string current;
    std::streambuf *previous;
};
