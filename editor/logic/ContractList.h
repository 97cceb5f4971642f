#pragma once

#include "editor/logic/RecordPages.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace sql {
class Dataset;
}

// The contract pages P24 (leases, Cap15A) and P25 (concessions, Cap15B): their query, the rows
// they show with the running number and the category's name, their totals and the filter of a
// contract search.
namespace editor {

// Every column of the table for the household, ordered by the contract id, with CATEGS, the
// name of the land category.
PageQuery ContractListQuery(const QString &dataFolder, bool lease, qint64 idid);

// The sums over the rows a list shows, hectares "0.0000".
struct ContractTotals {
    QString received, given; // SUPPRIM ("Primit:"), SUPDATA ("Dat:")
};
ContractTotals TotalsOf(sql::Dataset &rows);

// The active-contract filter followed by the number and block conditions typed into the search,
// those left empty dropped.
QString ContractSearchFilter(const QString &activeFilter, const QString &number, const QString &block);

class ContractListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ContractListModel(bool lease, QObject *parent = nullptr);

    void load(sql::Dataset &rows); // the visible rows, the dataset left on its first
    qint64 idAt(int row) const;     // 0 out of range
    QVariant fieldAt(int row, const QString &field) const;
    int rowOfId(qint64 id) const;   // -1 when not listed

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool lease_;
    QList<QVariantMap> rows_;
};

} // namespace editor
