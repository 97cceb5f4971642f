#pragma once

#include "platform/dbf/Table.h"

#include <QString>

// A table built anew under a temp name beside the one it replaces, renamed over it only once
// whole and on disk, so that a failure or a kill leaves the old table or the new one, whole.
namespace upgrade {

class TableBeside {
public:
    // The new table's temp name beside tableFile (one that a later start removes when left).
    explicit TableBeside(const QString &tableFile);
    ~TableBeside(); // removes the temp table unless it replaced the old one
    TableBeside(const TableBeside &) = delete;
    TableBeside &operator=(const TableBeside &) = delete;

    const QString &path() const { return path_; }
    // Flushes the new table and renames it over the old one, which the caller holds exclusively
    // (so nobody wrote it since it was read) and which is closed afterwards. platform::Error
    // when it cannot.
    void replace(dbf::Table &old);

private:
    QString path_;
    bool done_ = false;
};

// Copies the table file into folder under the first free name of base + ".dbf", base + "1.dbf",
// ... base + "99.dbf", flushed to disk; an earlier copy is never overwritten. Returns the copy's
// path; platform::Error when none can be made.
QString KeepBackupCopy(const QString &tableFile, const QString &folder, const QString &base);

} // namespace upgrade
