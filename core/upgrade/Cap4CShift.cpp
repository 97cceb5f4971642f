/*
 * Moves the values of four Cap4C columns three places up and sets the vacated ones to 0, while
 * adding S28 to S30. It first works out, for each new column, where its value comes from, then
 * copies the rows through that map into a table beside the old one, which finally replaces it. The
 * presence of S28 marks the work as done, so running the step again changes nothing.
 */
#include "core/upgrade/UpgradeSteps.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/upgrade/ColumnChanges.h"
#include "core/upgrade/TableReplace.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"

#include <QHash>

namespace upgrade {

void ShiftCap4C(const reg::RegisterContext &context)
{
    const QString file = schema::tableFile(context.DataFolder, QStringLiteral("Cap4C"));
    QString why;
    std::optional<dbf::Table> old = upkeep::OpenForItself(context.Db, file, &why);
    if (!old)
        throw platform::Error(why);
    // The columns and the move come in one new file: a table with S28 has been moved.
    if (ColumnOf(old->columns(), QStringLiteral("S28")))
        return;
    const dbf::Columns columns = WithShapeColumns(old->columns(), QStringLiteral("Cap4C"),
                                                  {QStringLiteral("S28"), QStringLiteral("S29"), QStringLiteral("S30")});
    // New column to old one: S24 goes to S27, S25 to S28, S26 to S29 and S27 to S30. An empty
    // source means that the column restarts at 0.
    static const QHash<QString, QString> movedFrom = {
        {QStringLiteral("S30"), QStringLiteral("S27")}, {QStringLiteral("S29"), QStringLiteral("S26")},
        {QStringLiteral("S28"), QStringLiteral("S25")}, {QStringLiteral("S27"), QStringLiteral("S24")},
        {QStringLiteral("S26"), QString()},             {QStringLiteral("S25"), QString()},
        {QStringLiteral("S24"), QString()},
    };
    // Must differ from -1, which stands for a column that the old table lacks and gives a null
    // value instead of 0.
    constexpr int kZero = -2;
    QList<int> source; // the old column of each new one (-1: none), kZero for a row that starts at 0
    for (const dbf::Column &c : columns) {
        const auto moved = movedFrom.constFind(c.name.toUpper());
        source << (moved == movedFrom.cend() ? old->columnIndex(c.name)
                   : moved->isEmpty()        ? kZero
                                             : old->columnIndex(*moved));
    }
    TableBeside fresh(old->path());
    {
        dbf::Table out = dbf::Table::create(fresh.path(), columns);
        QList<QVariantList> rows;
        auto flush = [&] {
            out.appendMany(rows);
            rows.clear();
        };
        old->scan([&](qint64, const char *raw) {
            // Rows marked deleted are not carried over.
            if (dbf::Table::isDeleted(raw))
                return true;
            QVariantList values;
            // A row with S24 = 5 and S27 = 9 is written with S24 = 0, S27 = 5 and S30 = 9. Reading
            // from the old row keeps the overlapping moves from overwriting each other.
            for (int from : source)
                values << (from == kZero ? QVariant(qint64(0)) : from < 0 ? QVariant() : old->decode(raw, from));
            rows << values;
            if (rows.size() >= 4096)
                flush();
            return true;
        });
        // Writes the last, partly filled batch. The block then ends and destroys the new table's
        // object before its file takes the old one's place.
        flush();
    }
    fresh.replace(*old);
}

} // namespace upgrade
