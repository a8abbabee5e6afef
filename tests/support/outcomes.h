// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The message after an answer, as the game sets it (and writes a wrong one's), and as it shows.
inline const QString GOOD = QStringLiteral("[color=10a337]Good :)[/color]");
inline const QString BAD = QStringLiteral("[color=ff3333]Bad :([/color]");
inline const QString GOOD_SHOWN = QStringLiteral("Good :)");
inline const QString BAD_SHOWN = QStringLiteral("Bad :(");
