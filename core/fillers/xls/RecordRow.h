#pragma once

#include "platform/sql/Dataset.h"
#include "platform/xls/Sheet.h"

#include <QHash>
#include <QString>

// The markers of the xls templates and the filling of a record row from a dataset's record,
// the same for both xls fillers.
namespace xlsfill {

// The letters a-z in capitals; other characters as they are.
QString asciiUpper(const QString &text);
// A cell's text as a marker: trimmed, the letters a-z in capitals.
QString markerKey(const QString &text);

// The rows of the active sheet that hold a "#DBF" cell; each such cell is emptied (in every
// row its first one). The first row found when firstOnly (the scan then stops there), else
// the last; 0 when there is none.
int takeRecordRow(xls::Sheet &sheet, bool firstOnly);

// Fills one record row: "%NRCRT" gets the running number, "#" + a field name the field's value
// in the current record (texts as text; other fields as numbers, dates as day numbers, an
// unreadable value as 0, and 0 as an empty cell). Cells that match nothing stay as copied.
class RecordFiller {
public:
    explicit RecordFiller(const sql::Dataset &data);
    void fill(xls::Sheet &sheet, int row, int number) const;

private:
    const sql::Dataset &data_;
    QHash<QString, int> fields_; // "#NAME" -> the first field of that name
};

} // namespace xlsfill
