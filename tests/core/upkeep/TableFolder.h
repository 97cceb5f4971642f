#pragma once

#include "core/schema/TableShapes.h"
#include "core/ui/ProductName.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace upkeeptest {

// A program folder whose data folder holds every register table as the start makes it, with
// Versiune20 of the current version unless a test says otherwise.
struct TableFolder {
    testsupport::TestRegister reg{testsupport::TestRegister::Tables::All};
    QTemporaryDir &root = reg.root;
    sql::Database &db = reg.db;
    reg::RegisterContext &context = reg.context;

    TableFolder() { context.SetId(QStringLiteral("Versiune20"), Currency::fromInt(kMinorVersion)); }

    QString table(const QString &name) const { return schema::tableFile(context.DataFolder, name); }

    // The table made anew with these columns and rows, as an older version left it.
    void remake(const QString &name, const dbf::Columns &columns, const QList<QVariantList> &rows = {})
    {
        db.release(table(name));
        QFile::remove(table(name));
        dbf::Table t = dbf::Table::create(table(name), columns);
        t.appendMany(rows);
    }

    // The current shape of a table without the named columns.
    static dbf::Columns shapeWithout(const QString &name, const QStringList &left)
    {
        dbf::Columns columns = schema::shapeOf(name);
        columns.removeIf([&](const dbf::Column &c) { return left.contains(c.name); });
        return columns;
    }

    QList<QVariantList> rows(const QString &name) const
    {
        const dbf::Table t = dbf::Table::open(table(name), dbf::OpenMode::ReadOnly);
        QList<QVariantList> all;
        for (qint64 r = 0; r < t.recordCount(); ++r) {
            const dbf::Record record = t.read(r);
            if (!record.deleted)
                all << record.values;
        }
        return all;
    }

    dbf::Columns columns(const QString &name) const
    {
        return dbf::Table::open(table(name), dbf::OpenMode::ReadOnly).columns();
    }

    QByteArray bytes(const QString &name) const
    {
        QFile f(table(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The Log rows' actions.
    QStringList logActions() const
    {
        QStringList actions;
        const dbf::Table t = dbf::Table::open(table(QStringLiteral("Log")), dbf::OpenMode::ReadOnly);
        const int at = t.columnIndex(QStringLiteral("ACTIUNE"));
        for (qint64 r = 0; r < t.recordCount(); ++r)
            actions << t.read(r).values.value(at).toString();
        return actions;
    }
};

} // namespace upkeeptest
