/*
 * Shows an open dataset as a table by moving its cursor to the asked row for each value read.
 * Value, and data through it, therefore change the current row that callers of Rows() see,
 * although both are const.
 */
#include "editor/household/DatasetModel.h"

TDatasetModel::TDatasetModel(QStringList fields, QStringList titles, QObject *parent)
    : QAbstractTableModel(parent), fields_(std::move(fields)), titles_(std::move(titles))
{
}

void TDatasetModel::SetRows(sql::Dataset rows)
{
    // The reset brackets the swap, so attached views drop indexes that would point into the old
    // rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QVariant TDatasetModel::Value(int row, const QString &field) const
{
    if (!rows_.isOpen() || !rows_.moveTo(row))
        return {};
    return rows_.value(field);
}

int TDatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !rows_.isOpen() ? 0 : rows_.recordCount();
}

int TDatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant TDatasetModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QVariant v = Value(index.row(), fields_.at(index.column()));
    return v.isNull() ? QVariant(QString()) : QVariant(v.toString());
}

QVariant TDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A title list shorter than the fields gives an empty heading past its end.
    return titles_.value(section);
}
