/*
 * Stores, reads, changes and deletes contracts as pairs of mirrored rows, and measures how much of
 * a parcel a giver has already contracted. AddContract and ModifyContract check the terms first,
 * then write both rows through insertPair in one transaction. ModifyContract and DeleteContract
 * share DeleteContractRows, which removes the pair from either party's side. The log entry is
 * written after the transaction has succeeded, so a failed change leaves none. ReadContract
 * rebuilds one Contract from the two rows and relies on the zero that insertPair puts in the
 * unused area column.
 */
#include "records/contracts/Contracts.h"

#include "core/schema/TableShapes.h"
#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/sql/Database.h"
#include "records/contracts/ContractTerms.h"

namespace records {
namespace {

QString tableOf(const QString &dataFolder, ContractKind kind)
{
    return sql::table(schema::tableFile(dataFolder, ContractTable(kind)));
}

QString text(const sql::Dataset &rows, const char *column)
{
    return rows.value(QLatin1String(column)).toString().trimmed();
}

// Runs before an id is drawn or a row is touched, so a refused contract changes nothing. Besides
// the widths it demands a chosen taker, two different parties and an area above zero; the reading
// order in ReadContract depends on that area.
void checkWidths(const Contract &c)
{
    if (c.number.size() > NumberWidth)
        throw platform::Error(QStringLiteral("Numarul contractului depaseste %1 de caractere!").arg(NumberWidth));
    if (c.giverName.size() > NameWidth || c.takerName.size() > NameWidth)
        throw platform::Error(QStringLiteral("Numele din contract depaseste %1 de caractere!").arg(NameWidth));
    if (c.remarks.size() > ContractRemarksWidth)
        throw platform::Error(
            QStringLiteral("Observatiile contractului depasesc %1 de caractere!").arg(ContractRemarksWidth));
    if (c.taker < 0 || c.giver == c.taker || c.area <= Currency())
        throw platform::Error(QStringLiteral("Contractul nu are doua parti diferite si o suprafata!"));
}

// The giver's row, then the taker's, in one statement: the layer keeps both back to the commit,
// where they land in one entry of the redo log (a second INSERT into the table would have the
// first written before it, under a rollback journal).
void insertPair(sql::Database &db, const QString &dataFolder, ContractKind kind, const Contract &c)
{
    const bool lease = kind == ContractKind::Lease;
    const QString columns = QStringLiteral("IDID, IDID2, %1, NUME, NRCON, DATACON, PER0, PER1, SUPDATA, SUPPRIM, CATEG, "
                                           "BLOCF, TARLA, NRTARLA, NRPARC")
                                .arg(ContractIdColumn(kind))
                            + (lease ? QStringLiteral(", REDEVENTA, MENTIUNI") : QString());
    const QString marks = lease ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                : QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString statement =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tableOf(dataFolder, kind), columns) + marks + u',' + marks;
    QVariantList values;
    // The values must follow the order of the columns above: 15 for a concession, with rent and
    // remarks added at the end for a lease. A new column has to be added to the names, the marks
    // and this list together.
    const auto row = [&](qint64 idid, qint64 idid2, const QString &name, Currency given, Currency received) {
        values << idid << idid2 << c.id << name << c.number << c.signedOn << c.per0 << c.per1 << given.toDouble()
               << received.toDouble() << c.parcel.categ << c.parcel.blocF << c.parcel.tarla << c.parcel.nrTarla
               << c.parcel.nrParc;
        if (lease)
            values << c.rent.toDouble() << c.remarks;
    };
    // Each row carries the name of the other party. For 2.5 ha from household 3 to household 9,
    // the first row holds IDID 3, IDID2 9, SUPDATA 2.5 and SUPPRIM 0, the second IDID 9, IDID2 3,
    // SUPDATA 0 and SUPPRIM 2.5.
    row(c.giver, c.taker, c.takerName, c.area, Currency());
    row(c.taker, c.giver, c.giverName, Currency(), c.area);
    db.execute(statement, values);
    // Both rows written for the transaction, nothing of it committed.
    platform::killPoint("contract-between-rows");
}

} // namespace

QString ContractTable(ContractKind kind)
{
    return kind == ContractKind::Lease ? QStringLiteral("Cap15A") : QStringLiteral("Cap15B");
}

QString ContractIdColumn(ContractKind kind)
{
    return kind == ContractKind::Lease ? QStringLiteral("ID15A") : QStringLiteral("ID15B");
}

QString ContractLetter(ContractKind kind)
{
    return kind == ContractKind::Lease ? QStringLiteral("a") : QStringLiteral("b");
}

