// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayLoss.h"

#include "OutputQueue.h"

#include <atomic>
#include <cstdlib>

namespace {

// A message handler and an exit handler are plain functions, so what they need is found here.
std::atomic<OutputQueue *> waiting{nullptr};
std::atomic<QtMessageHandler> handedOn{nullptr};

} // namespace

DisplayLoss::DisplayLoss(OutputQueue &queue)
{
    static const bool registered = std::atexit(&DisplayLoss::atExit) == 0;
    Q_UNUSED(registered);
    waiting = &queue;
    // Set before the handler can run on any thread.
    handedOn = qInstallMessageHandler(nullptr);
    m_previous = handedOn;
    qInstallMessageHandler(&DisplayLoss::handle);
}

DisplayLoss::~DisplayLoss()
{
    qInstallMessageHandler(m_previous);
    waiting = nullptr;
}

bool DisplayLoss::says(const QString &text)
{
    return text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error")) ||
           text.startsWith(QLatin1String("The X11 connection broke"));
}

void DisplayLoss::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    handedOn.load()(type, context, text);
    if (says(text))
        atExit();
}

// Qt's threads may each find the connection broken and end the process: each waits here
// until the lines have had their time.
void DisplayLoss::atExit()
{
    if (OutputQueue *const queue = waiting)
        queue->finish();
}
