// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tivelo {

// Reopens a closed descriptor 0, 1 or 2 on /dev/null. A program started with one of them
// closed would otherwise hand that number to its first socket, the display connection, and
// the diagnostic lines or Qt's warnings would be written into it. Call before anything opens
// a file or a socket.
void openStandardStreams();

} // namespace tivelo
