#include "updater/UpdaterWindows.h"

#include "updater/DownloadU.h"
#include "updater/ViewUpU.h"
#include "updater/uCiaTrayIcon.h"

#include <QEventLoop>
#include <QTimer>

namespace upgrade {

UpdaterWindows::UpdaterWindows(TViewUp &view, TDownload &download, TCiaTray &tray)
    : view_(view)
    , download_(download)
    , tray_(tray)
{
}

void UpdaterWindows::setStatusText(const QString &text)
{
    view_.Descr->setText(text);
}

void UpdaterWindows::setBarMaximum(int maximum)
{
    view_.Bar->setMaximum(maximum);
}

void UpdaterWindows::setBarPosition(int position)
{
    view_.setBarPosition(position);
}

void UpdaterWindows::slideUp()
{
    view_.SlideUp();
}

void UpdaterWindows::hideStatus()
{
    view_.hide();
}

void UpdaterWindows::setTrayHint(const QString &hint)
{
    tray_.setHint(hint);
}

bool UpdaterWindows::offerUpdate(const UpdateList &list)
{
    return download_.Offer(list);
}

void UpdaterWindows::showMessage(const QString &title, const QString &text, int kind)
{
    if (messageShown && messageShown()) {
        // The box shown before waits for the user: a loop of its own takes the input meanwhile.
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            if (!messageShown())
                wait.quit();
        });
        poll.start(10);
        wait.exec();
    }
    if (message)
        message(title, text, kind);
}

void UpdaterWindows::startCloser()
{
    view_.Closer.start();
}

} // namespace upgrade
