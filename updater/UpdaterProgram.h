#pragma once

#include "core/ui/ErrorUnit.h"
#include "updater/DownloadU.h"
#include "updater/Unit1.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdaterWindows.h"
#include "updater/ViewUpU.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The updater's windows in the order they are made, wired to the update check.
namespace upgrade {

class UpdaterProgram {
public:
    UpdaterProgram(const QString &programPath, const QStringList &arguments, const QUrl &server,
                   const QByteArray &publicKey);

    TForm1 form1;
    TViewUp viewUp;
    TDownload download;
    TErori erori;
    UpdaterWindows windows;
    UpdateCheck check;
};

} // namespace upgrade
