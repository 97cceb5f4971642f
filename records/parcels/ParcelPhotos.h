#pragma once

#include "records/parcels/ParcelActions.h"

#include <QString>
#include <QStringList>

#include <optional>

// A parcel's one photo: a picture file anywhere on disk whose path is a Fisiere row with the
// parcel's key. No action here copies or deletes the picture file.
namespace records {

std::optional<QString> PhotoPath(const positions::RegisterStore &store, qint64 idid, int year, qint64 code);
// Replaces the parcel's photo by the file at path.
void ChoosePhoto(const positions::RegisterStore &store, const Household &household, int year, qint64 code,
                 const QString &path);
void RemovePhoto(const positions::RegisterStore &store, const Household &household, int year, qint64 code);

enum class PhotoState { Present, FileMissing, FolderMissing };
PhotoState StateOfPhoto(const QString &path);
// True when the file is a picture by its name and by its content: only those are opened.
bool IsPictureFile(const QString &path);

// The stored path of this one photo becomes path.
void RepointPhoto(const positions::RegisterStore &store, qint64 idid, int year, qint64 code, const QString &path);
// The path with oldFolder (a whole path component, any case) replaced by newFolder, the part
// below it kept; nothing when the path does not lie under oldFolder.
std::optional<QString> RepointedPath(const QString &path, const QString &oldFolder, const QString &newFolder);
// Every photo row of every household and year under oldFolder moves under newFolder; the number
// of rows changed. Paths that would not fit their column are left and counted in tooLong.
int RepointFolder(const positions::RegisterStore &store, const QString &oldFolder, const QString &newFolder,
                  int *tooLong = nullptr);
// The table whose FISIER column names photos, with the columns that key one of its rows.
struct PhotoTable {
    QString table;
    QStringList keys;
};
// As above, over the photos of any such table.
int RepointFolder(const positions::RegisterStore &store, const PhotoTable &photos, const QString &oldFolder,
                  const QString &newFolder, int *tooLong = nullptr);
inline constexpr int PhotoPathWidth = 240;

} // namespace records
