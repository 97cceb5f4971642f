#pragma once

#include "editor/chapters/Chapters.h"
#include "editor/grids/GridCells.h"

#include <QList>
#include <QString>

// A fixed chapter's year row in its stored units, made from the grid, and the statements that
// read, create and write it. Every value is a bound parameter.
namespace save {

// The value of every stored column (in ChapterInfo::columnNames order) from the grid as it stands:
// area pairs in whole square metres, hundredths and thousandths as whole numbers, counts whole.
QList<qint64> StoredValues(const chapters::ChapterInfo &chapter, const grids::GridCells &grid);

// SELECT of the stored columns of one household's year row; binds IDID, ANUL.
QString SelectStatement(const chapters::ChapterInfo &chapter, const QString &tableFile);
// UPDATE of every stored column; binds the values in order, then IDID, ANUL.
QString UpdateStatement(const chapters::ChapterInfo &chapter, const QString &tableFile);
// The same UPDATE, made only while the row still holds the values expected (a blank field counts
// as 0); binds the values in order, IDID, ANUL, then the expected values in order.
QString GuardedUpdateStatement(const chapters::ChapterInfo &chapter, const QString &tableFile);
// INSERT of the household's all-zero year row; binds IDID, ANUL.
QString ZeroRowStatement(const chapters::ChapterInfo &chapter, const QString &tableFile);

} // namespace save
