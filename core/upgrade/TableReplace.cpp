/*
 * Puts a finished table in place of an old one and makes numbered backup copies. A TableBeside
 * supplies a file name, its user writes and closes the table there, and replace syncs the file and
 * renames it over the old one. If replace is not reached or fails before the rename, the
 * destructor removes the new file.
 */
#include "core/upgrade/TableReplace.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/base/OwnTemp.h"
#include "platform/dbf/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace upgrade {

namespace {

void flushToDisk(const QString &path)
{
    dbf::io::File file = dbf::io::File::open(path, true, nullptr);
    if (!file.isOpen() || !file.sync())
        throw platform::Error(QStringLiteral("Fisierul \"%1\" nu poate fi scris pe disc: %2.")
                                  .arg(QDir::toNativeSeparators(path), dbf::io::lastErrorText()));
}

} // namespace

TableBeside::TableBeside(const QString &tableFile) : path_(platform::owntemp::nameBeside(tableFile)) {}

TableBeside::~TableBeside()
{
    if (!done_)
        QFile::remove(path_);
}

void TableBeside::replace(dbf::Table &old)
{
    const QString target = old.path();
    // The contents must be on disc before the rename, or a power cut could leave the table's name
    // on an incomplete file.
    flushToDisk(path_);
    platform::killPoint("upgrade-before-rename", QFileInfo(target).fileName());
    QString error;
    if (!dbf::io::replaceFile(path_, target, &error))
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi inlocuita: %2.")
                                  .arg(QDir::toNativeSeparators(target), error));
    // Set once the rename has succeeded; from here the destructor has nothing to remove.
    done_ = true;
    old.close();
}

QString KeepBackupCopy(const QString &tableFile, const QString &folder, const QString &base)
{
    QDir().mkpath(folder);
    for (int n = 0; n < 100; ++n) {
        // Tries base.dbf, then base1.dbf up to base99.dbf, and passes over names in use, so
        // earlier backups are kept.
        const QString copy = QDir(folder).filePath(base + (n ? QString::number(n) : QString()) + QStringLiteral(".dbf"));
        if (QFileInfo::exists(copy))
            continue;
        if (!QFile::copy(tableFile, copy))
            break;
        flushToDisk(copy);
        dbf::io::syncFolderOf(copy);
        return copy;
    }
    throw platform::Error(QStringLiteral("Copia de siguranta a tabelei \"%1\" nu poate fi facuta in \"%2\".")
                              .arg(QDir::toNativeSeparators(tableFile), QDir::toNativeSeparators(folder)));
}

} // namespace upgrade
