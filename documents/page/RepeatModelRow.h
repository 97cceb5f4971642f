#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace documents::page {

// Rewrites the RTF file: the first Marker becomes Replacement and the table row that holds it
// (from its row mark "\irow<RowNumber>" to the definition of row RowNumber + 1) is repeated
// Copies times right after itself. False, and the file unchanged, when the file is missing,
// holds no marker, or (with copies to make) lacks either row mark.
bool RepeatModelRow(const QString &FileName, const QByteArray &Marker, const QByteArray &Replacement, int RowNumber,
                    int Copies);

// The same on lines in memory; false and the lines unchanged on the same conditions.
bool RepeatModelRowInLines(QList<QByteArray> &lines, const QByteArray &marker, const QByteArray &replacement,
                           int rowNumber, int copies);

// The file as lines (CR LF or LF ends, the ends dropped), and back with CR LF.
QList<QByteArray> SplitLines(const QByteArray &bytes);
QByteArray JoinLines(const QList<QByteArray> &lines);

} // namespace documents::page
