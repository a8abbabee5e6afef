// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineCapture.h"

#include <iterator>

LineCapture::LineCapture()
    : previous(std::cout.rdbuf(this))
{
}

LineCapture::~LineCapture()
{
    std::cout.rdbuf(previous);
}

const std::vector<std::string> &LineCapture::take()
{
    taken.swap(flushed);
    flushed.clear();
    return taken;
}

std::string LineCapture::unfinished() const
{
    std::string text;
    for (const std::string &line : ended)
        text += line + '\n';
    return text + current;
}

LineCapture::int_type LineCapture::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        put(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize LineCapture::xsputn(const char *s, std::streamsize n)
{
    for (std::streamsize i = 0; i < n; ++i)
        put(s[i]);
    return n;
}

int LineCapture::sync()
{
    flushed.insert(flushed.end(), std::make_move_iterator(ended.begin()), std::make_move_iterator(ended.end()));
    ended.clear();
    return 0;
}

void LineCapture::put(char c)
{
    if (c != '\n') {
        current.push_back(c);
        return;
    }
    ended.push_back(current);
    current.clear();
}
