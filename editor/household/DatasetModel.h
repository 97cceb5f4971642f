#pragma once

#include "platform/sql/Dataset.h"

#include <QAbstractTableModel>
#include <QStringList>

// A read-only grid model over the rows of a SELECT: the named fields as columns under their
// titles. The model owns the rows it shows.
class TDatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    TDatasetModel(QStringList fields, QStringList titles, QObject *parent = nullptr);

    void SetRows(sql::Dataset rows);
    sql::Dataset &Rows() { return rows_; }
    // The value of a field of a row (a null value for a row out of range).
    QVariant Value(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList fields_;
    QStringList titles_;
    mutable sql::Dataset rows_;
};
