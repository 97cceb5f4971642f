/*
 * Identifies the running program by product, Windows user and program folder, and brings its
 * window forward.
 */
#include "core/startup/SingleInstance.h"

#include "core/startup/UserNames.h"
#include "core/ui/ProductName.h"

#include <QWidget>

namespace startup {

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : shell::SingleInstance(ProductName(), WindowsUserName(), programFolder, parent)
{
}

void bringForward(QWidget *window)
{
    if (!window)
        return;
    // Raising alone would leave a minimised window minimised.
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace startup
