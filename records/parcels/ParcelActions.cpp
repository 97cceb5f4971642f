/*
 * Reads the parcels of one household and year from Cap2B and writes them back, keeping the Fisiere
 * rows under the same IDID, ANUL and RAND in step. Rows turn into Parcel in parcelOf and back into
 * bound parameters in values, whose order has to match dataColumns. Changes that touch both tables
 * run inside positions::asWholeAction, while adding is a single INSERT. Renumbering and moving
 * first read the existing codes through ParcelCodes, and the writing actions each leave a log row.
 */
#include "records/parcels/ParcelActions.h"

#include "records/parcels/ParcelRules.h"

#include "core/helpers/Texts.h"
#include "editor/positions/WholeAction.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace records {
namespace {

using positions::wholeNumber;

// A NULL column reads as an empty string, so callers need no separate null test.
QString text(const sql::Dataset &rows, const char *column)
{
    return rows.value(QLatin1String(column)).toString().trimmed();
}

// Looks the fields up by name, so the query must return every column named here; ReadParcels
// selects * for that reason.
Parcel parcelOf(const sql::Dataset &rows)
{
    Parcel p;
    p.rand = wholeNumber(rows.value(QStringLiteral("RAND")));
    p.mentiuni = text(rows, "MENTIUNI");
    p.act = text(rows, "ACT");
    p.nrAct = text(rows, "NRACT");
    p.dataElib = rows.value(QStringLiteral("DATAELIB")).toDate();
    p.tarla = text(rows, "TARLA");
    p.nrTarla = text(rows, "NRTARLA");
    p.nrParc = text(rows, "NRPARC");
    p.categ = wholeNumber(rows.value(QStringLiteral("CATEG")));
    p.nrCad = text(rows, "NRCAD");
    p.blocF = text(rows, "BLOCF");
    p.vecN = text(rows, "VECN");
    p.vecS = text(rows, "VECS");
    p.vecE = text(rows, "VECE");
    p.vecV = text(rows, "VECV");
    p.supIn = wholeNumber(rows.value(QStringLiteral("SUPIN")));
    p.supEx = wholeNumber(rows.value(QStringLiteral("SUPEX")));
    p.titulari = text(rows, "TITULARI");
    // Only the exact text DA counts as in the locality; NU, an empty field or anything else reads
    // as false.
    p.inLoc = text(rows, "INLOC") == u"DA";
    return p;
}

// The written columns after RAND, in the order of values().
const QString &dataColumns()
{
    // ModifyParcel splits this text at a comma followed by one blank, and AddParcel repeats its
    // placeholder 18 times for these 18 names. A new column therefore has to be added here, in
    // values() and in that count.
    static const QString columns = QStringLiteral(
        "MENTIUNI, ACT, NRACT, DATAELIB, TARLA, NRTARLA, NRPARC, CATEG, NRCAD, BLOCF, VECN, VECS, VECE, VECV, SUPIN, SUPEX, "
        "TITULARI, INLOC");
    return columns;
}

QVariantList values(const Parcel &p)
{
    // An invalid date is stored as NoDocumentDate(), and the flag goes back to the DA or NU that
    // parcelOf reads.
    return {p.mentiuni, p.act, p.nrAct, p.dataElib.isValid() ? p.dataElib : NoDocumentDate(), p.tarla, p.nrTarla,
            p.nrParc, p.categ, p.nrCad, p.blocF, p.vecN, p.vecS, p.vecE, p.vecV, p.supIn, p.supEx, p.titulari,
            p.inLoc ? QStringLiteral("DA") : QStringLiteral("NU")};
}

void checkWidths(const Parcel &p)
{
    // The limit itself is allowed: 254 characters of remarks pass and 255 throw.
    if (p.mentiuni.size() > RemarksWidth)
        throw platform::Error(QStringLiteral("Mentiunile parcelei depasesc %1 de caractere!").arg(RemarksWidth));
    if (p.titulari.size() > HoldersWidth)
        throw platform::Error(QStringLiteral("Titularii parcelei depasesc %1 de caractere!").arg(HoldersWidth));
}

// Gives the rows of one parcel a new household and code within the same year. The new pair is
// bound before the old key, as SET precedes WHERE, and a parcel with no rows in the table simply
// matches nothing.
void moveQueryKeys(const positions::RegisterStore &store, const char *table, qint64 idid, int year, qint64 oldCode,
                   qint64 newIdid, qint64 newCode)
{
    store.db().execute(QStringLiteral("UPDATE %1 SET IDID = ?, RAND = ? WHERE IDID = ? AND ANUL = ? AND RAND = ?")
                         .arg(store.table(QLatin1String(table))),
                     {newIdid, newCode, idid, year, oldCode});
}

} // namespace

logbook::PositionRef Household::at() const
{
    return {locality, registerType, volume, position};
}

