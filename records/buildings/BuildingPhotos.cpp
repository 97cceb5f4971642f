/*
 * Sets, clears and repoints the photo path in FISIER of a building's Cap11 row. The three
 * single-photo functions go through writePath, which refuses a path that is too long or a building
 * that is gone. Choosing and removing then add a log entry, repointing does not. A whole folder is
 * handed to RepointFolder with the table and its key columns.
 */
#include "records/buildings/BuildingPhotos.h"

#include "records/parcels/ParcelPhotos.h"

#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace records {
namespace {

void writePath(const positions::RegisterStore &store, qint64 idid, qint64 code, const QString &path)
{
    if (path.size() > PhotoPathWidth)
        throw platform::Error(QStringLiteral("Calea pozei depaseste %1 de caractere!").arg(PhotoPathWidth));
    // No row changed means that the household has no building with this code. The error also keeps
    // the callers from logging a change that did not happen.
    if (store.db().execute(QStringLiteral("UPDATE %1 SET FISIER = ? WHERE IDID = ? AND RAND = ?")
                             .arg(store.table(QStringLiteral("Cap11"))),
                         {path, idid, code})
        == 0)
        throw platform::Error(QStringLiteral("Constructia nu mai exista!"));
}

} // namespace

void ChooseBuildingPhoto(const positions::RegisterStore &store, const Household &household, qint64 code,
                         const QString &path)
{
    writePath(store, household.idid, code, path);
    store.log(household.rol, logbook::BuildingPhotoLogText(true, household.at()));
}

void RemoveBuildingPhoto(const positions::RegisterStore &store, const Household &household, qint64 code)
{
    // An empty path stands for no photo; the row itself stays.
    writePath(store, household.idid, code, QString());
    store.log(household.rol, logbook::BuildingPhotoLogText(false, household.at()));
}

void RepointBuildingPhoto(const positions::RegisterStore &store, qint64 idid, qint64 code, const QString &path)
{
    writePath(store, idid, code, path);
}

int RepointBuildingFolder(const positions::RegisterStore &store, const QString &oldFolder, const QString &newFolder,
                          int *tooLong)
{
    return RepointFolder(store, {QStringLiteral("Cap11"), {QStringLiteral("IDID"), QStringLiteral("RAND")}}, oldFolder,
                         newFolder, tooLong);
}

} // namespace records
