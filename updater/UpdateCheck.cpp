#include "updater/UpdateCheck.h"

#include "platform/signature/PackageSignature.h"
#include "updater/UpdaterScreens.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace upgrade {

UpdateCheck::UpdateCheck(UpdaterScreens &screens, CheckSettings settings, QObject *parent)
    : QObject(parent)
    , screens_(screens)
    , settings_(std::move(settings))
{
    checkUp_.setInterval(2000);
    checkUp_.setSingleShot(true);
    connect(&checkUp_, &QTimer::timeout, this, &UpdateCheck::CheckUpTimer);
    http_.setAgent(QStringLiteral("Actualizare"));
    http_.setTimeout(settings_.timeoutMs);
    http_.onBlock = [this](int blocks) {
        screens_.setBarPosition(blocks);
        screens_.setTrayHint(QStringLiteral("Am preluat %1Kb...").arg(blocks));
    };
}

qint64 packageByteLimit(std::optional<int> listedKilobytes)
{
    if (!listedKilobytes)
        return signature::MaxPackageBytes;
    const qint64 listed = qint64(*listedKilobytes) * 1024;
    return std::min(signature::MaxPackageBytes, listed + listed / 4 + 1024 * 1024);
}

void UpdateCheck::schedule(const UpdaterArguments &arguments)
{
    arguments_ = arguments;
    checkUp_.start();
}

QString UpdateCheck::packagePath() const
{
    return settings_.programFolder + QLatin1Char('/') + PackageFileName;
}

void UpdateCheck::RequestStop()
{
    if (checkUp_.isActive())
        checkUp_.stop();
    else
        http_.requestStop();
}

int UpdateCheck::DownloadFile(const QUrl &url, const QString &fileName)
{
    screens_.setBarPosition(0);
    int result = http_.download(url, fileName);
    if (result == http::Done && IsErrorPage(fileName))
        result = NoConnection;
    screens_.setTrayHint(QStringLiteral("Finalizare actualizare..."));
    return result;
}

int UpdateCheck::FetchUpdateList()
{
    screens_.setBarMaximum(2);
    list_ = UpdateList();
    const QString infoFile = settings_.programFolder + QStringLiteral("/info.txt");
    http_.setMaxBytes(MaxListBytes);
    http_.setOverallLimit(settings_.listLimitMs);
    const int downloaded = DownloadFile(updateListUrl(settings_.server, arguments_), infoFile);
    if (downloaded != 0)
        return downloaded;

    QFile file(infoFile);
    const bool read = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    file.close();
    file.remove();
    if (!read)
        return NoConnection;

    list_ = readUpdateList(decodeListText(bytes), arguments_.productCode, arguments_.version);
    if (list_.barMaximum)
        screens_.setBarMaximum(*list_.barMaximum);
    return list_.result;
}

bool UpdateCheck::verifyAndPlacePackage(const QString &downloaded)
{
    bool placed = false;
    if (signature::verifiedFile(downloaded, settings_.publicKey)) {
        // The checked file itself takes the package's name, in one step.
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(downloaded.toStdU16String()),
                                std::filesystem::path(packagePath().toStdU16String()), ec);
        placed = !ec;
        if (placed)
            QFile::setPermissions(packagePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile::remove(downloaded);
    return placed;
}

void UpdateCheck::CheckUpTimer()
{
    checkUp_.stop();
    http_.clearStop();
    screens_.setBarPosition(0);
    screens_.setStatusText(statusText(NewerVersion));
    screens_.setBarMaximum(3);

    int result = FetchUpdateList();
    if (result == NewerVersion && list_.installerUrl.isEmpty())
        result = UpToDate;
    if (http_.stopRequested())
        return; // closed through the tray menu: the application is ending
    // A full bar says the list was read; a failed check leaves it empty beside its error.
    const bool listRead = result == NewerVersion || result == UpToDate;
    screens_.setBarPosition(listRead ? 3 : 0);
    screens_.setStatusText(statusText(result));
    screens_.slideUp();

    if (result == NewerVersion && screens_.offerUpdate(list_)) {
        // The package's kilobytes count against its listed size, or 10000 when none is listed.
        if (!list_.barMaximum)
            screens_.setBarMaximum(10000);
        const QString downloaded = packagePath() + QStringLiteral(".download");
        http_.setMaxBytes(packageByteLimit(list_.listedKilobytes));
        http_.setOverallLimit(settings_.packageLimitMs);
        int got = DownloadFile(QUrl(list_.installerUrl), downloaded);
        if (http_.stopRequested())
            return;
        if (got == 0 && !verifyAndPlacePackage(downloaded))
            got = NoConnection;
        if (got != 0) {
            screens_.showMessage(QStringLiteral("Actualizare program"), QStringLiteral("Eroare la actualizare!"), 1);
            screens_.hideStatus();
            return;
        }
        screens_.showMessage(QStringLiteral("Actualizare program"),
                             QStringLiteral("Redeschideti programul pentru a fi actualizat!"), 0);
    }
    screens_.startCloser();
}

} // namespace upgrade
