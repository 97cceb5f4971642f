/*
 * Ties a parcel to its picture by a path held in the Fisiere table, and moves such paths when the
 * pictures change folder. The single-parcel functions find their row by IDID, ANUL and RAND, while
 * RepointFolder walks a whole table and asks RepointedPath, row by row, whether and how the path
 * changes. StateOfPhoto and IsPictureFile look only at the disk, not at the register. Nothing is
 * kept between calls.
 */
#include "records/parcels/ParcelPhotos.h"

#include "editor/positions/WholeAction.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace records {
namespace {

QString withoutTrailingSeparator(QString folder)
{
    folder = QDir::fromNativeSeparators(folder.trimmed());
    // A lone "/" is kept, while "C:/" becomes "C:"; RepointedPath puts the separator back when it
    // joins.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

// No row gives nullopt, which differs from a row whose path is blank: that one gives an empty
// text.
std::optional<QString> PhotoPath(const positions::RegisterStore &store, qint64 idid, int year, qint64 code)
{
    sql::Dataset rows =
        store.db().select(QStringLiteral("SELECT FISIER FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?")
                            .arg(store.table(QStringLiteral("Fisiere"))),
                        {idid, year, code});
    rows.first();
    if (rows.eof())
        return std::nullopt;
    return rows.value(0).toString().trimmed();
}

void ChoosePhoto(const positions::RegisterStore &store, const Household &household, int year, qint64 code,
                 const QString &path)
{
    // The length is checked before the log entry and the delete, so a refused path leaves the old
    // photo and the log as they were.
    if (path.size() > PhotoPathWidth)
        throw platform::Error(QStringLiteral("Calea pozei depaseste %1 de caractere!").arg(PhotoPathWidth));
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::PhotoChosen, household.at(), code));
    const QString table = store.table(QStringLiteral("Fisiere"));
    // The delete comes first, so one row is left for the key however many it had before, none
    // included.
    positions::asWholeAction(store.db(), [&] {
        store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(table),
                         {household.idid, year, code});
        store.db().execute(QStringLiteral("INSERT INTO %1 (IDID, RAND, ANUL, FISIER) VALUES (?, ?, ?, ?)").arg(table),
                         {household.idid, code, year, path});
    });
}

void RemovePhoto(const positions::RegisterStore &store, const Household &household, int year, qint64 code)
{
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::PhotoDeleted, household.at(), code));
    store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?")
                         .arg(store.table(QStringLiteral("Fisiere"))),
                     {household.idid, year, code});
}

PhotoState StateOfPhoto(const QString &path)
{
    // A directory at that path is not a photo: it counts as FileMissing when its parent folder
    // exists.
    const QFileInfo file(path.trimmed());
    if (file.isFile())
        return PhotoState::Present;
    return file.dir().exists() ? PhotoState::FileMissing : PhotoState::FolderMissing;
}

bool IsPictureFile(const QString &path)
{
    const QMimeDatabase mimes;
    const QFileInfo file(path);
    // The first test goes by the extension alone, the second by the bytes alone: a text file
    // renamed to .jpg fails the second, a picture renamed to .txt the first.
    return file.isFile() && mimes.mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().startsWith(u"image/")
           && mimes.mimeTypeForFile(file, QMimeDatabase::MatchContent).name().startsWith(u"image/");
}

// Only updates: unlike ChoosePhoto it writes no log entry, and a parcel without a photo row stays
// without one.
void RepointPhoto(const positions::RegisterStore &store, qint64 idid, int year, qint64 code, const QString &path)
{
    if (path.size() > PhotoPathWidth)
        throw platform::Error(QStringLiteral("Calea pozei depaseste %1 de caractere!").arg(PhotoPathWidth));
    store.db().execute(QStringLiteral("UPDATE %1 SET FISIER = ? WHERE IDID = ? AND RAND = ? AND ANUL = ?")
                         .arg(store.table(QStringLiteral("Fisiere"))),
                     {path, idid, code, year});
}

// On Windows, "C:\poze\2021\a.jpg" with old folder "c:\Poze\" and new folder "D:\foto" compares as
// "C:/poze/2021/a.jpg" against "c:/Poze", keeps "2021/a.jpg" and gives "D:\foto\2021\a.jpg".
std::optional<QString> RepointedPath(const QString &path, const QString &oldFolder, const QString &newFolder)
{
    const QString stored = QDir::fromNativeSeparators(path.trimmed());
    const QString from = withoutTrailingSeparator(oldFolder);
    // The path must be longer than the folder, which also keeps the at(from.size()) below within
    // the text.
    if (from.isEmpty() || stored.size() <= from.size() || !stored.startsWith(from, Qt::CaseInsensitive))
        return std::nullopt;
    const QString below = from.endsWith(u'/') ? stored.mid(from.size()) : stored.mid(from.size() + 1);
    if (!from.endsWith(u'/') && stored.at(from.size()) != u'/')
        return std::nullopt; // /poze is not /poze2
    const QString to = withoutTrailingSeparator(newFolder);
    return QDir::toNativeSeparators(to.endsWith(u'/') ? to + below : to + u'/' + below);
}

int RepointFolder(const positions::RegisterStore &store, const QString &oldFolder, const QString &newFolder,
                  int *tooLong)
{
    return RepointFolder(store, {QStringLiteral("Fisiere"), {QStringLiteral("IDID"), QStringLiteral("RAND"), QStringLiteral("ANUL")}},
                         oldFolder, newFolder, tooLong);
}

int RepointFolder(const positions::RegisterStore &store, const PhotoTable &photos, const QString &oldFolder,
                  const QString &newFolder, int *tooLong)
{
    const QString table = store.table(photos.table);
    // FISIER is column 0, so key number i is read from column i + 1.
    sql::Dataset rows =
        store.db().select(QStringLiteral("SELECT FISIER, %1 FROM %2").arg(photos.keys.join(QStringLiteral(", ")), table));
    struct Change {
        QVariantList key;
        QString path;
    };
    // The new paths are gathered first and written after the reading loop, so the table is not
    // updated while its rows are still being walked.
    QList<Change> changes;
    int refused = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const std::optional<QString> moved = RepointedPath(rows.value(0).toString(), oldFolder, newFolder);
        if (!moved)
            continue;
        if (moved->size() > PhotoPathWidth) {
            ++refused;
            continue;
        }
        QVariantList key;
        for (int i = 0; i < photos.keys.size(); ++i)
            key.append(rows.value(i + 1));
        changes.append({key, *moved});
        store.stepBusy();
    }
    // For the Fisiere keys the condition reads "IDID = ? AND RAND = ? AND ANUL = ?"; the values
    // are bound as the path, then the keys in that same order.
    const QString update = QStringLiteral("UPDATE %1 SET FISIER = ? WHERE %2 = ?")
                               .arg(table, photos.keys.join(QStringLiteral(" = ? AND ")));
    positions::asWholeAction(store.db(), [&] {
        for (const Change &c : changes)
            store.db().execute(update, QVariantList{c.path} + c.key);
    });
    // Reached only once the updates have gone through; an error thrown by them leaves the caller's
    // counter untouched.
    if (tooLong)
        *tooLong = refused;
    return int(changes.size());
}

} // namespace records
