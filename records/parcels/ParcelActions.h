#pragma once

#include "core/log/LogTexts.h"

#include "editor/positions/RegisterStore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The actions that write a household's parcels of one year: add, modify, delete, renumber and
// move to another household, each with its log row, the parcel's photo rows carried along.
namespace records {

// The household an action works on, as the editor's header shows it.
struct Household {
    qint64 idid = 0;
    QString rol, locality, registerType, volume, position, name;
    logbook::PositionRef at() const;
    // "<locality> TIP <type> Vol.<volume> Poz.<position>"
    QString logPart() const;
};

// One Cap2B row; the areas in whole square metres.
struct Parcel {
    qint64 rand = 0;
    QString mentiuni, act, nrAct;
    QDate dataElib; // NoDocumentDate() when the document has no date
    QString tarla, nrTarla, nrParc;
    qint64 categ = 1;
    QString nrCad, blocF, vecN, vecS, vecE, vecV;
    qint64 supIn = 0, supEx = 0;
    QString titulari;
    bool inLoc = true;
};

// The parcels of a household and year, in code order.
QList<Parcel> ReadParcels(const positions::RegisterStore &store, qint64 idid, int year);
QList<qint64> ParcelCodes(const positions::RegisterStore &store, qint64 idid, int year);

// The warning text when another parcel of the year, on a position that is not annulled, has the
// same plot name, plot number and parcel number; except names the parcel being modified.
struct ParcelKey {
    qint64 idid = 0;
    qint64 rand = 0;
};
std::optional<QString> DuplicateParcelWarning(const positions::RegisterStore &store, int year, const Parcel &parcel,
                                              std::optional<ParcelKey> except = std::nullopt);

void AddParcel(const positions::RegisterStore &store, const Household &household, int year, const Parcel &parcel);
// Writes parcel over the one coded oldCode; its photo rows take the new code.
void ModifyParcel(const positions::RegisterStore &store, const Household &household, int year, qint64 oldCode,
                  const Parcel &parcel);
// Deletes the parcel and its photo rows (the picture files stay on disk).
void DeleteParcel(const positions::RegisterStore &store, const Household &household, int year, qint64 code);
// The codes become 1..n in their order, the photo rows following; lastCode ends the log text.
void RenumberParcels(const positions::RegisterStore &store, const Household &household, int year, qint64 lastCode);

// Moves the parcel to the target household under the target's largest code + 1, the reason
// appended to its remarks; returns the new code. The remarks must stay within their column.
qint64 MoveParcel(const positions::RegisterStore &store, const Household &from, const Household &to, int year,
                  qint64 code, const QString &reason);
// The remarks after a move: the old remarks, a blank and the reason, trimmed.
QString RemarksAfterMove(const QString &remarks, const QString &reason);
inline constexpr int RemarksWidth = 254;
inline constexpr int HoldersWidth = 240;

} // namespace records

namespace records {

// The calculated fields the parcel page shows for a row.
struct ParcelTexts {
    QString dataElibT, supInTxt, supExTxt, categTxt, titulariS;
};
ParcelTexts TextsOf(const Parcel &parcel);

} // namespace records