std::optional<Contract> ReadContract(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 id)
{
    // The giver's row has SUPPRIM 0 and the taker's a positive area, so this order puts the giver
    // first.
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY SUPPRIM").arg(tableOf(dataFolder, kind), ContractIdColumn(kind)),
        {id});
    rows.first();
    if (rows.eof())
        return std::nullopt;
    Contract c;
    c.id = id;
    c.giver = positions::wholeNumber(rows.value(QStringLiteral("IDID")));
    // NUME in the giver's row is the taker's name; the second row supplies the giver's.
    c.takerName = text(rows, "NUME");
    c.taker = positions::wholeNumber(rows.value(QStringLiteral("IDID2")));
    rows.next();
    if (!rows.eof()) {
        c.taker = positions::wholeNumber(rows.value(QStringLiteral("IDID")));
        c.giverName = text(rows, "NUME");
    } else {
        // The step to a second row went past the end, so the cursor must return before the terms
        // are read.
        rows.last(); // a lone row: the terms are its own
    }
    c.number = text(rows, "NRCON");
    c.signedOn = rows.value(QStringLiteral("DATACON")).toDate();
    c.per0 = rows.value(QStringLiteral("PER0")).toDate();
    c.per1 = rows.value(QStringLiteral("PER1")).toDate();
    // One of the two areas is 0 in either row, so the sum is the contract's area whichever row is
    // current: 0 + 2.5 = 2.5.
    c.area = AmountOf(rows.value(QStringLiteral("SUPDATA"))) + AmountOf(rows.value(QStringLiteral("SUPPRIM")));
    c.parcel = {positions::wholeNumber(rows.value(QStringLiteral("CATEG"))), text(rows, "BLOCF"), text(rows, "TARLA"),
                text(rows, "NRTARLA"), text(rows, "NRPARC")};
    if (kind == ContractKind::Lease) {
        c.rent = AmountOf(rows.value(QStringLiteral("REDEVENTA")));
        c.remarks = text(rows, "MENTIUNI");
    }
    return c;
}

qint64 AddContract(const positions::RegisterStore &store, ContractKind kind, const Household &household,
                   Contract contract)
{
    checkWidths(contract);
    // The contract is a copy, so any id the caller had in it is replaced here; the caller learns
    // the new one from the return value.
    contract.id = store.nextId(ContractIdColumn(kind)).toLongLong();
    sql::asWholeAction(store.db(), [&] { insertPair(store.db(), store.dataFolder(), kind, contract); });
    store.log(household.rol, ContractLogText(logbook::LogAction::Added, kind, household, contract.number));
    return contract.id;
}

void ModifyContract(const positions::RegisterStore &store, ContractKind kind, const Household &household,
                    const Contract &contract)
{
    checkWidths(contract);
    sql::asWholeAction(store.db(), [&] {
        // The old pair must go before the new one is written: both have the same id, so deleting
        // afterwards would take the new rows too. The search uses the household of the page, since
        // the other party may have been changed in the contract. With no row deleted, the
        // exception ends the transaction before anything is inserted.
        if (DeleteContractRows(store.db(), store.dataFolder(), kind, contract.id, household.idid) == 0)
            throw platform::Error(QStringLiteral("Contractul nu mai exista: a fost sters intre timp."));
        insertPair(store.db(), store.dataFolder(), kind, contract);
    });
    store.log(household.rol, ContractLogText(logbook::LogAction::Changed, kind, household, contract.number));
}

bool DeleteContract(const positions::RegisterStore &store, ContractKind kind, const Household &household, qint64 id)
{
    // Read before deleting, because the log entry needs the number once the rows are gone.
    const std::optional<Contract> contract = ReadContract(store.db(), store.dataFolder(), kind, id);
    if (!contract || !sql::asWholeAction(store.db(), [&] {
            return DeleteContractRows(store.db(), store.dataFolder(), kind, id, household.idid) > 0;
        }))
        return false;
    store.log(household.rol, ContractLogText(logbook::LogAction::Deleted, kind, household, contract->number));
    return true;
}

int DeleteContractRows(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 id, qint64 household)
{
    // Testing both columns finds both halves of the pair. For household 3 in a contract with
    // household 9, one row matches on IDID and the other on IDID2, and the result is 2.
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND (IDID = ? OR IDID2 = ?)")
                          .arg(tableOf(dataFolder, kind), ContractIdColumn(kind)),
                      {id, household, household});
}

Currency AreaContractedElsewhere(sql::Database &db, const QString &dataFolder, ContractKind kind, qint64 giver,
                                 const ContractParcel &parcel, const QDate &per0, const QDate &per1,
                                 const std::optional<QString> &exceptNumber)
{
    // Two periods overlap when each starts no later than the other ends, so PER0 is compared with
    // per1 and PER1 with per0. A contract ending on 31 December still counts against one starting
    // that day. COALESCE is needed because a NULL column matches neither = nor <> in SQL, and the
    // row would drop out of the sum.
    QString statement = QStringLiteral("SELECT SUM(SUPDATA) FROM %1 WHERE IDID = ? AND PER0 <= ? AND PER1 >= ? "
                                       "AND SUPDATA > 0 AND COALESCE(BLOCF, '') = ? AND COALESCE(TARLA, '') = ? "
                                       "AND COALESCE(NRTARLA, '') = ? AND COALESCE(NRPARC, '') = ?")
                            .arg(tableOf(dataFolder, kind));
    QVariantList params{giver, per1, per0, parcel.blocF, parcel.tarla, parcel.nrTarla, parcel.nrParc};
    if (exceptNumber) {
        statement += QStringLiteral(" AND COALESCE(NRCON, '') <> ?");
        params << *exceptNumber;
    }
    // SUM over no rows is NULL, which AmountOf turns into 0.
    return AmountOf(db.scalar(statement, params));
}

QString ContractLogText(logbook::LogAction action, ContractKind kind, const Household &household, const QString &number)
{
    return logbook::ContractLogText(action, ContractLetter(kind), household.at(), number);
}

} // namespace records
