/*
 * Works out new column lists for existing tables and has the tables rewritten to them.
 * WithShapeColumns only computes a list, which AddShapeColumns applies at once and other upgrade
 * steps can use for a rewrite of their own. The two functions that change a table differ in
 * failure: AddShapeColumns raises platform::Error, while WidenColumn catches it, writes to the log
 * and returns false.
 */
#include "core/upgrade/ColumnChanges.h"

#include "core/register/RegisterContext.h"
#include "core/log/Log.h"
#include "core/schema/TableShapes.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

namespace upgrade {

namespace {

qsizetype indexOf(const dbf::Columns &columns, const QString &name)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

std::optional<dbf::Column> ColumnOf(const dbf::Columns &columns, const QString &name)
{
    const qsizetype at = indexOf(columns, name);
    return at < 0 ? std::nullopt : std::optional<dbf::Column>(columns[at]);
}

dbf::Columns ColumnsOf(const QString &tableFile)
{
    return dbf::Table::open(tableFile, dbf::OpenMode::ReadOnly).columns();
}

dbf::Columns WithShapeColumns(const dbf::Columns &columns, const QString &tableName, const QStringList &names)
{
    const dbf::Columns shape = schema::shapeOf(tableName);
    dbf::Columns result = columns;
    for (const QString &name : names) {
        const qsizetype inShape = indexOf(shape, name);
        // Names unknown to the shape are ignored and columns already there are kept as they are,
        // so a repeated call adds nothing twice.
        if (inShape < 0 || indexOf(result, name) >= 0)
            continue;
        qsizetype at = result.size();
        // Walks back through the shape to the nearest predecessor that the table has. With shape
        // A, B, C, D and a table A, D, adding C passes over the absent B, finds A at 0 and inserts
        // at 1: A, C, D. The search is in result, so a column added earlier in this loop can be
        // the predecessor of the next.
        for (qsizetype before = inShape - 1; before >= 0; --before) {
            const qsizetype found = indexOf(result, shape[before].name);
            if (found >= 0) {
                at = found + 1;
                break;
            }
        }
        result.insert(at, shape[inShape]);
    }
    return result;
}

void AddShapeColumns(const reg::RegisterContext &context, const QString &tableName, const QStringList &names)
{
    const QString file = schema::tableFile(context.DataFolder, tableName);
    QString why;
    std::optional<dbf::Table> table = upkeep::OpenForItself(context.Db, file, &why);
    if (!table)
        throw platform::Error(why);
    table->restructure(WithShapeColumns(table->columns(), tableName, names));
}

bool WidenColumn(const reg::RegisterContext &context, const QString &tableName, const QString &column, int width)
{
    const QString file = schema::tableFile(context.DataFolder, tableName);
    QString failure;
    try {
        QString why;
        if (std::optional<dbf::Table> table = upkeep::OpenForItself(context.Db, file, &why)) {
            dbf::Columns columns = table->columns();
            const qsizetype at = indexOf(columns, column);
            // Raised for the handler below, so a missing column ends as a log entry and a false
            // result.
            if (at < 0)
                throw platform::Error(QStringLiteral("coloana %1 lipseste").arg(column));
            // The width is set as given, without comparing it with the present one; the caller
            // must pass a larger value.
            columns[at].width = width;
            table->restructure(columns);
            return true;
        }
        // Reached when the table could not be opened for this program alone; nothing has been
        // changed yet.
        upkeep::LogLeftForLater(context, QStringLiteral("Largire coloana %1").arg(column), file);
        return false;
    } catch (const platform::Error &error) {
        failure = error.message();
    }
    // Cut to the width of the log's action text. The column and file names come first, so a long
    // error message loses its end and not the names.
    context.WriteLog({}, QStringLiteral("Coloana %1 din %2 nu a fost largita: %3")
                          .arg(column, upkeep::LogName(file), failure)
                          .left(logbook::kActionWidth));
    return false;
}

} // namespace upgrade
