#include "core/startup/SingleInstance.h"

#include "core/Unit1.h"

#include <QWidget>

namespace startup {

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : shell::SingleInstance(TForm1::DisplayName(), TForm1::WindowsUserName(), programFolder, parent)
{
}

void bringForward(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace startup
