#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace dbf {
class Table;
}

// Passes over a table of the import's working copy that write its records in place, through
// the table store but not the SQL layer: the copy is the conversion's alone, and a failure throws
// it away, so a pass needs no transaction, only the bytes it changes.
namespace importgen {

// The table of the copy, held exclusively while a pass runs; its errors name the file.
class InPlaceTable {
public:
    explicit InPlaceTable(const QString &file);
    ~InPlaceTable();
    InPlaceTable(const InPlaceTable &) = delete;
    InPlaceTable &operator=(const InPlaceTable &) = delete;

    // The column's index; platform::Error naming the table and the column when it has none.
    int column(const QString &name) const;
    int findColumn(const QString &name) const; // -1 when it has none
    QVariant decode(const char *record, int column) const;
    // The bytes the column holds for the value, put into the record.
    void put(QByteArray &record, int column, const QVariant &value) const;
    // The column's bytes copied from another record of the table.
    void copy(QByteArray &record, int column, const QByteArray &from) const;
    // The value of column from put into column to of the same record.
    void move(QByteArray &record, int to, int from) const;
    // A record of the table holding the values (the others blank).
    QByteArray encode(const QVariantList &values) const;
    int columnCount() const;

    // Visits every record not marked deleted, in order; edit changes its bytes, or returns
    // false for a record that goes (marked deleted). Written a block at a time, then closed.
    void rewrite(const std::function<bool(QByteArray &record)> &edit);

private:
    QString name_;
    std::unique_ptr<dbf::Table> table_;
    mutable QHash<QPair<int, qint64>, QByteArray> numbers_; // the encoded records of put's whole numbers
};

} // namespace importgen
