#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Formula token streams: finding the cell references in them (to move them when rows or
// columns are inserted or deleted, and when a row is copied), and turning the small formula
// language of the templates into tokens and back.
namespace xls {

// A formula cell: tokens, extra data of array constants, and the cached result.
struct Formula {
    QByteArray tokens;
    QByteArray extra;
    QByteArray result = QByteArray(8, '\0'); // the 8 result bytes of the record
    quint16 flags = 0x0002;                  // recalculate on load
    QString cachedText;                      // the following STRING record, when the result is text
    QByteArray array;                        // the ARRAY record when this cell anchors an array formula
    QByteArray table;                        // a TABLE record kept as it was
    bool operator==(const Formula &) const = default;
};

namespace formula {

// Coordinates are 0-based here.
constexpr int MaxRow = 65535;
constexpr int MaxColumn = 255;

struct Ref {
    int sheetRef = -1;  // -1: the formula's own sheet; else the 3D index (into EXTERNSHEET)
    bool area = false;
    bool anchor = false; // the array or shared formula anchor of a tExp token
    int row1 = 0, row2 = 0, col1 = 0, col2 = 0;
    bool row1Rel = true, row2Rel = true, col1Rel = true, col2Rel = true;
    bool error = false;  // set to make the reference #REF!
};

// Calls fn on every reference; writes the changes back. False when a token is not understood
// (the tokens are then left as they were).
bool visitRefs(QByteArray &tokens, QByteArray &extra, const std::function<void(Ref &)> &fn);

// True when every token is understood.
bool parsable(const QByteArray &tokens, const QByteArray &extra);

// Moves one reference for an insertion (count > 0) or deletion (count < 0) of rows or columns
// at `at`. An area grows when rows are inserted below its first row and at or above its last;
// inserting at its first row moves it, as spreadsheet programs do. Whole columns stay whole.
void shiftRef(Ref &r, bool rows, int at, int count);

// Tokens of a shared formula (relative references) made concrete for the cell at row, col.
QByteArray materialize(const QByteArray &sharedTokens, int row, int col);

// Compiles a formula text such as "SUM(C5:C9)*2" (with or without a leading "=").
// sheetRef gives the 3D index of a sheet named in a reference ("Sheet1!A1:B2"), or -1 when
// there is no such sheet. Raises platform::Error for a text it cannot read.
QByteArray compile(const QString &text, const std::function<int(const QString &)> &sheetRef = {});

// The formula text of tokens, without "="; sheetName names 3D references. Empty when a token
// is not understood.
QString decompile(const QByteArray &tokens, const std::function<QString(int)> &sheetName = {});

// The text of a cell or token error code (0x07 -> "#DIV/0!").
QString errorText(quint8 code);
QString columnName(int col);              // 0 -> "A"
QString cellName(int row, int col);       // 0,0 -> "A1"
bool parseCellName(const QString &text, int &row, int &col); // "B3" -> 2,1

} // namespace formula
} // namespace xls
