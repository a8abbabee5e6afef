// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayLoss.h"
#include "Faces.h"
#include "MainScreen.h"
#include "Options.h"
#include "OutputQueue.h"
#include "QuitSignals.h"
#include "Settings.h"
#include "StartupMessages.h"
#include "TiveloApp.h"
#include "Translations.h"
#include "standardstreams.h"

#include <unistd.h>

#include <QStringList>

#include <csignal>
#include <iostream>
#include <string_view>

int main(int argc, char *argv[])
{
    tivelo::openStandardStreams();

    // A reader of the diagnostic lines may go away; the game plays on without them.
    std::signal(SIGPIPE, SIG_IGN);

    // --help, --version and a wrong option need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tivelo::ParsedOptions options = tivelo::parseOptions(arguments);
    if (options.request != tivelo::ParsedOptions::Request::Play)
        tivelo::tellAndExit(options, argc, argv);
    // Qt finds out whether a display can be opened; where none can, one line and status 2.
    StartupMessages startup;
    TiveloApp app(argc, argv);
    startup.release();
    // The settings files under the command line, read once the faces can be looked up.
    const tivelo::ResolvedSettings settings = tivelo::resolveSettings(options.settings, tivelo::settingsFiles());
    for (const QString &warning : settings.warnings)
        std::cerr << warning.toLocal8Bit().constData() << std::endl;
    // The language shown is one whose face is installed, and every text is in that face
    // unless the settings ask for another.
    app.showIn(tivelo::faceFor(tivelo::installTranslations(app, settings.launch.language)));
    app.setLaunchOptions(settings.launch);

    // A logout, a kill or Ctrl+C in the terminal leaves through the normal exit, so the lines
    // that wait get their time.
    const QuitSignals quitSignals({SIGTERM, SIGHUP, SIGINT});
    // A reader that stops reading must not stop the window: the lines wait in the queue.
    OutputQueue output(STDOUT_FILENO);
    // And where the display goes away, which ends the process at once.
    const DisplayLoss displayLoss(output);
    const auto screen = app.build([&output](std::string_view line) { output.writeLine(line); });
    // Qt ends the loop when the last window showing closes, and Qt Virtual Keyboard's window is
    // only ever hidden: where it is still up as the game's closes, the process would go on with
    // nothing to play. The game ends with its own window, once that close is done with.
    QObject::connect(screen.get(), &MainScreen::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    screen->show();
    const int status = app.exec();
    output.finish();
    quitSignals.endByReceived();
    return status;
}
