// TParcelTableModel: the model of the parcel grid of TParcelsPage.
#include "records/parcelpage/ParcelTableModel.h"

namespace {

struct Column {
    const char *band; // the heading over several columns; empty for none
    const char *caption;
};

// The position in this array is the column number that data() switches on: "Cod rand" is 1, "Nord"
// is 13 and "Vest" is 16. Inserting a heading means renumbering the cases after it, and the
// alignment range too if it falls before column 4.
const Column Columns[] = {
    {"", "Denumire parcela/tarla"},
    {"", "Cod rand"},
    {"Suprafata - ha", "Intrav."},
    {"Suprafata - ha", "Extrav."},
    {"Localizarea parcelei/tarla/sola", "Numar tarla"},
    {"Localizarea parcelei/tarla/sola", "Nr. parcela"},
    {"Localizarea parcelei/tarla/sola", "Nr. cadastral"},
    {"", "Categoria de folosinta"},
    {"", "Bloc fizic"},
    {"Document justificativ", "Denumire act"},
    {"Document justificativ", "Nr."},
    {"Document justificativ", "Din data"},
    {"", "In localit."},
    {"Vecini", "Nord"},
    {"Vecini", "Sud"},
    {"Vecini", "Est"},
    {"Vecini", "Vest"},
};
constexpr int ColumnCount = int(std::size(Columns));

} // namespace

// Calculates the texts once for the new list, so painting a cell is a plain lookup. parcels_ and
// texts_ must keep the same length and order, because data() reads both with one row number.
void TParcelTableModel::reset(QList<records::Parcel> parcels)
{
    beginResetModel();
    parcels_ = std::move(parcels);
    texts_.clear();
    // Reads the member and not the argument, which has been moved from by now.
    for (const records::Parcel &p : parcels_)
        texts_.append(records::TextsOf(p));
    endResetModel();
}

// Compares codes one by one and returns the first match, as the rows need not be sorted by code.
int TParcelTableModel::rowOfCode(qint64 code) const
{
    for (int r = 0; r < parcels_.size(); ++r)
        if (parcels_.at(r).rand == code)
            return r;
    return -1;
}

int TParcelTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets zero.
    return parent.isValid() ? 0 : int(parcels_.size());
}

int TParcelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TParcelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= parcels_.size())
        return {};
    // Columns 1 to 3 hold the code and the two areas, which line up on the right as numbers.
    if (role == Qt::TextAlignmentRole && index.column() >= 1 && index.column() <= 3)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const records::Parcel &p = parcels_.at(index.row());
    const records::ParcelTexts &t = texts_.at(index.row());
    switch (index.column()) {
    case 0: return p.tarla;
    case 1: return QString::number(p.rand);
    case 2: return t.supInTxt;
    case 3: return t.supExTxt;
    case 4: return p.nrTarla;
    case 5: return p.nrParc;
    case 6: return p.nrCad;
    case 7: return t.categTxt;
    case 8: return p.blocF;
    case 9: return p.act;
    case 10: return p.nrAct;
    case 11: return t.dataElibT;
    case 12: return p.inLoc ? QStringLiteral("DA") : QStringLiteral("NU");
    case 13: return p.vecN;
    case 14: return p.vecS;
    case 15: return p.vecE;
    case 16: return p.vecV;
    default: return {};
    }
}

QVariant TParcelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    const Column &c = Columns[section];
    const QString caption = QLatin1String(c.caption);
    // An empty band starts with the terminating zero, so the test fails and the caption stands
    // alone. Column 13 gives "Vecini", a line break and "Nord"; column 1 gives just "Cod rand".
    return *c.band ? QLatin1String(c.band) + u'\n' + caption : caption;
}
