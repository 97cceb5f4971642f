#pragma once

#include "records/parcels/ParcelActions.h"

#include <QString>

// A building's one photo: the path in FISIER of its Cap11 row, shown on its three display rows.
// The picture file itself is never copied or deleted here.
namespace records {

void ChooseBuildingPhoto(const positions::RegisterStore &store, const Household &household, qint64 code,
                         const QString &path);
void RemoveBuildingPhoto(const positions::RegisterStore &store, const Household &household, qint64 code);
// The stored path of this one building's photo becomes path.
void RepointBuildingPhoto(const positions::RegisterStore &store, qint64 idid, qint64 code, const QString &path);
// Every building photo of every household under oldFolder moves under newFolder; the number of
// rows changed, those whose path would not fit counted in tooLong.
int RepointBuildingFolder(const positions::RegisterStore &store, const QString &oldFolder, const QString &newFolder,
                          int *tooLong = nullptr);

} // namespace records
