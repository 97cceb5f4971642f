#pragma once

#include "platform/dbf/Column.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The Siruta table of the data folder and how it is built from the code list.
namespace siruta {

// "Siruta.dbf"
QString tableFileName();

// CODJUD DECIMAL(6,0), JUDET CHAR(32), TIPLOC CHAR(1), SJUD CHAR(3), UAT CHAR(40), SUAT CHAR(6),
// LOC CHAR(40), SLOC CHAR(6).
const dbf::Columns &tableColumns();

// The eight fields of one line of the code list, cut at the commas from left to right; the
// eighth is the rest of the line. Fewer than eight fields give a shorter list.
QStringList splitLine(const QString &line);

// Builds the table at fileName from the code list (Windows-1250, one locality a line, blank
// lines passed over) and returns the number of rows. The rows are written to a temp table
// beside fileName, which is flushed and then given the name fileName only when whole; on any
// failure (a damaged line, a list without lines, a full disk, an exception from step) the temp table is removed and
// fileName is not created. step runs after each block of rows (to keep the window alive).
// Errors are platform::Error; a file named fileName that already exists is one of them.
int buildCodeTable(const QString &fileName, const QByteArray &codeList, const std::function<void()> &step = {});

// Builds the table at fileName from the program's own code list (resource SIRUTA, MODEL), after
// removing the temp tables of killed builds beside it. A missing list is a platform::Error.
int buildCodeTableFromProgramList(const QString &fileName, const std::function<void()> &step = {});

// Removes the temp tables that builds killed before they could clean up (older than an hour, so
// that a build running elsewhere on a shared folder is left alone).
void removeStaleBuilds(const QString &folder);

} // namespace siruta
