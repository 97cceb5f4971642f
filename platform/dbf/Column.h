#pragma once

#include <QList>
#include <QString>

namespace dbf {

// Field types. Tables are created with Character, Numeric and Date; Logical and Float are read
// (and written back) in tables made by other dBase programs.
enum class ColumnType { Character, Numeric, Date, Logical, Float };

// One field of a table: its name (up to 10 characters, stored in capitals), its type, its width
// in bytes and, for numbers, its decimals.
struct Column {
    QString name;
    ColumnType type = ColumnType::Character;
    int width = 1;
    int decimals = 0;

    // DECIMAL(p,s): a numeric field of width p with s decimals (the sign and the point count
    // in the width, as dBase stores the number as text).
    static Column decimal(const QString &name, int precision, int scale = 0);
    // CHAR(w)
    static Column character(const QString &name, int width);
    // DATE: 8 bytes, YYYYMMDD
    static Column date(const QString &name);

    friend bool operator==(const Column &, const Column &) = default;
};

using Columns = QList<Column>;

} // namespace dbf
