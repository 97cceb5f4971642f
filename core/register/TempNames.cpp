// Numbered temp files and folders under the program's Temp folder.
#include "core/register/RegisterContext.h"

#include "platform/shell/Folders.h"
#include "platform/shell/InUse.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kTempFileCount = 10000;
constexpr int kTempFolderCount = 50;

QString tempRoot(const QString &programFolder)
{
    // An empty root tells the callers to stop; QDir with an empty path would mean the current
    // directory.
    return programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(QStringLiteral("Temp"));
}

bool existsAtAll(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a link to a missing target reports false; the second test still
    // counts its name as taken.
    return info.exists() || info.isSymLink();
}

} // namespace

namespace reg {

QString RegisterContext::TempFileName(const QString &prefix, const QString &extension) const
{
    const QString root = tempRoot(ProgramFolder);
    if (root.isEmpty())
        return {};
    const QString folder = QDir(root).filePath(QStringLiteral("TmpRA"));
    if (!QDir().mkpath(folder))
        return {}; // no name is usable in a folder that cannot be made
    const QString key = folder + QLatin1Char('/') + prefix + QLatin1Char('|') + extension;
    // With deletion allowed the search starts at 0 to reuse low numbers; otherwise it starts at
    // the last number given for this key.
    const int start = TempDeleteAllowed ? 0 : tempNumbers_.value(key, 0);
    for (int i = 0; i < kTempFileCount; ++i) {
        // Wraps at the end: from 9999 the next number tried is 0.
        const int n = (start + i) % kTempFileCount;
        const QString candidate = folder + QLatin1Char('/') + prefix + QString::number(n) + extension;
        bool taken = existsAtAll(candidate);
        if (taken && TempDeleteAllowed) {
            shell::removeUnlessInUse(candidate);
            // Looked at again because a file in use stays, and its number must then be passed
            // over.
            taken = existsAtAll(candidate);
        }
        if (!taken) {
            // Stores n and not n + 1: no file is made here, so until the caller creates it the
            // same name can be returned again.
            tempNumbers_.insert(key, n);
            return candidate;
        }
    }
    return {};
}

QString RegisterContext::NewTempFolder(const QString &name) const
{
    const QString root = tempRoot(ProgramFolder);
    if (root.isEmpty())
        return {};
    QDir().mkpath(root);
    for (int n = 0; n < kTempFolderCount; ++n) {
        const QString candidate = QDir(root).filePath(name + QString::number(n));
        if (existsAtAll(candidate) && !shell::removeTree(candidate, false))
            continue;
        // mkdir fails on an existing name, so a folder made by another program since the test
        // above is not handed out.
        if (QDir().mkdir(candidate) && QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

void RegisterContext::ClearTempFiles() const
{
    const QString root = tempRoot(ProgramFolder);
    if (root.isEmpty())
        return;
    const QString folder = QDir(root).filePath(QStringLiteral("TmpRA"));
    if (QFileInfo::exists(folder))
        shell::removeTree(folder, false);
    // Numbering restarts at 0 even if some files stayed behind; TempFileName tests each candidate
    // anyway.
    tempNumbers_.clear();
}

} // namespace reg