QString Household::logPart() const
{
    return logbook::RecordAtPositionText(at());
}

QList<Parcel> ReadParcels(const positions::RegisterStore &store, qint64 idid, int year)
{
    // The order by RAND is relied on by RenumberParcels, which hands out new codes in list order.
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT * FROM %1 WHERE ANUL = ? AND IDID = ? ORDER BY RAND").arg(store.table(QStringLiteral("Cap2B"))),
        {year, idid});
    QList<Parcel> parcels;
    for (rows.first(); !rows.eof(); rows.next())
        parcels << parcelOf(rows);
    return parcels;
}

QList<qint64> ParcelCodes(const positions::RegisterStore &store, qint64 idid, int year)
{
    QList<qint64> codes;
    for (const Parcel &p : ReadParcels(store, idid, year))
        codes << p.rand;
    return codes;
}

std::optional<QString> DuplicateParcelWarning(const positions::RegisterStore &store, int year, const Parcel &parcel,
                                              std::optional<ParcelKey> except)
{
    // COALESCE lets a NULL plot field compare as empty text and a NULL ANULAT count as not
    // annulled. The inner joins leave out parcels whose household has no identification or volume
    // row.
    QString statement =
        QStringLiteral("SELECT B.RAND, I.POZ, V.VOLUM, V.TIPRA, V.LOCALIT FROM %1 B JOIN %2 I ON I.IDID = B.IDID "
                       "JOIN %3 V ON V.IDVOL = I.IDVOL WHERE COALESCE(I.ANULAT, '') <> 'DA' AND B.ANUL = ? "
                       "AND COALESCE(B.TARLA, '') = ? AND COALESCE(B.NRTARLA, '') = ? AND COALESCE(B.NRPARC, '') = ?")
            .arg(store.table(QStringLiteral("Cap2B")), store.table(QStringLiteral("Identificare")),
                 store.table(QStringLiteral("Volume")));
    QVariantList params{year, parcel.tarla, parcel.nrTarla, parcel.nrParc};
    if (except) {
        // OR is needed because a row is the excepted one only when both parts agree: with
        // household 7 and code 3 excepted, 7/4 and 8/3 are still found and only 7/3 is dropped.
        statement += QStringLiteral(" AND (B.IDID <> ? OR B.RAND <> ?)");
        params << except->idid << except->rand;
    }
    statement += QStringLiteral(" ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, B.RAND");
    sql::Dataset rows = store.db().select(statement, params);
    // Only the first match in the sort order is named in the warning, however many there are.
    rows.first();
    if (rows.eof())
        return std::nullopt;
    const auto number = [&](const char *column) { return QString::number(wholeNumber(rows.value(QLatin1String(column)))); };
    return QStringLiteral("Exista deja Parcela nr.") + parcel.nrParc + QStringLiteral(" din Tarlaua ") + parcel.tarla
           + QStringLiteral(" nr.") + parcel.nrTarla + QStringLiteral(" la Poz. ") + number("POZ") + QStringLiteral(" Vol.")
           + number("VOLUM") + QStringLiteral(" Tip ") + number("TIPRA") + QStringLiteral(" Loc.")
           + text(rows, "LOCALIT") + QStringLiteral(", Cap.2b cod rand ") + number("RAND") + QStringLiteral(" !!")
           + u'\r' + QStringLiteral("Continuam asa?");
}

void AddParcel(const positions::RegisterStore &store, const Household &household, int year, const Parcel &parcel)
{
    // Checked before the log call, so a parcel refused for its width leaves no log row.
    checkWidths(parcel);
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::Added, household.at(), parcel.rand));
    // Three key values come first, then the 18 of values(), matching the 21 placeholders of the
    // statement.
    QVariantList params{household.idid, year, parcel.rand};
    params += values(parcel);
    store.db().execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, %2) VALUES (?, ?, ?%3)")
                         .arg(store.table(QStringLiteral("Cap2B")), dataColumns(), QStringLiteral(", ?").repeated(18)),
                     params);
}

void ModifyParcel(const positions::RegisterStore &store, const Household &household, int year, qint64 oldCode,
                  const Parcel &parcel)
{
    checkWidths(parcel);
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::Changed, household.at(), parcel.rand));
    // The new code leads the SET list, followed by the data columns, so its parameter must come
    // first too. The three key values go last, in the order of the WHERE clause: household, old
    // code, year.
    QString assignments = QStringLiteral("RAND = ?");
    for (const QString &column : dataColumns().split(QStringLiteral(", ")))
        assignments += QStringLiteral(", ") + column + QStringLiteral(" = ?");
    QVariantList params{parcel.rand};
    params += values(parcel);
    params << household.idid << oldCode << year;
    positions::asWholeAction(store.db(), [&] {
        store.db().execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND RAND = ? AND ANUL = ?")
                             .arg(store.table(QStringLiteral("Cap2B")), assignments),
                         params);
        // The household stays the same on both sides and only the code changes; with an unchanged
        // code the rows are given the key they already have.
        moveQueryKeys(store, "Fisiere", household.idid, year, oldCode, household.idid, parcel.rand);
    });
}

