#include "updater/UpdaterProgram.h"

#include <QFileInfo>

namespace upgrade {

UpdaterProgram::UpdaterProgram(const QString &programPath, const QStringList &arguments, const QUrl &server,
                               const QByteArray &publicKey)
    : form1(programPath, arguments)
    , windows(viewUp, download, form1.Cia)
    , check(windows, CheckSettings{server, QFileInfo(programPath).absolutePath(), publicKey})
{
    windows.message = [this](const QString &title, const QString &text, int kind) {
        erori.Mesaj(title, text, kind, TErori::OK);
    };
    windows.messageShown = [this] { return erori.isVisible(); };
    form1.check = &check;
    viewUp.onHandOver = [this] { form1.HandOver(); };
}

} // namespace upgrade
