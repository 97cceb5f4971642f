#include "documents/model/RaModel.h"

#include <QFile>

namespace documents::ramodel {

QByteArray modelBytes()
{
    QFile file(QStringLiteral(":/res/RA/MODEL"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace documents::ramodel
