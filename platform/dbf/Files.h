#pragma once

#include "platform/dbf/Table.h"

#include <QString>

// File-level helpers on tables, beside the Table class.
namespace dbf {

// The path of an existing file whose name matches that of path without regard to case, in the
// folder of path (an exact match is preferred); an empty string when there is none.
QString findFile(const QString &path);

// True when a table file of that name exists (without regard to case).
bool tableExists(const QString &path);

// For a name ending in ".dbf" (any case) whose file can be opened for reading and writing:
// clears the production-index flag (header byte 28) and deletes the .mdx of the same name beside
// it (a missing one is no error). Any other name, or a file that cannot be opened, is left alone.
// Returns true when the flag was cleared.
bool clearMdxFlag(const QString &tableFile);

// Opens the table exclusively and packs it (see Table::pack).
void packTable(const QString &tableFile);

// True when the table file exists and cannot be read for any reason but another program
// holding it (damage, a file that is no table, a read error).
bool isUnreadable(const QString &tableFile);

// The stamp of the file as it is on disk now (invalid when the file cannot be read).
ChangeStamp readStamp(const QString &tableFile);

// The whole records the file holds past the count of its header (legal in dBase: readers take
// them for absent, and the next append writes over the first), as raw bytes in file order; they
// run up to the end marker. Errors name the table.
QList<QByteArray> RecordsPastCount(const QString &tableFile);
// The largest whole value of a number column among those records, 0 when none holds one (or the
// table has no such column): so that an id they hold is not handed out again.
qint64 LargestPastCount(const QString &tableFile, const QString &column);

} // namespace dbf
