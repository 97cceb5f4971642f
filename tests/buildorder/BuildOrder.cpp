/*
 * Checks that each folder of the source tree depends only on itself and on folders listed before
 * it. The order comes from the set() lists in the CMakeLists.txt files, and a folder's position
 * there is its rank. Violations reads the includes and the library links as text, with regular
 * expressions, and compares the rank of the user with that of the target. A second rule keeps the
 * folders reserved for app/ out of reach of the others. Paths are relative to the source root and
 * use forward slashes.
 */
#include "tests/buildorder/BuildOrder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace buildorder {

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so to the callers it has no lists, includes or
    // links.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rank of the listed folder holding the path (the longest listed prefix), -1 for none.
int rankOf(const QStringList &folders, const QString &path)
{
    int rank = -1;
    qsizetype longest = 0;
    for (int i = 0; i < folders.size(); ++i) {
        const QString &folder = folders[i];
        // The added slash keeps "core" from matching "corelib/a.h". With both "core" and "core/ui"
        // listed, "core/ui/a.h" gets the rank of "core/ui", wherever the two stand in the list.
        if ((path == folder || path.startsWith(folder + u'/')) && folder.size() > longest) {
            rank = i;
            longest = folder.size();
        }
    }
    return rank;
}

QStringList filesUnder(const QString &root, const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(QDir(root).filePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order; sorting keeps the findings in the same order on every run.
    files.sort();
    return files;
}

// The words of the first set() of name in the CMakeLists.txt of folder (the root when empty).
QStringList setList(const QString &sourceRoot, const QString &folder, const QString &name)
{
    // The list runs over line ends up to the first closing parenthesis, so its words cannot
    // contain one. The space required after the name keeps a longer name with the same beginning
    // from matching.
    const QRegularExpression list(QStringLiteral(R"(set\(\s*%1\s+([^)]*)\))").arg(name));
    const QString file = QDir(QDir(sourceRoot).filePath(folder)).filePath(QStringLiteral("CMakeLists.txt"));
    const QRegularExpressionMatch m = list.match(readText(file));
    if (!m.hasMatch())
        return {};
    return m.captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
}

QStringList rootList(const QString &sourceRoot, const QString &name)
{
    return setList(sourceRoot, QString(), name);
}

bool isUnder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// True when path lies in a folder only app/ reaches and from (a file or folder) may not reach it.
bool intoAppOnly(const QStringList &appOnly, const QString &from, const QString &path)
{
    if (isUnder(from, QStringLiteral("app")))
        return false;
    // Files inside a reserved folder may reach that same folder, but not another reserved one.
    for (const QString &folder : appOnly)
        if (isUnder(path, folder) && !isUnder(from, folder))
            return true;
    return false;
}

} // namespace

QStringList Folders(const QString &sourceRoot)
{
    return rootList(sourceRoot, QStringLiteral("HALMEX_FOLDERS"));
}

QStringList RankedFolders(const QString &sourceRoot)
{
    QStringList ranked;
    for (const QString &folder : Folders(sourceRoot)) {
        // A folder comes before its inner folders, so the inner ones may use its files and not the
        // other way round. The variable is named after the path: "core/ui" gives CORE_UI_FOLDERS.
        ranked << folder;
        // core's list is CORE_FOLDERS, editor's EDITOR_FOLDERS: after the folder's own files.
        const QString name = QString(folder).replace(u'/', u'_').toUpper() + QStringLiteral("_FOLDERS");
        for (const QString &inner : setList(sourceRoot, folder, name))
            ranked << folder + u'/' + inner;
    }
    return ranked;
}

QStringList AppOnlyFolders(const QString &sourceRoot)
{
    return rootList(sourceRoot, QStringLiteral("HALMEX_APP_ONLY"));
}

// An empty result means that no violation was found; otherwise each entry names the file and what
// it includes or links.
QStringList Violations(const QString &sourceRoot)
{
    const QStringList folders = RankedFolders(sourceRoot);
    const QStringList appOnly = AppOnlyFolders(sourceRoot);
    QStringList found;

    // Only includes in quotes are matched; those in angle brackets are not checked.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    // Each library to the folder that defines it, then what it links.
    static const QRegularExpression library(QStringLiteral(R"(halmex_library\(\s*([A-Za-z0-9_]+)([^)]*)\))"));
    static const QRegularExpression link(
        QStringLiteral(R"(target_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\))"));
    QHash<QString, QString> libraryFolder;
    QList<std::pair<QString, QString>> links; // (CMakeLists file, the library and its dependencies)
    for (const QString &folder : folders) {
        for (const QString &file : filesUnder(sourceRoot, folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp"),
                                                                    QStringLiteral("*.in")})) {
            const int own = rankOf(folders, file);
            if (own != rankOf(folders, folder))
                continue; // a later folder nested inside this one is checked on its own
            for (const QRegularExpressionMatch &m : include.globalMatch(readText(QDir(sourceRoot).filePath(file)))) {
                const QString header = m.captured(1);
                const int rank = rankOf(folders, header);
                // An equal or lower rank passes: a file of rank 3 may include from 3 but not from
                // 5. A header outside the listed folders has rank -1 and passes this test, so
                // tests/ is checked by its name.
                if (rank > own || header.startsWith(QLatin1String("tests/"))
                    || intoAppOnly(appOnly, file, header))
                    found << file + QStringLiteral(" includes ") + header;
            }
        }
        for (const QString &file : filesUnder(sourceRoot, folder, {QStringLiteral("CMakeLists.txt")})) {
            if (rankOf(folders, QFileInfo(file).path()) != rankOf(folders, folder))
                continue;
            const QString text = readText(QDir(sourceRoot).filePath(file));
            for (const QRegularExpressionMatch &m : library.globalMatch(text)) {
                libraryFolder.insert(m.captured(1), QFileInfo(file).path());
                // Everything up to the closing parenthesis is kept, source names included; words
                // that name no library drop out in the last loop.
                links.append({file, m.captured(1) + m.captured(2)});
            }
            for (const QRegularExpressionMatch &m : link.globalMatch(text))
                links.append({file, m.captured(1) + m.captured(2)});
        }
    }
    // Runs after all folders are read, because a link may name a library defined in a later
    // folder, which is the very case to report.
    for (const auto &[file, words] : links) {
        const int own = rankOf(folders, QFileInfo(file).path());
        for (const QString &word : words.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts)) {
            const auto it = libraryFolder.constFind(word);
            // A word that names no library found above, such as a keyword or an outside library,
            // is passed over.
            if (it != libraryFolder.constEnd()
                && (rankOf(folders, *it) > own || intoAppOnly(appOnly, QFileInfo(file).path(), *it)))
                found << file + QStringLiteral(" links ") + word;
        }
    }
    return found;
}

} // namespace buildorder
