#include "editor/positions/PositionRemoval.h"

#include "core/helpers/Vocab.h"
#include "editor/positions/RegisterStore.h"
#include "core/schema/TableShapes.h"
#include "platform/dbf/Files.h"
#include "platform/shell/InUse.h"
#include "platform/sql/Database.h"

#include <QDir>

#include <algorithm>

namespace positions {

QString Placeholders(int n)
{
    QStringList marks;
    for (int k = 0; k < n; ++k)
        marks << QStringLiteral("?");
    return u'(' + marks.join(u',') + u')';
}

QVariantList Values(const QList<qint64> &numbers)
{
    QVariantList values;
    for (const qint64 n : numbers)
        values << n;
    return values;
}

QStringList CertificateFiles(const RegisterStore &store, const QList<qint64> &idIds)
{
    QStringList files;
    if (idIds.isEmpty() || store.certificatesFolder.isEmpty())
        return files;
    sql::Dataset rows = store.db().select(QStringLiteral("SELECT IDADEVEL FROM %1 WHERE IDID IN %2")
                                            .arg(store.table(QStringLiteral("AdevElib")), Placeholders(idIds.size())),
                                        Values(idIds));
    for (rows.first(); !rows.eof(); rows.next())
        if (!rows.value(0).isNull())
            files << QDir(store.certificatesFolder)
                         .filePath(QString::number(wholeNumber(rows.value(0))) + QStringLiteral(".rtf"));
    return files;
}

namespace {

// The table's file as the program names it: the names above are in capitals, and a name in the
// file's own case is found on disk by one look instead of a read of the whole folder.
QString fileOf(const QString &folder, const QString &table)
{
    for (const QString &name : schema::creationOrder())
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return schema::tableFile(folder, name);
    return schema::tableFile(folder, table);
}

} // namespace

QStringList PositionTables(bool withIdentification)
{
    const int last = TableNames().indexOf(QStringLiteral("DECLARATII"));
    const int first = withIdentification ? 1 : 2;
    return TableNames().mid(first, last - first + 1);
}

void DeletePositionRows(const RegisterStore &store, const QList<qint64> &idIds, bool withIdentification)
{
    if (idIds.isEmpty())
        return;
    const QString in = Placeholders(idIds.size());
    const QVariantList values = Values(idIds);
    // In the order of the files' paths, the order in which every writer takes tables: each table
    // is taken by its own statement, held only from there to the commit, and never one that
    // another writer holding it could be waiting on.
    QStringList files;
    for (const QString &table : PositionTables(withIdentification)) {
        const QString file = fileOf(store.dataFolder(), table);
        const QString found = dbf::findFile(file);
        files.append(found.isEmpty() ? file : found);
    }
    std::sort(files.begin(), files.end());
    for (const QString &file : std::as_const(files)) {
        store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID IN %2").arg(sql::table(file), in), values);
        store.stepBusy();
    }
    for (const QString &contracts : {QStringLiteral("Cap15A"), QStringLiteral("Cap15B")})
        store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID2 IN %2").arg(store.table(contracts), in), values);
}

void RemoveFiles(const QStringList &files)
{
    for (const QString &file : files)
        shell::removeUnlessInUse(file);
}

} // namespace positions
