#pragma once

#include "editor/grids/GridCells.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>

// The cells of a TNiceGrid: text by column and row. Columns marked read-only take no input.
// While an update runs (beginUpdate .. endUpdate, nested), writes are not shown; the last
// endUpdate shows them all at once.
class TNiceGridModel : public QAbstractTableModel, public grids::GridCells {
    Q_OBJECT

public:
    explicit TNiceGridModel(QObject *parent = nullptr);

    void setShape(const QStringList &titles, int rows);
    void setReadOnlyColumn(int column, bool readOnly);
    bool isReadOnlyColumn(int column) const;
    const QStringList &titles() const { return titles_; }

    // Called for each cell painted: may set the background colour (left invalid: the grid's own).
    std::function<void(int column, int row, QColor &background)> cellBackground;

    // GridCells
    int rowCount() const override { return rows_; }
    int columnCount() const override { return int(titles_.size()); }
    QString cell(int column, int row) const override;
    void setCell(int column, int row, const QString &text) override;
    void beginUpdate() override;
    void endUpdate() override;
    bool updating() const { return updates_ > 0; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool inside(int column, int row) const;

    QStringList titles_;
    int rows_ = 0;
    QList<QString> cells_;
    QList<bool> readOnly_;
    int updates_ = 0;
    bool changedInUpdate_ = false;
};
