#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace documents::page {

// A text as consecutive views: of the model, and of the marker's replacement the caller keeps.
// The repeat of a row is a few views instead of a copy of the whole model.
using TextPieces = QList<QByteArrayView>;

QByteArray JoinPieces(const TextPieces &pieces);

// The first Marker becomes Replacement and the table row that holds it (from its row mark
// "\irow<RowNumber>" to the definition of row RowNumber + 1) is repeated Copies times right after
// itself: the line break in front of the row's mark moves to just before it, the one after the
// next row's mark to just before that mark, and the copies follow one line each. False, and the
// pieces the text unchanged, when there is no marker or (with copies to make) either row mark
// is missing (the first mark is looked for from the marker's line back to the second line, the
// next from the marker's line on to the line before the last).
bool RepeatModelRowPieces(QByteArrayView text, QByteArrayView marker, QByteArrayView replacement, int rowNumber,
                          int copies, TextPieces &pieces);

// The same on an RTF file, rewritten in place; false and the file unchanged when it is missing.
bool RepeatModelRow(const QString &FileName, const QByteArray &Marker, const QByteArray &Replacement, int RowNumber,
                    int Copies);

} // namespace documents::page
