/*
 * Builds column descriptions with names in capitals; width counts bytes in the record, so a date
 * has 8 and decimals stay 0 except for numbers.
 */
#include "platform/dbf/Column.h"

namespace dbf {

Column Column::decimal(const QString &name, int precision, int scale)
{
    return Column{name.toUpper(), ColumnType::Numeric, precision, scale};
}

Column Column::character(const QString &name, int width)
{
    return Column{name.toUpper(), ColumnType::Character, width, 0};
}

Column Column::date(const QString &name)
{
    return Column{name.toUpper(), ColumnType::Date, 8, 0};
}

} // namespace dbf
