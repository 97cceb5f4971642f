/*
 * Stores the grid's texts in one flat list, row after row, and serves them to Qt's views. Code
 * writes through setCell, which signals the view at once, or through one signal at the end when an
 * update is running. Reads and writes outside the shape are harmless: they give an empty text or
 * do nothing.
 */
#include "editor/grids/NiceGridModel.h"

TNiceGridModel::TNiceGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void TNiceGridModel::setShape(const QStringList &titles, int rows)
{
    beginResetModel();
    titles_ = titles;
    rows_ = rows;
    // Widened before multiplying, so the product is not limited to int. All texts start empty and
    // all columns editable.
    cells_ = QList<QString>(qsizetype(rows) * titles.size());
    readOnly_ = QList<bool>(titles.size(), false);
    endResetModel();
}

void TNiceGridModel::setReadOnlyColumn(int column, bool readOnly)
{
    if (column >= 0 && column < readOnly_.size())
        readOnly_[column] = readOnly;
}

bool TNiceGridModel::isReadOnlyColumn(int column) const
{
    return column >= 0 && column < readOnly_.size() && readOnly_[column];
}

bool TNiceGridModel::inside(int column, int row) const
{
    // Both bounds matter in a flat list: with 5 columns, column 5 of row 0 would land on column 0
    // of row 1.
    return column >= 0 && column < columnCount() && row >= 0 && row < rows_;
}

QString TNiceGridModel::cell(int column, int row) const
{
    return inside(column, row) ? cells_[qsizetype(row) * columnCount() + column] : QString();
}

void TNiceGridModel::setCell(int column, int row, const QString &text)
{
    if (!inside(column, row))
        return;
    // With 10 columns, column 3 of row 2 is slot 23. Read-only marks are not tested, since they
    // bind the user and not code.
    QString &slot = cells_[qsizetype(row) * columnCount() + column];
    if (slot == text)
        return;
    slot = text;
    // Only remembers that something changed; endUpdate sends the signal.
    if (updates_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void TNiceGridModel::beginUpdate()
{
    ++updates_;
}

void TNiceGridModel::endUpdate()
{
    // An unmatched call is ignored, and an inner one only lowers the count.
    if (updates_ == 0 || --updates_ > 0)
        return;
    if (changedInUpdate_ && rows_ > 0 && columnCount() > 0) {
        changedInUpdate_ = false;
        // One signal covers the whole grid, however few cells changed.
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    }
}

int TNiceGridModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_;
}

int TNiceGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount();
}

QVariant TNiceGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell(index.column(), index.row());
    case Qt::BackgroundRole:
        if (cellBackground) {
            QColor colour;
            cellBackground(index.column(), index.row(), colour);
            // A colour left invalid falls through to an empty value, and the view paints its usual
            // background.
            if (colour.isValid())
                return colour;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TNiceGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles_.size())
        return titles_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TNiceGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The view opens an editor only for cells with this flag, and the grid's paste tests it too.
    if (index.isValid() && !isReadOnlyColumn(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}
