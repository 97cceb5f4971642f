#include "core/ui/ErrorUnit.h"
#include "platform/signature/PackageSignature.h"
#include "updater/DownloadU.h"
#include "updater/SingleInstance.h"
#include "updater/Unit1.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdaterWindows.h"
#include "updater/ViewUpU.h"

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
    QApplication::setApplicationDisplayName(QStringLiteral("Actualizare Halmex"));
    // Only the program decides when it ends; its windows come and go.
    QApplication::setQuitOnLastWindowClosed(false);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(hints);

    const QString programPath = QCoreApplication::applicationFilePath();
    const QString programFolder = QFileInfo(programPath).absolutePath();
    upgrade::SingleInstance instance(programFolder);
    if (!instance.claim())
        return 0;

    upgrade::TForm1 form1(programPath, QCoreApplication::arguments().mid(1));
    upgrade::TViewUp viewUp;
    upgrade::TDownload download;
    TErori erori;

    upgrade::UpdaterWindows windows(viewUp, download, form1.Cia);
    windows.message = [&erori](const QString &title, const QString &text, int kind) {
        erori.Mesaj(title, text, kind, TErori::OK);
    };
    windows.messageShown = [&erori] { return erori.isVisible(); };
    upgrade::UpdateCheck check(windows, {upgrade::makerUpdateServer(), programFolder, signature::makerPublicKey()});
    form1.check = &check;
    viewUp.onHandOver = [&form1] { form1.HandOver(); };
    instance.onAnotherStart = [&viewUp] {
        if (viewUp.isVisible()) {
            viewUp.raise();
            viewUp.activateWindow();
        }
    };
    return app.exec();
}
