#pragma once

class QPixmap;
class QString;

namespace tivelo {

// A picture by its relative name, such as "images/red.png", from the compiled-in resources;
// decoded once, then served from QPixmapCache.
QPixmap loadPicture(const QString &path);

} // namespace tivelo
