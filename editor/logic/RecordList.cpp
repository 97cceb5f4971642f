/*
 * Serves the record lists of three chapters with one table model. The constructor picks the id
 * column and the shown columns by chapter, and load copies the dataset into maps keyed by field
 * name and adds the calculated dates. Display goes from data through textAt, which formats by
 * value type and field name; idAt and rowOfId translate between rows and record ids. The dataset
 * is not needed after load.
 */
#include "editor/logic/RecordList.h"

#include "platform/sql/Dataset.h"

#include <QDate>

namespace editor {

namespace {

// A null or invalid date gives an empty text.
QString dateText(const QVariant &value)
{
    return value.toDate().isValid() ? value.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A date shown only with its number: "dd.MM.yyyy", or none as the chapter shows none.
QString dateWithNumber(const QVariantMap &row, const char *date, const char *number, const QString &none)
{
    return row.value(QLatin1String(number)).toString().trimmed().isEmpty() ? none : dateText(row.value(QLatin1String(date)));
}

} // namespace

// The chapter is fixed for the model's life. A number other than 12 or 13 gets the columns of
// chapter 14.
RecordListModel::RecordListModel(int chapter, QObject *parent) : QAbstractTableModel(parent)
{
    switch (chapter) {
    case 12:
        idColumn_ = QStringLiteral("ID12");
        // Where a caption has two lines, the first is the heading of a group and the second the
        // column's own; the columns that follow in the group carry just their own line, as "2"
        // does after "1". Field and caption are kept as bare pointers, so they must be literals or
        // live as long as the model.
        columns_ = {{"AVIZNR", "Aviz consultativ\nNumar"},
                    {"AVIZDATA", "Aviz consultativ\nData"},
                    {"PROD1", "Produse pentru care se solicita atestatul\n1"},
                    {"PROD2", "2"},
                    {"PROD3", "3"},
                    {"PROD4", "4"},
                    {"ATESTNR", "Atestat nr./data eliberarii/vizarii\nNumar"},
                    {"ATESTDATAS", "Data"},
                    {"CARSERIA", "Carnet de comercializare seria/nr./data elib.\nSeria"},
                    {"CARNR", "Numar"},
                    {"CARDATAS", "Data"}};
        break;
    case 13:
        idColumn_ = QStringLiteral("ID13");
        columns_ = {{"NUMED", "Numele si prenumele defunctului"},
                    {"DATAD", "Data decesului"},
                    {"NUMES", "Date despre succesibili\nNume si prenume"},
                    {"LOCS", "Localitatea"},
                    {"STRNR", "Str./Nr."},
                    {"NRINREG", "Inregistrare\nNumar"},
                    {"DATAINREG", "Data"},
                    {"SPN", "SPN/BIN catre care se transmite"}};
        break;
    default:
        idColumn_ = QStringLiteral("ID14");
        columns_ = {{"NRO", "Oferta de vanzare\nNumar"},
                    {"DATAO", "Data"},
                    {"SUPRAF", "Suprafata  (ha)"},
                    {"CARTE", "Numarul de carte funciara"},
                    {"NRAVIZ", "Aviz final MADR/DADR\nNumar"},
                    {"DATAAVIZS", "Data"},
                    {"NRADEV", "Adeverinta de vanzare libera\nNumar"},
                    {"DATAADEVS", "Data"},
                    {"NUMEC", "Cumparator - Numele si prenumele"},
                    {"PRET", "Pretul (lei)"}};
        break;
    }
}

void RecordListModel::load(sql::Dataset &rows)
{
    beginResetModel();
    rows_.clear();
    for (rows.first(); !rows.eof(); rows.next()) {
        QVariantMap row;
        // The keys keep the dataset's spelling and QVariantMap tells case apart, so the names in
        // columns_ and idColumn_ must match it exactly.
        for (int f = 0; f < rows.fieldCount(); ++f)
            row.insert(rows.fieldName(f), rows.value(f));
        // The four dates are added whatever the chapter; where the number's column is absent it
        // counts as blank, and no shown column uses the result.
        row.insert(QStringLiteral("ATESTDATAS"), dateWithNumber(row, "ATESTDATA", "ATESTNR", QString()));
        row.insert(QStringLiteral("CARDATAS"), dateWithNumber(row, "CARDATA", "CARNR", QString()));
        // NRAVIZ "15" with 5 March 2024 gives "05.03.2024" and a blank NRAVIZ gives "-"; a number
        // without a valid date gives an empty text, not "-".
        row.insert(QStringLiteral("DATAAVIZS"), dateWithNumber(row, "DATAAVIZ", "NRAVIZ", QStringLiteral("-")));
        row.insert(QStringLiteral("DATAADEVS"), dateWithNumber(row, "DATAADEV", "NRADEV", QStringLiteral("-")));
        rows_.append(row);
    }
    // Leaves the dataset on its first row again after the copy.
    rows.first();
    endResetModel();
}

void RecordListModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// The id column depends on the chapter: ID12, ID13 or ID14.
qint64 RecordListModel::idAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_[row].value(idColumn_).toLongLong() : 0;
}

int RecordListModel::rowOfId(qint64 id) const
{
    for (int r = 0; r < rows_.size(); ++r)
        if (idAt(r) == id)
            return r;
    return -1;
}

// The field need not be a shown column: whatever the dataset held can be asked for, and an unknown
// name gives an empty text.
QString RecordListModel::textAt(int row, const QString &field) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    const QVariant value = rows_[row].value(field);
    // The calculated dates are already strings and skip this branch, which serves stored ones such
    // as DATAD.
    if (value.typeId() == QMetaType::QDate)
        return dateText(value);
    // Fixed decimals whatever is stored: an area of 1.5 shows as "1.5000" and a price of 1200 as
    // "1200.00". A null value converts to 0 and shows as "0.0000" or "0.00".
    if (field == QLatin1String("SUPRAF"))
        return QString::number(value.toDouble(), 'f', 4);
    if (field == QLatin1String("PRET"))
        return QString::number(value.toDouble(), 'f', 2);
    return value.toString().trimmed();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The row's range is checked in textAt; the column comes from an index this model made.
    return textAt(index.row(), QLatin1String(columns_[index.column()].field));
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // Captions are decoded as Latin-1, so a character outside it would not come through.
    return QString::fromLatin1(columns_[section].caption);
}

} // namespace editor
