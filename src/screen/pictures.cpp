#include "pictures.h"

#include <QPixmap>
#include <QString>

namespace tivelo {

QPixmap loadPicture(const QString &path)
{
    // QPixmap keeps loaded files in QPixmapCache, so switching faces back and forth decodes nothing twice.
    return QPixmap(QStringLiteral(":/") + path);
}

} // namespace tivelo
