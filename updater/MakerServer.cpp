#include "updater/UpdateCheck.h"

namespace upgrade {

QUrl makerUpdateServer()
{
    return QUrl(QStringLiteral(HALMEX_UPDATE_SERVER));
}

} // namespace upgrade
