#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace reg {
class RegisterContext;
}
namespace hbk {
class ArchiveProgress;
}

// The save of the data folder into an archive, apart from the window: a copy of the folder's
// non-empty files, their tables' index flags cleared, the archive of the copy written beside its
// target and renamed over it, the copy deleted again.
namespace backup {

// A fresh copy of the folder's non-empty files under <program>/Temp/SaveRA<n>; empty when there
// was nothing to copy or no copy folder could be made. failures: the files not copied. progress,
// when given, counts the files copied.
QString PrepareDataCopy(const reg::RegisterContext &context, const QString &folder, QStringList &failures,
                        hbk::ArchiveProgress *progress = nullptr);

// The archive of every non-empty file of copyFolder. Raises platform::Error.
void WriteArchiveOf(const reg::RegisterContext &context, const QString &copyFolder, const QString &archiveFile,
                    hbk::ArchiveProgress *progress);

enum class SaveResult {
    Saved,
    NoCopy,        // nothing to copy, or no copy folder could be made
    FileNotCopied, // detail: the file's name
    NotWritten,    // detail: why; an earlier archive of that name stays as it was
};

struct SaveOutcome {
    SaveResult result = SaveResult::Saved;
    QString detail;
};

// The whole save; stage is told "Pregatesc datele..." and "Salvez datele..." as each begins, and
// progress follows the copy of the files, then the archive's writing.
// Nothing of the copy is left behind, whatever the outcome.
SaveOutcome SaveDataFolder(const reg::RegisterContext &context, const QString &archiveFile,
                           const std::function<void(const QString &stage)> &stage, hbk::ArchiveProgress *progress);

} // namespace backup
