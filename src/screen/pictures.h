#pragma once

class QPixmap;
class QString;

namespace tivelo {

// Loads a picture by its relative name, such as "images/red.png", from the compiled-in resources.
QPixmap loadPicture(const QString &path);

} // namespace tivelo
