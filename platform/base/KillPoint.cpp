/*
 * Ends the process at the chosen step by SIGKILL or _Exit, so that no destructor, buffer flush or
 * exit handler tidies up first.
 */
#include "platform/base/KillPoint.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>

namespace platform {

void killPoint(const char *step, const QString &file)
{
    static const QByteArray wanted = qgetenv("HALMEX_KILL_AT"); // set only when the process starts
    if (wanted.isEmpty() || (wanted != step && wanted != QByteArray(step) + ':' + file.toUtf8()))
        return;
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}

} // namespace platform
