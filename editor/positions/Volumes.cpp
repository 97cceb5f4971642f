/*
 * Keeps the rows of Volume and, with them, the positions they hold in Identificare. Adding,
 * modifying and deleting a volume each run as one whole action with a log row, while the other
 * functions are single statements that join whatever action their caller has open. The SIRUTA code
 * is treated as belonging to the locality, so writing it reaches all volumes of that name.
 * Certificate files are removed only after the action that deleted their rows has returned.
 */
#include "editor/positions/Volumes.h"

#include "editor/positions/CreatePosition.h"
#include "editor/positions/PositionRemoval.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/WholeAction.h"
#include "platform/sql/Database.h"

namespace positions {
namespace {

QString volumeTable(const RegisterStore &store) { return store.table(QStringLiteral("Volume")); }
QString identificationTable(const RegisterStore &store) { return store.table(QStringLiteral("Identificare")); }

void writeLocalityCode(const RegisterStore &store, const QString &localit, const QString &siruta)
{
    if (siruta.isEmpty())
        return; // an empty code keeps what the locality's volumes hold
    // Goes by locality alone, so volumes of every type and number there get the code. The volume
    // being written must already carry the locality, or it would be missed.
    store.db().execute(QStringLiteral("UPDATE %1 SET SIRUTA = ? WHERE LOCALIT = ?").arg(volumeTable(store)),
                     {siruta, localit});
}

QList<qint64> positionIds(const RegisterStore &store, const QString &idVol)
{
    QList<qint64> ids;
    // IDID settles the order of positions that share a number, so a renumbering gives the same
    // result each time.
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT IDID FROM %1 WHERE IDVOL = ? ORDER BY POZ, IDID").arg(identificationTable(store)),
        {idVol.toLongLong()});
    for (rows.first(); !rows.eof(); rows.next())
        ids << wholeNumber(rows.value(0));
    return ids;
}

} // namespace

QList<LocalityCode> VolumeLocalities(const RegisterStore &store)
{
    QList<LocalityCode> list;
    // DISTINCT applies to the pair, so a locality whose volumes hold two codes gives two entries.
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT DISTINCT LOCALIT, SIRUTA FROM %1 ORDER BY LOCALIT, SIRUTA").arg(volumeTable(store)));
    for (rows.first(); !rows.eof(); rows.next())
        list.append({rows.value(0).toString(), rows.value(1).toString()});
    return list;
}

std::optional<VolumeRow> FindVolume(const RegisterStore &store, const QString &localit, int tipra, qint64 volum,
                                    const QString &exceptIdVol)
{
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE FROM %1 "
                       "WHERE LOCALIT = ? AND TIPRA = ? AND VOLUM = ? AND IDVOL <> ? ORDER BY IDVOL")
            .arg(volumeTable(store)),
        {localit, tipra, volum, exceptIdVol.isEmpty() ? qint64(-1) : exceptIdVol.toLongLong()});
    if (rows.isEmpty())
        return std::nullopt;
    rows.first();
    // The fields are filled by position, so the columns of the SELECT must stay in the order
    // locality, type, code, number, size after IDVOL.
    return VolumeRow{QString::number(wholeNumber(rows.value(0))),
                     {rows.value(1).toString(), int(wholeNumber(rows.value(2))), rows.value(3).toString(),
                      wholeNumber(rows.value(4)), wholeNumber(rows.value(5))}};
}

QString AddVolume(const RegisterStore &store, const VolumeFields &volume, int anulIn)
{
    return asWholeAction(store.db(), [&] {
        // The id is drawn first because both the volume row and its first position need it.
        const QString idVol = store.nextId(QStringLiteral("IDVOL"));
        store.db().execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE) "
                                        "VALUES (?, ?, ?, ?, ?, ?)")
                             .arg(volumeTable(store)),
                         {idVol.toLongLong(), volume.localit, volume.tipra, volume.siruta, volume.volum,
                          volume.nrfile});
        store.stepBusy();
        // A volume starts with one position. ModifyPosition keeps to the same idea from the other
        // end, deleting a volume whose last position moves away.
        CreatePosition(store, {idVol, 1, 0, QStringLiteral("0"), QStringLiteral("NU"), anulIn});
        store.stepBusy();
        store.log({}, QStringLiteral("Adaugare volum %1 tip %2 loc.%3, %4 pozitii.")
                          .arg(volume.volum)
                          .arg(volume.tipra)
                          .arg(volume.localit)
                          .arg(volume.nrfile));
        // Comes after the insert; the new row has its code already, and this brings the locality's
        // other volumes into line with it.
        writeLocalityCode(store, volume.localit, volume.siruta);
        return idVol;
    });
}

