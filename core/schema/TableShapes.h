#pragma once

#include "platform/dbf/Column.h"

#include <QString>
#include <QStringList>

// The shapes of the register tables: every column with its type and width, in file order.
// Units: chapters 2a, 3, 4a, 4a1, 5c, 5d, 6 and the areas of 5b and of the parcels hold whole
// square metres; 4b1, 4b2, 4c hundredths of a square metre; 10a, 10b hundredths of a hectare
// (surfaces) and grams (quantities); 5a, 5b (trees), 7, 8, 9 pieces or heads; members' land
// hectares with four decimals (gardens in ares, buildings in square metres); pre-emptions and
// contracts hectares with four decimals; buildings square metres with two decimals.
namespace schema {

// The tables in the order the start creates them: the 33 register tables and Siruta.
const QStringList &creationOrder();

// The columns of a table by its name (without regard to case); empty for an unknown name.
dbf::Columns shapeOf(const QString &tableName);

// One fixed chapter table: IDID, ANUL, then per grid row n the columns of its families,
// interleaved (TOT1, LOC1, ..., TOT2, ...), each DECIMAL(width, 0).
struct ChapterFamily {
    QString prefix;
    int width;
};
struct ChapterShape {
    QString table;
    int rows;
    QList<ChapterFamily> families;
};
const QList<ChapterShape> &chapterShapes();

// The table file of a table in a folder: <folder>/<Table>.dbf.
QString tableFile(const QString &folder, const QString &tableName);

// Creates the table at fileName when no file of that name exists (compared without regard to
// case); an existing file is left as it is, whatever its columns. True when it was created.
bool createIfMissing(const QString &fileName, const dbf::Columns &columns);

} // namespace schema
