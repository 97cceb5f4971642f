#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace sql {
class Dataset;
}

// The rows of the household list as opened, with their calculated fields: what the list shows and
// what the current household reads.
namespace editor {

class HouseholdRows {
public:
    void load(sql::Dataset &list, int yearInWork);
    void clear();

    bool isOpen() const { return open_; }
    int count() const { return int(rows_.size()); }
    // A stored column or a calculated field of a row; null for a row out of range.
    QVariant value(int row, const QString &field) const;
    QString text(int row, const QString &field) const { return value(row, field).toString(); }
    qint64 idid(int row) const { return value(row, QStringLiteral("IDID")).toLongLong(); }

    int rowOfPosition(const QString &position) const; // the first row whose POZ equals it; -1 when none
    int rowOfIdid(qint64 idid) const;                 // -1 when none

private:
    bool open_ = false;
    int year_ = 0;
    QHash<QString, int> columns_; // upper-case name -> index
    QList<QVariantList> rows_;
};

} // namespace editor
