#pragma once

#include "editor/chapters/Chapters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sql {
class Database;
}

// A fixed chapter's year row spread over its grid: each stored whole number shown in its unit,
// computed in whole numbers.
namespace editor {

// The form in which a stored whole number is shown.
enum class Shown {
    HaAri,       // whole square metres as hectares and ares: two cells
    Hundredths,  // hundredths (of a square metre, of a hectare) with two decimals
    Thousandths, // grams as kilograms with three decimals
    Whole,       // the stored whole number
};

Shown ShownOf(chapters::StoredUnit unit);

// The texts of one stored value in its cells; a value that reads as 0 leaves its cell empty.
QStringList ShownTexts(qint64 stored, Shown shown);

// The value cells of every row in grid row order; each list holds the texts of the grid's
// columns 2, 3, ... The stored value of a column is asked by its name (0 when absent).
QList<QStringList> ChapterCells(const chapters::ChapterInfo &chapter, const std::function<qint64(const QString &column)> &stored);

// The same from the household's year row, read with one query; every cell empty without a row.
QList<QStringList> ReadChapterCells(sql::Database &db, const QString &dataFolder, const chapters::ChapterInfo &chapter,
                                    qint64 idid, int year);

} // namespace editor
