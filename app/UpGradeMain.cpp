#include "core/ui/QtTranslation.h"
#include "platform/signature/PackageSignature.h"
#include "updater/SingleInstance.h"
#include "updater/UpdaterProgram.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QToolTip>

// The updater: an icon in the notification area that reads the main program's arguments, asks
// the update server for a newer version, offers it, downloads it and then removes itself.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("UpGrade"));
    const ui::QtTranslation qtTexts;
    // No display name: the platform would append it to every caption.
    // Only the program decides when it ends; its windows come and go.
    QApplication::setQuitOnLastWindowClosed(false);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(hints);

    const QString programPath = QCoreApplication::applicationFilePath();
    upgrade::SingleInstance instance(QFileInfo(programPath).absolutePath());
    if (!instance.claim())
        return 0;

    upgrade::UpdaterProgram program(programPath, QCoreApplication::arguments().mid(1),
                                    upgrade::makerUpdateServer(), signature::makerPublicKey());
    instance.onAnotherStart = [&program] {
        if (program.viewUp.isVisible()) {
            program.viewUp.raise();
            program.viewUp.activateWindow();
        }
    };
    return app.exec();
}
