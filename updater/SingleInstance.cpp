#include "updater/SingleInstance.h"

namespace upgrade {

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : shell::SingleInstance(QStringLiteral("Actualizare Halmex"),
                            QString::fromLocal8Bit(qgetenv("USER") + qgetenv("USERNAME")), programFolder, parent)
{
}

} // namespace upgrade
