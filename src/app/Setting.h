// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tivelo {

// One setting as a settings file writes it, key = value; each command-line option is one too.
struct Setting {
    QString key;
    QString value;
};

} // namespace tivelo
