#pragma once

#include "core/settings/Currency.h"
#include "editor/positions/RegisterStore.h"
#include "records/parcels/ParcelActions.h"

#include <QDate>
#include <QString>

#include <optional>

// Lease (Cap15A) and concession (Cap15B) contracts. One contract on one parcel is two rows with
// one id: the giver's row (IDID the giver, IDID2 the taker, SUPDATA the area) and the taker's
// row (the ids swapped, SUPPRIM the area). Every change of a pair is one transaction over both
// rows, and a pair is found by its id with the household of the page among its parties, so a
// damaged or foreign row with the same number is never touched.
namespace records {

enum class ContractKind { Lease, Concession };

QString ContractTable(ContractKind kind);    // "Cap15A" / "Cap15B"
QString ContractIdColumn(ContractKind kind); // "ID15A" / "ID15B", also the id counter
QString ContractLetter(ContractKind kind);   // "a" / "b", as the log texts and captions write it

// The parcel a contract names, as Cap2B holds it.
struct ContractParcel {
    qint64 categ = 0; // 1..11, 0 when none is chosen
    QString blocF, tarla, nrTarla, nrParc;
};

// One contract as the dialog holds it.
struct Contract {
    qint64 id = 0;
    qint64 giver = 0;
    qint64 taker = -1;  // -1 while none is chosen
    QString giverName;  // the giver's name field: stored in the taker's row
    QString takerName;  // the taker's name field: stored in the giver's row
    QString number;
    QDate signedOn, per0, per1;
    Currency area;      // hectares, four decimals
    ContractParcel parcel;
    Currency rent;      // lei, two decimals (leases only)
    QString remarks;    // leases only
};

inline constexpr int NumberWidth = 24;
inline constexpr int NameWidth = 240;
inline constexpr int ContractRemarksWidth = 240;

// The pair of an id, read giver's row first; nothing when the id has no row.
std::optional<Contract> ReadContract(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 id);

// Writes a new contract under a new id of the kind's counter; returns the id. Logs "Adaugare".
qint64 AddContract(const positions::RegisterStore &store, ContractKind kind, const Household &household,
                   Contract contract);
// Rewrites both rows of contract.id, of which the household is a party. Logs "Modificare".
void ModifyContract(const positions::RegisterStore &store, ContractKind kind, const Household &household,
                    const Contract &contract);
// Deletes both rows of the id of which the household is a party, in one transaction, and logs
// "Stergere" with the number. False when no such row was left.
bool DeleteContract(const positions::RegisterStore &store, ContractKind kind, const Household &household, qint64 id);

// The rows of the id of which household is a party, deleted in one statement (join a caller's
// transaction for more); the number of rows deleted. Writes no log row.
int DeleteContractRows(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 id, qint64 household);

// The area the giver has already given on the same parcel (block, field name, field number,
// parcel number) in a period overlapping [per0, per1], both ends included; a modify leaves out
// the contracts with the number it loaded.
Currency AreaContractedElsewhere(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 giver,
                                 const ContractParcel &parcel, const QDate &per0, const QDate &per1,
                                 const std::optional<QString> &exceptNumber);

// The log texts: "<action> Contract Cap.15 a) <loc> TIP <type> Vol.<vol> Poz.<poz> Nr.contract <nr>".
QString ContractLogText(logbook::LogAction action, ContractKind kind, const Household &household, const QString &number);

} // namespace records
