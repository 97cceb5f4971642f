/*
 * Copies a table file into a native SQLite database: its columns give the CREATE TABLE, its
 * undeleted rows go through one prepared insert, and its key definitions become indexes once the
 * rows are in. The table is created before the insert is prepared, since SQLite resolves names at
 * that point. The caller's database must not yet hold a table of that name.
 */
#include "bench/support/NativeCopy.h"

#include "platform/dbf/KeyIndex.h"
#include "platform/dbf/Table.h"

#include <QFileInfo>
#include <QStringList>

namespace benchsupport {

namespace {

// Any type other than character or date is stored as a number: 0 decimals give INTEGER, 2 give
// REAL.
QString nativeType(const dbf::Column &c)
{
    if (c.type == dbf::ColumnType::Character)
        return QStringLiteral("TEXT");
    if (c.type == dbf::ColumnType::Date)
        return QStringLiteral("DATE");
    return c.decimals == 0 ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
}

} // namespace

void CopyToNative(NativeDatabase &native, const QString &file)
{
    const dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    const QString name = QFileInfo(file).completeBaseName();
    QStringList defs, marks;
    for (const dbf::Column &c : t.columns()) {
        defs.append(c.name + QLatin1Char(' ') + nativeType(c));
        marks.append(QStringLiteral("?"));
    }
    native.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, defs.join(u',')));
    NativeStatement insert(native.Handle(), QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, marks.join(u',')));
    // One transaction around all the rows; otherwise each insert would be a commit of its own.
    native.Exec(QStringLiteral("BEGIN"));
    t.scan([&](qint64, const char *raw) {
        if (dbf::Table::isDeleted(raw))
            return true;
        insert.Reset();
        for (int i = 0; i < t.columns().size(); ++i)
            insert.Bind(i + 1, t.decode(raw, i));
        insert.Step();
        return true;
    });
    native.Exec(QStringLiteral("COMMIT"));
    int n = 0;
    // Index names must be unique in the whole database, hence the table name with a running
    // number, such as CAP7_1 and CAP7_2.
    for (const dbf::keyindex::Definition &d : dbf::keyindex::definitionsFor(t.columns())) {
        QStringList cols;
        for (int c : d.columns)
            cols.append(t.columns()[c].name);
        native.Exec(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%3)").arg(name).arg(++n).arg(cols.join(u',')));
    }
}

} // namespace benchsupport
