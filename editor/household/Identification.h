#pragma once

#include "editor/household/HouseholdTables.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class TSirutaF;

// The identification of a position (its Identificare row) as the editor shows and edits it:
// the computed fields of the household list, the column groups of the two dialogs and the
// statement that writes them.
namespace household {

// A column of the current row by name (a null value for a blank field).
using RowValue = std::function<QVariant(const QString &column)>;

// An address text: each piece whose value, trimmed, is not empty, written as prefix, value and
// a blank; trimmed, then cut to width.
struct AddressGroup {
    QString jud, loc, strada, nr, bloc, scara, etaj, apart;
};
QString StreetAddress(const AddressGroup &a);              // str. nr. bl. sc. et. ap.
QString FullAddress(const AddressGroup &a);                // jud. loc. and the street address
AddressGroup GroupOf(const RowValue &row, const QString &suffix); // "1", "2", "3", "R", "4"

// The computed fields of the household list for one row (TIPRA, ANULIN, ANULAT and the groups).
struct HouseholdFields {
    QString numeaf, cnp, nuis, adresaaf, sediuf, tipExploaS, pozNoua, anulatS;
};
HouseholdFields ComputeHouseholdFields(const RowValue &row, int yearInWork);

// A panel of the identification page: Tabel1 (the holder) with Tabel2 (the fiscal domicile) for
// types 1 and 2; Tabel3 (the entity, its seat and representative) for types 3 and 4, with Tabel4
// (the subunit) for type 4. height 0: as tall as its lines.
struct IdentificationPanel {
    QString name, title;
    int height = 0;
    QStringList lines;
};
QList<IdentificationPanel> IdentificationPanels(const RowValue &row, int registerType);

// The columns each kind of dialog writes: types 1 and 2; types 3 and 4 (group 4 only for 4).
QStringList IndividualColumns();
QStringList EntityColumns(int registerType);

// One UPDATE of the household's row with the values of the columns (TIPEXPLOAT a number, the
// others texts); the columns of the other kind's groups are left as they are.
void SaveIdentification(const Register &reg, qint64 idid, const QVariantMap &values);

// The holder name a household without NUME1 opens with: its head of the year, composed.
QString HeadOfHouseholdName(const Register &reg, qint64 idid, int year);

// A SIRUTA code as the entity dialog requires it: at least 1000 and the SLOC of a row of the
// code list (opened and closed again on the picker).
bool IsKnownLocalityCode(TSirutaF &codes, const QString &code);

} // namespace household
