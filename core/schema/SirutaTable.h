#pragma once

#include <QByteArray>
#include <QString>

namespace schema {

// Creates the locality-code table at fileName (the caller makes sure no file of that name
// exists) and fills it from the code list: Windows-1250 text, one locality a line, eight fields
// separated by commas (CODJUD, JUDET, TIPLOC, SJUD, UAT, SUAT, LOC, SLOC; the last one is the
// rest of the line); blank lines are passed over. Returns the number of rows written.
int buildSirutaTable(const QString &fileName, const QByteArray &codeList);

} // namespace schema
