/*
 * Feeds Qt table views from rows held in memory. One model shows a fixed set of household fields
 * through HouseholdRows, the other copies whatever columns a dataset has. Both replace their
 * content between beginResetModel and endResetModel, so that attached views drop their old indexes
 * and read the new sizes. Their cell texts go through one helper, which gives dates a common form.
 */
#include "editor/logic/ListModels.h"

#include "platform/sql/Dataset.h"

#include <QBrush>
#include <QDate>

namespace editor {
namespace {

// A QDate of 5 March 2024 shows as "05.03.2024"; other types, date-times included, take QVariant's
// own text, and null gives an empty one.
QString shown(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString();
}

} // namespace

void HouseholdListModel::reset(HouseholdRows rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Parallel to Titles(): a column's field and its heading share one index, so a change here needs
// the same change there. data() accepts stored and calculated names alike.
const QStringList &HouseholdListModel::Fields()
{
    static const QStringList fields = {QStringLiteral("POZ"),     QStringLiteral("NUMEAF"),  QStringLiteral("ROL"),
                                       QStringLiteral("ADRESAAF"), QStringLiteral("ANULATS"), QStringLiteral("POZNOUA"),
                                       QStringLiteral("PAG"),     QStringLiteral("TELEFON"), QStringLiteral("NUIS"),
                                       QStringLiteral("TIPGOSP")};
    return fields;
}

const QStringList &HouseholdListModel::Titles()
{
    static const QStringList titles = {QStringLiteral("Pozitia"),   QStringLiteral("Denumire gospodarie"),
                                       QStringLiteral("ROL unic"),  QStringLiteral("Domiciliul"),
                                       QStringLiteral("Anulat"),    QStringLiteral("Poz. noua"),
                                       QStringLiteral("Pagina"),    QStringLiteral("Telefon"),
                                       QStringLiteral("ID:RO"),     QStringLiteral("Tip gosp.")};
    return titles;
}

int HouseholdListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    return parent.isValid() ? 0 : rows_.count();
}

int HouseholdListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Fields().size());
}

QVariant HouseholdListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return shown(rows_.value(index.row(), Fields()[index.column()]));
    // PROBLEME is not among the shown columns; it is read from the row behind the cell. The column
    // is not looked at, so the whole row turns red.
    if (role == Qt::ForegroundRole && !rows_.text(index.row(), QStringLiteral("PROBLEME")).trimmed().isEmpty())
        return QBrush(Qt::red);
    return {};
}

// Sections outside the titles, vertical headers and other roles fall back to Qt's defaults, which
// number the rows.
QVariant HouseholdListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Titles().size())
        return Titles()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Replaces names and rows together, so that column indexes fit both. Column backgrounds survive a
// load and go with clear().
void DatasetTableModel::load(sql::Dataset &rows)
{
    beginResetModel();
    fields_ = rows.fieldNames();
    rows_.clear();
    for (rows.first(); !rows.eof(); rows.next()) {
        QVariantList row;
        for (int i = 0; i < rows.fieldCount(); ++i)
            row.append(rows.value(i));
        rows_.append(row);
    }
    // The copy leaves the dataset past its last row; this puts it back on the first for the
    // caller.
    rows.first();
    endResetModel();
}

void DatasetTableModel::clear()
{
    beginResetModel();
    fields_.clear();
    rows_.clear();
    backgrounds_.clear();
    endResetModel();
}

void DatasetTableModel::setColumnBackground(int column, const QColor &colour)
{
    if (column >= 0)
        backgrounds_.insert(column, colour);
    // Rows already on screen need the signal to repaint. An empty model has no cells to name in
    // it, and the stored colour applies once rows are loaded.
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(int(rows_.size()) - 1, column), {Qt::BackgroundRole});
}

int DatasetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int DatasetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant DatasetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered by column alone, so the colour runs down the full height of the table.
    if (role == Qt::BackgroundRole && backgrounds_.contains(index.column()))
        return QBrush(backgrounds_.value(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    return shown(rows_[index.row()][index.column()]);
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < fields_.size())
        return fields_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace editor
