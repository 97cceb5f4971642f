#pragma once

#include "records/contracts/Contracts.h"
#include "tests/records/parcels/ParcelFixture.h"

namespace contractstest {

using parcelstest::Year;

// The household of a page, known only by its id and role number "R<id>".
inline records::Household PageOf(qint64 idid)
{
    records::Household h;
    h.idid = idid;
    h.rol = QStringLiteral("R%1").arg(idid);
    return h;
}

// The parcels' register with the contract tables and the id counters' settings file.
struct Register : parcelstest::Register {
    Register();
    QString settingsFile() const;

    // A lease or concession from giver to taker on parcel number nrParc of field "LUNCA" 3.
    records::Contract contract(qint64 giver, qint64 taker, const QString &area, const QString &nrParc = QStringLiteral("7"),
                               const QDate &per0 = QDate(2022, 1, 1), const QDate &per1 = QDate(2026, 12, 31)) const;
    // The rows of a table as "IDID IDID2 ID NUME SUPDATA SUPPRIM PER1", ordered by id and IDID.
    QStringList rows(records::ContractKind kind = records::ContractKind::Lease);
};

} // namespace contractstest
