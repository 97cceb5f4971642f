/*
 * Keeps the register of issued certificates: rows in AdevElib and, for each id, a document in the
 * certificates folder. The id is the link between the two: RecordIssued stores the one the caller
 * supplies, IssuedFile derives the file name from it, and DeleteIssued uses it to remove both. The
 * table path is rebuilt from the context's data folder on each call, so no state is held here.
 */
#include "documents/certissue/IssuedList.h"

#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QDir>
#include <QFile>

namespace documents::cert {

namespace {

QString issuedTable(const reg::RegisterContext &context)
{
    return sql::table(QDir(context.DataFolder).filePath(QStringLiteral("AdevElib.dbf")));
}

} // namespace

QString IssuedFile(const QString &certificatesFolder, qint64 id)
{
    return QDir(certificatesFolder).filePath(QString::number(id) + QStringLiteral(".rtf"));
}

QList<IssuedCertificate> ListIssued(const reg::RegisterContext &context, qint64 idid)
{
    sql::Dataset r = context.Database(QStringLiteral("AdevElib"))
                         .select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY DATAA, NRA").arg(issuedTable(context)),
                                 {idid});
    QList<IssuedCertificate> rows;
    for (r.first(); !r.eof(); r.next()) {
        auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString().trimmed(); };
        auto number = [&](const char *c) { return r.value(QLatin1String(c)).toLongLong(); };
        // The values fill IssuedCertificate by position, so their order must follow the struct's
        // fields.
        rows.append({number("IDADEVEL"), number("IDADEV"), number("IDID"), r.value(QStringLiteral("DATAA")).toDate(),
                     number("NRA"), text("BENEF"), text("TIPADEV"), text("AUTOR"), text("SERVESTE")});
    }
    return rows;
}

void RecordIssued(const reg::RegisterContext &context, IssuedCertificate row)
{
    // Columns and parameters pair up by position. The author comes from the context, so row.author
    // is ignored. Each text is cut after cleaning, so the limit applies to what is really stored.
    context.Database(QStringLiteral("AdevElib"))
        .execute(QStringLiteral("INSERT INTO %1 (IDADEVEL, IDADEV, IDID, DATAA, NRA, BENEF, TIPADEV, AUTOR, SERVESTE) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(issuedTable(context)),
                 {row.id, row.kindId, row.idid, row.date, row.number, helpers::SqlSafe(row.holder).left(68),
                  helpers::SqlSafe(row.kind).left(50), helpers::SqlSafe(context.UserLabel).left(40),
                  helpers::SqlSafe(row.serves).left(50)});
}

void DeleteIssued(const reg::RegisterContext &context, const QString &caption, const IssuedCertificate &row,
                  const QString &certificatesFolder)
{
    // The log entry comes first, so the attempt is recorded even if the deletion then fails.
    context.WriteLog(QString(), QStringLiteral("Stergere Adeverinta ") + caption + QStringLiteral(" - ") + QString::number(row.number));
    context.Database(QStringLiteral("AdevElib"))
        .execute(QStringLiteral("DELETE FROM %1 WHERE IDADEVEL = ?").arg(issuedTable(context)), {row.id});
    // If the DELETE throws, this line is not reached and the row keeps its document. The result is
    // not checked, so a file already gone does not stop the deletion.
    QFile::remove(IssuedFile(certificatesFolder, row.id));
}

} // namespace documents::cert
