#include "editor/positions/PositionRemoval.h"

#include "core/helpers/Vocab.h"
#include "editor/positions/RegisterStore.h"
#include "platform/shell/InUse.h"
#include "platform/sql/Database.h"

#include <QDir>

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
    for (const QString &table : PositionTables(withIdentification)) {
        store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID IN %2").arg(store.table(table), in), values);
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
