/*
 * Builds the SELECT that fetches one household's rows from a .dbf table and turns columns of the
 * current row into numbers, trimmed text or dates. An empty dataset gets a fallback value, so
 * callers can read columns without testing for a row first.
 */
#include "documents/certtexts/ChapterSource.h"

#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QDir>

namespace documents::cert {

QString ChapterSource::table(const char *name) const
{
    return sql::table(QDir(dataFolder).filePath(QLatin1String(name) + QStringLiteral(".dbf")));
}

sql::Dataset ChapterSource::rows(const char *name, bool ofYear, const QString &order) const
{
    // The ? marks are filled by position: idid goes first, and year is appended only together with
    // its own clause.
    QString statement = QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(table(name));
    QVariantList params{idid};
    if (ofYear) {
        statement += QStringLiteral(" AND ANUL = ?");
        params.append(year);
    }
    if (!order.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + order;
    return db.select(statement, params);
}

double Number(const sql::Dataset &row, const QString &column)
{
    if (row.isEmpty())
        return 0;
    return row.value(column).toDouble();
}

QString Text(const sql::Dataset &row, const QString &column)
{
    if (row.isEmpty())
        return {};
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString DateText(const sql::Dataset &row, const QString &column)
{
    const QDate d = row.isEmpty() ? QDate() : row.value(column).toDate();
    // 30.12.1899 is day zero of the OLE date count, so a date stored as 0 prints "-" too.
    return d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
}

} // namespace documents::cert
