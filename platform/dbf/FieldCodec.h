#pragma once

#include "platform/dbf/Column.h"

#include <QString>
#include <QVariant>

// Field values to and from their bytes in a record.
namespace dbf::codec {

QVariant decode(const char *field, const Column &column);

// Writes the value into the column's width at field. Throws platform::Error naming the table
// and the field when the value cannot be stored (a number too wide, a text that is no number,
// a date out of range).
void encode(const QVariant &value, const Column &column, char *field, const QString &tableName);

} // namespace dbf::codec
