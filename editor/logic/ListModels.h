#pragma once

#include "editor/logic/HouseholdRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>

namespace sql {
class Dataset;
}

namespace editor {

// The ten columns of the household list; a row marked in PROBLEME is drawn in red.
class HouseholdListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(HouseholdRows rows);
    const HouseholdRows &rows() const { return rows_; }

    static const QStringList &Fields();
    static const QStringList &Titles();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    HouseholdRows rows_;
};

// The rows of a record page's dataset, read-only, every column under its own name.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void load(sql::Dataset &rows); // the visible rows
    void clear();
    void setColumnBackground(int column, const QColor &colour);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList fields_;
    QList<QVariantList> rows_;
    QHash<int, QColor> backgrounds_;
};

} // namespace editor
