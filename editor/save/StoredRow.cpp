/*
 * Turns a chapter's grid into a flat list of whole numbers and builds the SQL text that reads,
 * creates and updates the matching year row. Parameters are bound by position, so the list and the
 * statements must follow the same column order, that of columnNames().
 */
#include "editor/save/StoredRow.h"

#include "editor/grids/SurfaceFunctions.h"
#include "platform/sql/Database.h"

#include <QStringList>

namespace save {

namespace {

qint64 storedValue(const chapters::Family &family, const grids::GridCells &grid, int row)
{
    // A value of 1.25 gives 125 as Hundredths and 1250 as Thousandths.
    switch (family.unit) {
    case chapters::StoredUnit::AreaPair: return grids::GetHaAri(grid, family.column, row);
    case chapters::StoredUnit::Hundredths: return grids::readNumber(grid.cell(family.column, row)).scaledWhole(100);
    case chapters::StoredUnit::Thousandths: return grids::readNumber(grid.cell(family.column, row)).scaledWhole(1000);
    case chapters::StoredUnit::Whole: return grids::readWhole(grid.cell(family.column, row));
    }
    return 0;
}

} // namespace

QList<qint64> StoredValues(const chapters::ChapterInfo &chapter, const grids::GridCells &grid)
{
    QList<qint64> values;
    values.reserve(chapter.rowCount() * qsizetype(chapter.families.size()));
    // Rows outside, families inside: with 3 families, row 1 of family 2 lands at index 1 * 3 + 2 =
    // 5. Swapping the loops would bind values to the wrong columns.
    for (int row = 0; row < chapter.rowCount(); ++row)
        for (const chapters::Family &family : chapter.families)
            values.append(storedValue(family, grid, row));
    return values;
}

QString SelectStatement(const chapters::ChapterInfo &chapter, const QString &tableFile)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? AND ANUL = ?")
        .arg(chapter.columnNames().join(QStringLiteral(", ")), sql::table(tableFile));
}

QString UpdateStatement(const chapters::ChapterInfo &chapter, const QString &tableFile)
{
    QStringList set;
    for (const QString &column : chapter.columnNames())
        set.append(column + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?")
        .arg(sql::table(tableFile), set.join(QStringLiteral(", ")));
}

QString GuardedUpdateStatement(const chapters::ChapterInfo &chapter, const QString &tableFile)
{
    // In SQL a NULL never equals a parameter, so without COALESCE a row with a blank field could
    // never match. With n columns the statement takes 2n + 2 parameters.
    QStringList unchanged;
    for (const QString &column : chapter.columnNames())
        unchanged.append(QStringLiteral("COALESCE(%1, 0) = ?").arg(column));
    return UpdateStatement(chapter, tableFile) + QStringLiteral(" AND ") + unchanged.join(QStringLiteral(" AND "));
}

QString ZeroRowStatement(const chapters::ChapterInfo &chapter, const QString &tableFile)
{
    const QStringList columns = chapter.columnNames();
    // Only the key is bound; three columns give VALUES (?, ?, 0, 0, 0).
    return QStringLiteral("INSERT INTO %1 (IDID, ANUL, %2) VALUES (?, ?%3)")
        .arg(sql::table(tableFile), columns.join(QStringLiteral(", ")), QStringLiteral(", 0").repeated(columns.size()));
}

} // namespace save
