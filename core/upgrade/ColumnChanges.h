#pragma once

#include "platform/dbf/Column.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace reg {
class RegisterContext;
}

// Columns added to and widened in tables of older versions, through the table store's
// restructure (the table rewritten beside itself and renamed over it).
namespace upgrade {

// The column of that name (without regard to case), if the table has it.
std::optional<dbf::Column> ColumnOf(const dbf::Columns &columns, const QString &name);
// The columns of a table file as stored.
dbf::Columns ColumnsOf(const QString &tableFile);

// The table's columns with the named ones of its current shape added, each after the column
// that comes before it in the shape (at the end when the table has none of those).
dbf::Columns WithShapeColumns(const dbf::Columns &columns, const QString &tableName, const QStringList &names);

// Adds the named columns of the table's shape (blank in every row). platform::Error when the
// table cannot be restructured, another workstation holding it among the reasons.
void AddShapeColumns(const reg::RegisterContext &context, const QString &tableName, const QStringList &names);

// Widens a column of a table to width. A table that another workstation holds is left for a later
// start and named in the log; any other failure is named in the log too, and the table stays as
// it was. True when widened.
bool WidenColumn(const reg::RegisterContext &context, const QString &tableName, const QString &column, int width);

} // namespace upgrade
