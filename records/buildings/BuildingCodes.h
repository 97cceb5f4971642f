#pragma once

#include <QString>
#include <QStringList>

// The building code of chapter 11: the construction kind's first 4 characters ("A.1.") and the
// destination's first 2 ("a."), with the texts that the certificates and reports make of it.
namespace records {

// The 8 construction kinds and the 17 destinations, in the order of their lists.
const QStringList &ConstructionKinds();
const QStringList &Destinations();

// The code of a kind and a destination, both indexes of the lists above.
QString BuildingCode(int kind, int destination);
// The index of the code's kind or destination in its list; -1 when it is not there.
int KindOfCode(const QString &code);
int DestinationOfCode(const QString &code);

// True for a dwelling: the destination is "a.".
bool IsDwelling(const QString &code);
// The destination's name ("Locuinta", "Garaj"), "Alta cladire" or "Constructie neidentificata".
QString BuildingTypeText(const QString &code);
// The walls and installations of the construction kind, or "din material nespecificat".
QString BuildingMaterialText(const QString &code);

} // namespace records
