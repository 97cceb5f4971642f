#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// The index rebuild and the weekly pack that the start runs before the main window opens.
namespace upkeep {

// The tables indexed on IDID: every register table but Volume, Log and Adeverinte, in the
// order of TableNames.
const QStringList &IndexedTables();

// The one place that renews the indexes of a table file: an index file of another program
// (the production-index flag and the .mdx) is dropped, and the layer's own index file (its key
// indexes, IDID among them) is built anew. Raises platform::Error when the table cannot be indexed.
void RebuildTableIndexes(const QString &tableFile);
// Drops the indexes of a table file: the production-index flag, the .mdx and the layer's own
// index file (which the layer builds again when the table is next used).
void DropTableIndexes(const QString &tableFile);
// The production-index flag and .mdx of every indexed table of dataFolder dropped.
void DropIndexes(const QString &dataFolder);
// Behind the progress window: every indexed table's foreign index dropped and the IDID index
// built; a table that cannot be indexed is passed over.
void RebuildIndexes(const QString &dataFolder);
// Removes the records marked deleted; the table is taken for itself. An error (another
// workstation holding the table among them) is a platform::Error to the caller.
void PackTable(sql::Database *db, const QString &tableFile);

// Start step: with the indexing option on and LASTINDEX before today, the indexes are rebuilt
// and today is stored in LASTINDEX. True when they were rebuilt.
bool DailyIndexRebuild(const reg::RegisterContext &context, bool indexare, const QDate &today);

// What the weekly pack did at one start.
struct PackReport {
    bool due = false;    // a new week: every register table was to be packed
    QStringList packed;  // file names of the tables rewritten, in the order of TableNames
    QStringList held;    // left for a later start: another workstation had them open
};

// Start step: each register table whose file holds whole records past its header's count is
// named in the log with the number found (other programs take them for absent; the counters'
// reset takes their ids into account). Returns the log lines written.
QStringList LogRecordsPastCount(const reg::RegisterContext &context);

// Start step: in a week other than LASTPACK's, LASTPACK := this week and every register table is
// packed, where a pack changes it (a table without rows marked deleted keeps its file and its
// index file); a table that another workstation holds is left, named in the log, and packed at the
// next start (kept in PACKAMANAT until then), whether that start is due or not. begin runs once
// before a due pack; step after each table of it. A table that cannot be packed for another
// reason raises platform::Error.
PackReport WeeklyPack(const reg::RegisterContext &context, const QDateTime &now, const std::function<void()> &begin = {},
                      const std::function<void()> &step = {});

} // namespace upkeep
