// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPixmap;
class QString;

namespace tivelo {

// A picture by its relative name, such as "images/red.png", from the compiled-in resources;
// decoded once, then served from QPixmapCache.
QPixmap loadPicture(const QString &path);

} // namespace tivelo
