#pragma once

#include "platform/dbf/Column.h"
#include "platform/sql/Database.h"
#include "platform/sql/DatabaseImpl.h"
#include "platform/sql/Dataset.h"
#include "platform/sql/Filter.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace sql {

struct Dataset::Impl {
    bool open = false;
    QStringList names;
    QList<FieldType> types;
    QList<bool> typeKnown;         // from the declared column type
    QList<QVariantList> rows;
    QList<qint64> keys;            // a stable id per loaded row (bookmarks)
    qint64 nextKey = 0;

    // Table mode: the database, the table's real path, its columns and each row's rowid.
    Database::Impl *db = nullptr;
    QString file;
    dbf::Columns columns;
    QList<qint64> rowids;
    quint64 fileId = 0;            // the file the record numbers belong to
    void requireSameFile();

    // Cursor over the visible rows.
    QList<int> visible;
    bool filterOn = false;
    QString filterText;
    std::unique_ptr<filter::Expression> filterExpression;
    int pos = -1;
    bool eof = true;
    bool bof = true;

    State state = State::Browse;
    QVariantList buffer;
    QList<bool> touched;

    // Receives the rows of the statement that opens the dataset.
    RowSink sink();
    // Called once the rows are in: settles the field types and goes to the first row.
    void opened();

    bool tableMode() const { return db != nullptr; }
    int currentRow() const { return pos >= 0 && pos < visible.size() ? visible[pos] : -1; }
    void rebuildVisible();
    QVariant converted(int field, const QVariant &engineValue) const;
    QVariantList readRow(qint64 rowid);
    int requireField(const QString &name) const;
    // The field of a name without regard to case, -1 when none; each name as asked is looked up
    // once (rows are read by name many times over).
    int findField(const QString &name) const;
    mutable QHash<QString, int> fieldsByName;
};

} // namespace sql
