#include "maintenance/backup/RestoreArea.h"

#include <QDir>
#include <QFileInfo>

namespace backup {

RestoreArea::RestoreArea(const QString &dataFolder)
    : data(dataFolder), folder(QDir(dataFolder).filePath(QStringLiteral("DataRST"))),
      lockFile(QDir(folder).filePath(QStringLiteral("Restaurare.lck"))),
      journal(QDir(folder).filePath(QStringLiteral("Restaurare.jnl"))), staging(QDir(folder).filePath(QStringLiteral("Noi"))),
      replaced(QDir(folder).filePath(QStringLiteral("Vechi")))
{
}

std::optional<RestoreHold> RestoreHold::TryTake(const RestoreArea &area)
{
    // A holder that ends removes the lock file and the area: a lock taken on the file it removed
    // holds nothing, so the lock counts only while the name still leads to the locked file.
    QString why;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!QDir().mkpath(area.folder)) {
            why = QStringLiteral("folderul nu poate fi facut");
            continue;
        }
        dbf::io::File file = dbf::io::File::open(area.lockFile, true, &why);
        if (!file.isOpen())
            file = dbf::io::File::createNew(area.lockFile, &why);
        if (!file.isOpen())
            continue; // made or removed by another meanwhile: the next attempt finds it as it is now
        if (!file.tryLock(0, 1, true))
            return std::nullopt;
        dbf::io::FileInfo locked, named;
        if (file.info(&locked) && dbf::io::infoOfPath(area.lockFile, &named) && locked.id == named.id)
            return RestoreHold(area, std::move(file));
    }
    throw platform::Error(QStringLiteral("Restaurarea datelor nu poate fi verificata: fisierul %1 nu poate fi deschis (%2).")
                              .arg(QDir::toNativeSeparators(area.lockFile), why));
}

RestoreHold::~RestoreHold()
{
    if (!file_.isOpen() || QFileInfo::exists(area_.journal))
        return;
    // Removed while still locked: one that opened it meanwhile sees, once it has the lock, that
    // the name no longer leads to its file.
    dbf::io::removeFile(area_.lockFile);
    file_.close();
    QDir().rmdir(area_.folder);
}

platform::Error RestoreRunsElsewhere(const QString &dataFolder)
{
    return platform::Error(QStringLiteral("Pe alt calculator se restaureaza acum datele din %1.\r"
                                          "Asteptati sa se termine restaurarea si reporniti programul!")
                               .arg(QDir::toNativeSeparators(dataFolder)));
}

} // namespace backup
