// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainScreen.h"
#include "OutputQueue.h"
#include "TiveloApp.h"
#include "displaycheck.h"
#include "standardstreams.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    tivelo::openStandardStreams();

    if (const auto problem = tivelo::prepareDisplay(argc, argv)) {
        std::cerr << "tivelo: " << *problem << std::endl;
        return 2;
    }

    // A reader of the diagnostic lines may go away; the game plays on without them.
    std::signal(SIGPIPE, SIG_IGN);

    TiveloApp app(argc, argv);
    app.readOptions();
    // A reader that stops reading must not stop the window: the lines wait in the queue.
    OutputQueue output(STDOUT_FILENO);
    std::streambuf *const plain = std::cout.rdbuf(&output);
    const auto screen = app.build();
    screen->show();
    const int status = app.exec();
    std::cout.rdbuf(plain);
    return status;
}