void ModifyVolume(const RegisterStore &store, const VolumeRow &old, const VolumeFields &volume, bool renumber)
{
    asWholeAction(store.db(), [&] {
        store.log({}, QStringLiteral("Modificare Volum %1 loc.%2 TIP %3 in Volum %4 / %5TIP %6 pozitii %7")
                          .arg(old.fields.volum)
                          .arg(old.fields.localit)
                          .arg(old.fields.tipra)
                          .arg(volume.volum)
                          .arg(volume.localit)
                          .arg(volume.tipra)
                          .arg(volume.nrfile));
        store.db().execute(
            QStringLiteral("UPDATE %1 SET LOCALIT = ?, TIPRA = ?, VOLUM = ?, NRFILE = ? WHERE IDVOL = ?")
                .arg(volumeTable(store)),
            {volume.localit, volume.tipra, volume.volum, volume.nrfile, old.idVol.toLongLong()});
        // The update above leaves SIRUTA out, so the code is set here, once the row carries its
        // new locality. With an empty code a volume moved to another locality keeps the code it
        // had.
        writeLocalityCode(store, volume.localit, volume.siruta);
        if (!renumber)
            return;
        sql::Query number(store.db(), QStringLiteral("UPDATE %1 SET POZ = ? WHERE IDID = ?").arg(identificationTable(store)));
        qint64 poz = 0;
        // positionIds returns a finished list before the first update, so changing POZ cannot
        // disturb the order being walked. Numbers 2, 5, 5, 9 become 1, 2, 3, 4, the two fives in
        // the order of their IDID.
        for (const qint64 idId : positionIds(store, old.idVol)) {
            number.bindValue(0, ++poz);
            number.bindValue(1, idId);
            number.exec();
            store.stepBusy();
        }
    });
}

void DeleteVolume(const RegisterStore &store, const VolumeRow &volume)
{
    const QStringList certificates = asWholeAction(store.db(), [&] {
        store.log({}, QStringLiteral("Stergere Volumul %1 loc.%2").arg(volume.fields.volum).arg(volume.fields.localit));
        // Ids and file names are collected before anything is deleted, as the ids come from the
        // Identificare rows that go below.
        const QList<qint64> ids = positionIds(store, volume.idVol);
        const QStringList files = CertificateFiles(store, ids);
        // With false the Identificare rows are left standing; the loop below deletes them by
        // IDVOL, in one statement for the whole volume.
        DeletePositionRows(store, ids, false);
        for (const QString &table : {QStringLiteral("Volume"), QStringLiteral("Identificare")}) {
            store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDVOL = ?").arg(store.table(table)),
                             {volume.idVol.toLongLong()});
            store.stepBusy();
        }
        return files;
    });
    // Not reached when the action throws, so files are not removed for rows whose deletion failed.
    RemoveFiles(certificates);
}

void DeleteVolumeRow(const RegisterStore &store, const QString &idVol)
{
    // Removes the volume row alone and opens no action. Positions still pointing to it would lose
    // their volume, so the caller first makes sure that PositionsInVolume gives 0, as
    // ModifyPosition does.
    store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDVOL = ?").arg(volumeTable(store)), {idVol.toLongLong()});
}

QList<qint64> VolumeNumbers(const RegisterStore &store)
{
    QList<qint64> numbers;
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT DISTINCT VOLUM FROM %1 WHERE VOLUM IS NOT NULL ORDER BY VOLUM").arg(volumeTable(store)));
    for (rows.first(); !rows.eof(); rows.next())
        numbers << wholeNumber(rows.value(0));
    return numbers;
}

int PositionsInVolume(const RegisterStore &store, const QString &idVol)
{
    // Counts what the open action sees, so a caller that moves a position must do so before
    // asking.
    return int(wholeNumber(store.db().scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDVOL = ?").arg(identificationTable(store)),
        {idVol.toLongLong()})));
}

} // namespace positions
