/*
 * Opens the built-in Qt resource at each call and returns its content uncompressed.
 */
#include "documents/model/RaModel.h"

#include <QResource>

namespace documents::ramodel {

QByteArray modelBytes()
{
    const QResource resource(QStringLiteral(":/res/RA/MODEL"));
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

} // namespace documents::ramodel
