/*
 * Reads the table of saves and marks rows in it as deleted, and turns its day counts into dates
 * and times. Reading and deleting both go through Find first, so a file with other columns is
 * refused before any row is touched.
 */
#include "maintenance/remote/SavesList.h"

#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

#include <cmath>

namespace remote {

namespace {

const QDate DayZero(1899, 12, 30);

struct Columns {
    int id, dayCount, remark;
};

Columns Find(const dbf::Table &table) {
    const Columns columns{table.columnIndex(QStringLiteral("IDSTOC")), table.columnIndex(QStringLiteral("DATAORA")),
                          table.columnIndex(QStringLiteral("OBS"))};
    // A missing column has a negative index, which must not reach the values[] lookups of the
    // callers.
    if (columns.id < 0 || columns.dayCount < 0 || columns.remark < 0)
        throw platform::Error(QStringLiteral("Fisierul %1 nu este lista salvarilor.").arg(table.path()));
    return columns;
}

} // namespace

QDateTime DayCountDateTime(double dayCount) {
    // The finite test comes first, since NaN would pass both comparisons and then be cast to a
    // whole number.
    if (!std::isfinite(dayCount) || dayCount < 0 || dayCount > 2958465) // to 31.12.9999
        return {};
    // 45292.75 splits into day 45292, which is 1 January 2024, and 0.75 * 86400 = 64800 seconds,
    // which is 18:00.
    const double days = std::floor(dayCount);
    // Rounded to the second, as the moment was stored.
    qint64 seconds = std::llround((dayCount - days) * 86400.0);
    QDateTime moment(DayZero.addDays(qint64(days)), QTime(0, 0));
    // Rounding can give a full 86400 seconds; adding them to midnight moves on to the next day,
    // where building a QTime from them would fail.
    return moment.addSecs(seconds);
}

QString DayCountDate(double dayCount) {
    const QDateTime moment = DayCountDateTime(dayCount);
    return moment.isValid() ? moment.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString DayCountTime(double dayCount) {
    const QDateTime moment = DayCountDateTime(dayCount);
    return moment.isValid() ? moment.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QList<SavedCopy> ReadSavesList(const QString &file) {
    const dbf::Table table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    const Columns columns = Find(table);
    QList<SavedCopy> rows;
    for (qint64 recno = 0; recno < table.recordCount(); ++recno) {
        const dbf::Record record = table.read(recno);
        if (record.deleted)
            continue;
        rows.push_back({record.values[columns.id].toLongLong(), record.values[columns.dayCount].toDouble(),
                        record.values[columns.remark].toString()});
    }
    return rows;
}

void DeleteSavedCopy(const QString &file, qint64 id) {
    dbf::Table table = dbf::Table::open(file, dbf::OpenMode::ReadWrite);
    const Columns columns = Find(table);
    for (qint64 recno = 0; recno < table.recordCount(); ++recno) {
        const dbf::Record record = table.read(recno);
        // A null id converts to 0, so without the null test deleting id 0 would also take the rows
        // that have no id. The loop does not stop at the first match, since an id may occur on
        // several rows.
        if (!record.deleted && !record.values[columns.id].isNull() && record.values[columns.id].toLongLong() == id)
            table.setDeleted(recno);
    }
}

} // namespace remote
