/*
 * Blocks the caller for the given time while repainting the windows and updating the seconds left
 * in the progress window.
 */
#include "core/admin/LoginWait.h"

#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <algorithm>

namespace admin {

QString LoginWaitText(qint64 msLeft)
{
    // 1 ms and 1000 ms both show 1 s, 1001 ms shows 2; a negative rest shows 0.
    const qint64 seconds = (std::max<qint64>(msLeft, 0) + 999) / 1000;
    return QStringLiteral("Parola incorecta. Asteptati %1 s...").arg(seconds);
}

void WaitShowingTimeLeft(int ms)
{
    if (ms <= 0)
        return;
    ui::WaitCursor cursor;
    ui::ProgressWindow window(LoginWaitText(ms));
    if (Contor)
        Contor->Bar->setMaximum(ms);
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const qint64 left = deadline.remainingTime();
        if (Contor) {
            Contor->Descr->setText(LoginWaitText(left));
            Contor->Bar->setValue(int(ms - left));
        }
        ui::PaintWindows();
        // Naps of at most 20 ms, cut to the time left, keep the countdown moving.
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, 20)));
    }
}

} // namespace admin
