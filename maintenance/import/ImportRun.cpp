#include "maintenance/import/ImportRun.h"

#include "core/register/RegisterContext.h"
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/DataReplace.h"
#include "maintenance/import/OldGeneration.h"
#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace importgen {

namespace {

// The working folder, gone however the import ends.
struct WorkFolder {
    QString path;
    ~WorkFolder()
    {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
};

// Only the data go in: the table store's own files of the conversion (index files, the redo
// log) and empty files stay behind.
void keepOnlyData(const QString &folder)
{
    QStringList data;
    hbk::ListFolderFiles(folder, data);
    const QSet<QString> kept(data.cbegin(), data.cend());
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(file.absoluteFilePath()))
            QFile::remove(file.absoluteFilePath());
}

// Every table of the copy opens, or the import stops before anything else with its name.
void checkTablesOpen(const QString &folder)
{
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        if (file.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) != 0)
            continue;
        try {
            dbf::Table::open(file.absoluteFilePath(), dbf::OpenMode::ReadOnly);
        } catch (const platform::Error &e) {
            throw platform::Error(QStringLiteral("Tabelul %1 din datele din 2015-2019 nu poate fi citit!\r%2")
                                      .arg(file.fileName(), e.message()));
        }
    }
}

} // namespace

void ImportPreviousData(const reg::RegisterContext &context, const QString &oldData, const ImportOptions &options,
                        const ImportProgress &progress)
{
    sql::Database &db = context.Database(QStringLiteral("Preluare date"));
    const WorkFolder work{context.NewTempFolder(QStringLiteral("Preluare"))};
    if (work.path.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot scrie pe harddisk!"));
    CopyOldData(oldData, work.path, [&progress](const QString &name) {
        if (progress.text)
            progress.text(QStringLiteral("Copii ") + name);
    });

    checkTablesOpen(work.path);

    reg::RegisterContext staged = context;
    staged.DataFolder = work.path;
    try {
        ConvertOldData(staged, options, progress);
    } catch (...) {
        db.releaseAll();
        throw;
    }
    // Every file of the conversion closed and whole before it moves.
    db.releaseAll();
    keepOnlyData(work.path);

    if (progress.text)
        progress.text(QStringLiteral("Sterg datele curente..."));
    platform::killPoint("import-before-swap");
    const backup::ReplaceOutcome outcome = backup::ReplaceDataFiles(context.ProgramFolder, context.DataFolder, work.path);
    if (!outcome.ok)
        throw platform::Error(QStringLiteral("Fisierul %1 nu poate fi inlocuit (este folosit de alt program?).\r"
                                             "Datele curente au ramas neschimbate.")
                                  .arg(outcome.failedFile));
}

} // namespace importgen
