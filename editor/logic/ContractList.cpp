/*
 * Supplies the contract pages with their query, totals, search filter and table model, one code
 * path serving leases and concessions through the lease flag. The flag picks the table, the id
 * column and the column list. Rows of the query's dataset are copied into ContractListModel by
 * load, and the view then reads only that copy, so load must run again after the dataset changes.
 * TotalsOf and load both walk the dataset and leave it on its first row.
 */
#include "editor/logic/ContractList.h"

#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "core/settings/Currency.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QDate>

namespace editor {
namespace {

struct Column {
    const char *field;
    const char *title;
};

const QList<Column> &columns(bool lease)
{
    static const QList<Column> leases = {
        {"NO", "Nr. crt."},          {"NUME", "Nume si prenume arendas/arendator"},
        {"NRCON", "Numar"},          {"DATACON", "Data incheierii"},
        {"PER0", "De la data"},      {"PER1", "La data"},
        {"SUPPRIM", "Primita"},      {"SUPDATA", "Data"},
        {"CATEGS", "Categoria de folosinta"}, {"BLOCF", "Nr. bloc fizic"},
        {"TARLA", "Denumire Tarla"}, {"NRTARLA", "Numar Tarla"},
        {"NRPARC", "Numar Parcela"}, {"REDEVENTA", "Redeventa (lei)"}};
    // Concessions reuse the lease columns without the last one, REDEVENTA, and with two titles
    // replaced. This relies on leases being initialised first and on the order of its entries: a
    // column added after REDEVENTA would be the one dropped instead.
    static const QList<Column> concessions = [] {
        QList<Column> c = leases.mid(0, leases.size() - 1);
        c[0].title = "Nr crt";
        c[1].title = "Nume si prenume concendent/concesionar";
        return c;
    }();
    return lease ? leases : concessions;
}

QString hectares(Currency value)
{
    const QString text = QString::number(value.toDouble(), 'f', 4);
    return text;
}

Currency amount(const QVariant &value)
{
    // A null, or a number that fromDouble can't convert, counts as zero, so one empty area doesn't
    // spoil a total.
    return value.isNull() ? Currency() : Currency::fromDouble(value.toDouble()).value_or(Currency());
}

} // namespace

PageQuery ContractListQuery(const QString &dataFolder, bool lease, qint64 idid)
{
    // Builds one WHEN branch per land category, numbered from 1 as CATEG stores it: the first name
    // in the list answers to code 1. Quotes inside a name are doubled to keep the SQL literal
    // whole, and a code outside the list gives an empty name.
    QString names;
    const QStringList &categories = LandCategories();
    for (int i = 0; i < categories.size(); ++i)
        names += QStringLiteral(" WHEN %1 THEN '%2'").arg(i + 1).arg(QString(categories[i]).replace(u'\'', QStringLiteral("''")));
    const QString table = sql::table(schema::tableFile(dataFolder, lease ? QStringLiteral("Cap15A") : QStringLiteral("Cap15B")));
    return {QStringLiteral("SELECT C.*, CASE C.CATEG%1 ELSE '' END AS CATEGS FROM %2 C WHERE C.IDID = ? ORDER BY C.%3")
                .arg(names, table, lease ? QStringLiteral("ID15A") : QStringLiteral("ID15B")),
            {idid},
            {}};
}

ContractTotals TotalsOf(sql::Dataset &rows)
{
    Currency received, given;
    for (rows.first(); !rows.eof(); rows.next()) {
        received = received + amount(rows.value(QStringLiteral("SUPPRIM")));
        given = given + amount(rows.value(QStringLiteral("SUPDATA")));
    }
    // The loop ends past the last row, so the cursor is put back for whoever shows the dataset
    // next.
    rows.first();
    return {hectares(received), hectares(given)};
}

QString ContractSearchFilter(const QString &activeFilter, const QString &number, const QString &block)
{
    QString filter = activeFilter;
    const auto add = [&](const char *field, const QString &value) {
        if (value.isEmpty())
            return;
        // AND is added only when something precedes it: with no active filter and only a block
        // typed, the result is the single BLOCF condition.
        if (!filter.isEmpty())
            filter += QStringLiteral(" AND ");
        filter += QStringLiteral("(%1=%2)").arg(QLatin1String(field), sql::Dataset::filterLiteral(value));
    };
    add("NRCON", number);
    add("BLOCF", block);
    return filter;
}

ContractListModel::ContractListModel(bool lease, QObject *parent)
    : QAbstractTableModel(parent)
    , lease_(lease)
{
}

void ContractListModel::load(sql::Dataset &rows)
{
    beginResetModel();
    rows_.clear();
    // A dataset that isn't open leaves the model empty.
    if (rows.isOpen())
        for (rows.first(); !rows.eof(); rows.next()) {
            QVariantMap row;
            // Keys are stored in upper case and fieldAt raises its argument the same way, which
            // makes field lookup independent of case.
            for (const sql::Field &f : rows.fields())
                row.insert(f.name.toUpper(), f.value);
            rows_ << row;
        }
    endResetModel();
    if (rows.isOpen())
        rows.first();
}

qint64 ContractListModel::idAt(int row) const
{
    // Outside the list fieldAt returns an invalid QVariant, which toLongLong turns into 0.
    return fieldAt(row, lease_ ? QStringLiteral("ID15A") : QStringLiteral("ID15B")).toLongLong();
}

QVariant ContractListModel::fieldAt(int row, const QString &field) const
{
    return row >= 0 && row < rows_.size() ? rows_[row].value(field.toUpper()) : QVariant();
}

int ContractListModel::rowOfId(qint64 id) const
{
    for (int r = 0; r < rows_.size(); ++r)
        if (idAt(r) == id)
            return r;
    return -1;
}

int ContractListModel::rowCount(const QModelIndex &parent) const
{
    // Qt asks for the children of a cell through a valid parent; a flat table must answer 0.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ContractListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns(lease_).size());
}

QVariant ContractListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QString field = QLatin1String(columns(lease_).at(index.column()).field);
    // The running number comes from the position in the list, row 0 showing 1, and not from the
    // contract's id.
    if (field == u"NO")
        return index.row() + 1;
    const QVariant value = fieldAt(index.row(), field);
    // Areas take the same path as the totals, so a null area shows as "0.0000" and the figures
    // agree in form.
    if (field == u"SUPPRIM" || field == u"SUPDATA")
        return hectares(amount(value));
    if (field == u"REDEVENTA")
        return QString::number(value.toDouble(), 'f', 2);
    // Only a value of type QDate is reformatted; a date held as text falls through and is shown as
    // stored, trimmed.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString().trimmed();
}

QVariant ContractListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns(lease_).size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QLatin1String(columns(lease_).at(section).title);
}

} // namespace editor
