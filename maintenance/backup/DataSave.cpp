/*
 * Saves a data folder by way of a temporary copy, so that the index flags are cleared in the copy
 * and the live tables are not altered. SaveDataFolder runs the steps in order: copy, clear the
 * flags, write the archive, delete the copy. A failed step becomes a SaveResult, with the file
 * name or the error text as detail.
 */
#include "maintenance/backup/DataSave.h"

#include "core/register/RegisterContext.h"
#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/shell/Shell.h"

#include <QFileInfo>

namespace backup {

namespace {

// Must run after the copy is complete and before it is archived. The suffix is compared in upper
// case, so .dbf and .DBF both count.
void clearIndexFlags(const QString &copyFolder)
{
    QStringList files;
    hbk::ListFolderFiles(copyFolder, files);
    for (const QString &file : files) {
        if (QFileInfo(file).suffix().toUpper() == QLatin1String("DBF"))
            dbf::clearMdxFlag(file);
    }
}

} // namespace

QString PrepareDataCopy(const reg::RegisterContext &context, const QString &folder, QStringList &failures,
                        hbk::ArchiveProgress *progress)
{
    failures.clear();
    const QString copy = context.NewTempFolder(QStringLiteral("SaveRA"));
    QStringList files;
    if (copy.isEmpty() || !hbk::ListFolderFiles(folder, files)) {
        // The copy folder may already exist when the listing fails, and the caller, given an empty
        // name, could not delete it.
        if (!copy.isEmpty())
            shell::desktop().deleteTree(copy, false);
        return {};
    }
    // A file that fails does not end the call: the caller gets the folder together with the names
    // and decides.
    for (const QString &failed : hbk::CopyFiles(files, copy, 0, progress))
        failures.append(QFileInfo(failed).fileName());
    return copy;
}

void WriteArchiveOf(const reg::RegisterContext &context, const QString &copyFolder, const QString &archiveFile,
                    hbk::ArchiveProgress *progress)
{
    QStringList files;
    if (!hbk::ListFolderFiles(copyFolder, files))
        return;
    hbk::WriteOptions options;
    // Only the folder of this name is used, for the archive's temporary files; without a name the
    // default in WriteOptions stands.
    const QString temp = context.TempFileName(QStringLiteral("_tmp"), QStringLiteral(".tmp"));
    if (!temp.isEmpty())
        options.tempFolder = QFileInfo(temp).absolutePath();
    hbk::WriteArchive(archiveFile, files, options, progress);
}

SaveOutcome SaveDataFolder(const reg::RegisterContext &context, const QString &archiveFile,
                           const std::function<void(const QString &stage)> &stage, hbk::ArchiveProgress *progress)
{
    stage(QStringLiteral("Pregatesc datele..."));
    QStringList failures;
    const QString copy = PrepareDataCopy(context, context.DataFolder, failures, progress);
    if (copy.isEmpty())
        return {SaveResult::NoCopy, {}};
    // One missing file is enough to give up, before any archive is written.
    if (!failures.isEmpty()) {
        shell::desktop().deleteTree(copy, false);
        return {SaveResult::FileNotCopied, failures.first()};
    }
    clearIndexFlags(copy);
    stage(QStringLiteral("Salvez datele..."));
    SaveOutcome outcome;
    // Caught here so that the copy is deleted after a failed write too.
    try {
        WriteArchiveOf(context, copy, archiveFile, progress);
    } catch (const platform::Error &e) {
        outcome = {SaveResult::NotWritten, e.message()};
    }
    shell::desktop().deleteTree(copy, false);
    return outcome;
}

} // namespace backup
