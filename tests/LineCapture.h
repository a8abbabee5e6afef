// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

// Takes over std::cout while it lives and splits what the game writes into lines. Unlike a
// string stream it keeps only the lines not yet taken, so a long session runs in flat memory.
class LineCapture : public std::streambuf
{
public:
    LineCapture() : previous(std::cout.rdbuf(this)) {}
    ~LineCapture() override { std::cout.rdbuf(previous); }
    LineCapture(const LineCapture &) = delete;
    LineCapture &operator=(const LineCapture &) = delete;

    // The complete lines written since the last call; valid until the next call.
    const std::vector<std::string> &take()
    {
        taken.swap(lines);
        lines.clear();
        return taken;
    }

    // Text written after the last newline: a line the game began but did not end.
    const std::string &unfinished() const { return current; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            put(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        for (std::streamsize i = 0; i < n; ++i)
            put(s[i]);
        return n;
    }

private:
    void put(char c)
    {
        if (c != '\n') {
            current.push_back(c);
            return;
        }
        lines.push_back(current);
        current.clear();
    }

    std::vector<std::string> lines;
    std::vector<std::string> taken;
    std::string current;
    std::streambuf *previous;
};
