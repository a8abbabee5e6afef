// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainScreen.h"
#include "TiveloApp.h"
#include "displaycheck.h"

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    if (const auto problem = tivelo::prepareDisplay(argc, argv)) {
        std::cerr << "tivelo: " << *problem << std::endl;
        return 2;
    }

    // A reader of the diagnostic lines may go away; the game plays on without them.
    std::signal(SIGPIPE, SIG_IGN);

    TiveloApp app(argc, argv);
    const auto screen = app.build();
    screen->show();
    return app.exec();
}
