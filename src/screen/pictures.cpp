#include "pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

namespace tivelo {

QPixmap loadPicture(const QString &path)
{
    // Every picture also comes drawn at twice its size, for screens that scale the window up.
    // It is decoded only there, so a normal start pays nothing for it.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString large = QStringLiteral(":/") + path;
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QPixmap pixmap(large);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    // QPixmap keeps loaded files in QPixmapCache, so switching faces back and forth decodes nothing twice.
    return QPixmap(QStringLiteral(":/") + path);
}

} // namespace tivelo