void DeleteParcel(const positions::RegisterStore &store, const Household &household, int year, qint64 code)
{
    // Both tables are emptied of the key in one action, so that photo rows are not left for a
    // later parcel given the same code.
    positions::asWholeAction(store.db(), [&] {
        for (const char *table : {"Cap2B", "Fisiere"})
            store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND RAND = ? AND ANUL = ?")
                                 .arg(store.table(QLatin1String(table))),
                             {household.idid, code, year});
    });
    // An exception leaving the action skips this log row.
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::Deleted, household.at(), -1));
}

void RenumberParcels(const positions::RegisterStore &store, const Household &household, int year, qint64 lastCode)
{
    const QList<qint64> codes = ParcelCodes(store, household.idid, year);
    store.log(household.rol, logbook::ParcelLogText(logbook::ParcelAction::Renumbered, household.at(), lastCode));
    // In ascending order each new code is at most the old one and already free.
    positions::asWholeAction(store.db(), [&] {
        // Codes 2, 5, 6 become 1, 2, 3: the first step frees 2 before 5 moves onto it. Walking the
        // list backwards could land on a code still in use.
        for (int i = 0; i < codes.size(); ++i) {
            const qint64 newCode = i + 1;
            if (codes.at(i) == newCode)
                continue;
            // The parcel and its photo rows move in the same step, so the next parcel finds its
            // new code free in both tables.
            for (const char *table : {"Cap2B", "Fisiere"})
                moveQueryKeys(store, table, household.idid, year, codes.at(i), household.idid, newCode);
            store.stepBusy();
        }
    });
}

QString RemarksAfterMove(const QString &remarks, const QString &reason)
{
    // The trim drops the joining blank when one side is empty: no remarks and the reason "vanzare"
    // give just "vanzare".
    return (remarks + u' ' + reason).trimmed();
}

qint64 MoveParcel(const positions::RegisterStore &store, const Household &from, const Household &to, int year,
                  qint64 code, const QString &reason)
{
    // Without this test the parcel would stay in its household and merely receive another code.
    if (from.idid == to.idid)
        throw platform::Error(QStringLiteral("Alegeti o alta gospodarie, nu tot asta!"));
    const QString table = store.table(QStringLiteral("Cap2B"));
    // Declared outside the action because the log row and the return value need it afterwards;
    // each run of the action sets it anew.
    qint64 newCode = 0;
    positions::asWholeAction(store.db(), [&] {
        // The new code is chosen under the table's writer lock, held until the move lands, so
        // that no other move or add into the household can take it meanwhile.
        store.lockForWrite(QStringLiteral("Cap2B"));
        // The remarks are read from the table inside the action, so the reason is appended to what
        // is stored now and not to a copy held by the caller.
        const QString remarks =
            store.db().scalar(QStringLiteral("SELECT MENTIUNI FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(table),
                            {from.idid, year, code})
                .toString();
        // The reason passes through SqlSafe before joining, so the width test below measures the
        // very text that is written.
        const QString newRemarks = RemarksAfterMove(remarks, helpers::SqlSafe(reason));
        if (newRemarks.size() > RemarksWidth)
            throw platform::Error(
                QStringLiteral("Mentiunile parcelei cu motivul mutarii depasesc %1 de caractere!").arg(RemarksWidth));
        // Read after the lock is taken, as a code chosen earlier could be used by another writer.
        // A target holding codes 1, 2 and 5 gives 6, the gaps staying unfilled.
        newCode = ProposedCode(ParcelCodes(store, to.idid, year));
        store.db().execute(
            QStringLiteral("UPDATE %1 SET IDID = ?, RAND = ?, MENTIUNI = ? WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(table),
            {to.idid, newCode, newRemarks, from.idid, year, code});
        // The photo rows get the same new household and code as the parcel; otherwise they would
        // stay under a key the parcel has left.
        moveQueryKeys(store, "Fisiere", from.idid, year, code, to.idid, newCode);
    });
    // Written after the action because the text needs the new code; the row goes under the rol of
    // the source household.
    store.log(from.rol, logbook::ParcelMoveLogText(from.at(), code, to.at(), newCode));
    return newCode;
}

} // namespace records

namespace records {

ParcelTexts TextsOf(const Parcel &parcel)
{
    // The values fill ParcelTexts by position, so their order must follow its members; the holders
    // are shown one per line.
    return {DocumentDateText(parcel.dataElib), HectaresText(parcel.supIn), HectaresText(parcel.supEx),
            CategoryText(parcel.categ), HolderLines(parcel.titulari).join(QStringLiteral("\r\n"))};
}

} // namespace records
