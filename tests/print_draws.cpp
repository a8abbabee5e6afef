// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the first draws of the process's random source, so that two runs can be compared.
#include "rules.h"

#include <iostream>

int main()
{
    tivelo::Silnik &silnik = tivelo::silnik_procesu();
    for (int i = 0; i < 8; ++i)
        std::cout << silnik() << '\n';
}
