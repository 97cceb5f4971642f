#pragma once

#include "platform/http/HttpDownload.h"
#include "updater/UpdateList.h"
#include "updater/UpdaterArguments.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

// The update check of the updater: asks the update server for the update list, shows the
// result, offers a newer version and downloads its signed installer package into the program
// folder under the one name the main program looks for.
namespace upgrade {

class UpdaterScreens;

// The name the main program runs a waiting package by (TForm1::UpdatePackage of Halmex).
inline constexpr QLatin1StringView PackageFileName("UpHalmex.exe");

// The maker's update server set at build time (HALMEX_UPDATE_SERVER).
QUrl makerUpdateServer();

struct CheckSettings {
    QUrl server;           // the maker's update server
    QString programFolder; // where the list and the package are written
    QByteArray publicKey;  // the key the package must be signed with
    int timeoutMs = 30000; // no byte for this long is a failed connection
    int listLimitMs = 120000;     // the update list's whole transfer
    int packageLimitMs = 3600000; // the package's whole transfer
};

// The update list is a few lines of text.
inline constexpr qint64 MaxListBytes = 1024 * 1024;

// What the package may take: its listed size with a quarter and a megabyte of margin, never
// more than a package can be at all.
qint64 packageByteLimit(std::optional<int> listedKilobytes);

class UpdateCheck : public QObject {
    Q_OBJECT

public:
    UpdateCheck(UpdaterScreens &screens, CheckSettings settings, QObject *parent = nullptr);

    // The check waits this long after the arguments were read (CheckUp).
    QTimer &checkTimer() { return checkUp_; }

    // Enables the check timer for the arguments read.
    void schedule(const UpdaterArguments &arguments);

    // The check sequence (CheckUp's event); also callable directly.
    void CheckUpTimer();

    int FetchUpdateList();
    int DownloadFile(const QUrl &url, const QString &fileName);

    // Before the check: the check never runs. During a transfer: it ends after its block.
    void RequestStop();

    // What the last FetchUpdateList read.
    const UpdateList &list() const { return list_; }

    QString packagePath() const;

private:
    bool verifyAndPlacePackage(const QString &downloaded);

    UpdaterScreens &screens_;
    CheckSettings settings_;
    UpdaterArguments arguments_;
    UpdateList list_;
    http::HttpDownload http_;
    QTimer checkUp_;
};

} // namespace upgrade
