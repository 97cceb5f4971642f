/*
 * Adds, changes, deletes and renumbers the rows of Identificare, and answers two lookups that only
 * read. The four writing operations run as a whole action on the store's database, with their log
 * row written inside it, while row creation, removal and volume upkeep are left to CreatePosition,
 * PositionRemoval and Volumes. Ids travel as text and become numbers when bound. POZ orders the
 * positions within a volume, so the order of shifting, writing and counting inside each action
 * matters.
 */
#include "editor/positions/Positions.h"

#include "core/log/LogTexts.h"
#include "editor/positions/PositionRemoval.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/WholeAction.h"
#include "platform/sql/Database.h"

namespace positions {
namespace {

QString identificationTable(const RegisterStore &store) { return store.table(QStringLiteral("Identificare")); }

// An empty id becomes -1, so a condition such as IDID <> ? leaves out no row whose id is 0 or
// more; a new position is checked against all the others that way.
qint64 idOrNone(const QString &id) { return id.isEmpty() ? qint64(-1) : id.toLongLong(); }

// The positions of a volume from a number on move up by one, making room for a new one.
void shiftUp(const RegisterStore &store, const QString &idVol, qint64 fromPoz)
{
    // The number itself is included: with positions 1, 2, 3 and fromPoz 2 the result is 1, 3, 4,
    // and 2 is free.
    store.db().execute(QStringLiteral("UPDATE %1 SET POZ = POZ + 1 WHERE IDVOL = ? AND POZ >= ?")
                         .arg(identificationTable(store)),
                     {idVol.toLongLong(), fromPoz});
}

QString logText(logbook::LogAction action, qint64 poz, const VolumeFields &volume)
{
    // The volume's code and size do not go into the log text, only its locality, type and number,
    // then the position's number.
    return logbook::PositionLogText(action, {volume.localit, QString::number(volume.tipra), QString::number(volume.volum),
                                             QString::number(poz)});
}

} // namespace

int DefaultEntryYear(const RegisterStore &store, int year, bool isNew)
{
    return isNew ? year : store.yearBeforeRegister();
}

QString AddPosition(const RegisterStore &store, const VolumeRow &volume, const NewPosition &position, bool shift)
{
    // Its rows are all new: the layer keeps them back and takes their tables only at the commit,
    // in the order of their paths, so that no other workstation waits for the whole action.
    return asWholeAction(store.db(), [&] {
        // The shift has to come before the insert; afterwards the new row would match POZ >= ? as
        // well and move off its own number.
        if (shift)
            shiftUp(store, volume.idVol, position.poz);
        store.stepBusy();
        NewPosition placed = position;
        // The volume argument decides where the position goes, whatever idVol the caller left in
        // position.
        placed.idVol = volume.idVol;
        const QString idId = CreatePosition(store, placed);
        store.log(position.rol, logText(logbook::LogAction::Added, position.poz, volume.fields));
        return idId;
    });
}

bool ModifyPosition(const RegisterStore &store, const PositionRow &position, const PositionChange &change)
{
    return asWholeAction(store.db(), [&] {
        // The shift works on the target volume. When the position stays in its volume its own row
        // may move too, but the update below sets its number again: with 1, 2, 3 and position 3
        // going to 1, the shift gives 2, 3, 4, and the row at 4 then becomes 1.
        if (change.shift)
            shiftUp(store, change.target.idVol, change.poz);
        store.stepBusy();
        store.db().execute(QStringLiteral("UPDATE %1 SET ROL = ?, POZ = ?, PAG = ?, IDVOL = ?, ANULAT = ?, "
                                        "PROBLEME = ?, ANULIN = ? WHERE IDID = ?")
                             .arg(identificationTable(store)),
                         {change.rol, change.poz, change.pag, change.target.idVol.toLongLong(), change.anulat,
                          change.problem ? QStringLiteral("X") : QString(), change.anulIn,
                          position.idId.toLongLong()});
        bool oldVolumeDeleted = false;
        // Counted after the update, when the moved row already belongs to the target; counted
        // earlier, the old volume would still hold it and never come out as 0. A position that
        // stays in its volume skips the count.
        if (position.volume.idVol != change.target.idVol && PositionsInVolume(store, position.volume.idVol) == 0) {
            DeleteVolumeRow(store, position.volume.idVol);
            oldVolumeDeleted = true;
        }
        store.log(change.rol, logText(logbook::LogAction::Changed, change.poz, change.target.fields));
        return oldVolumeDeleted;
    });
}

void DeletePosition(const RegisterStore &store, const PositionRow &position, bool renumber)
{
    const QStringList certificates = asWholeAction(store.db(), [&] {
        const QList<qint64> ids{position.idId.toLongLong()};
        // The file list is taken while the position's rows still exist, and is handed out of the
        // action as its result.
        const QStringList files = CertificateFiles(store, ids);
        DeletePositionRows(store, ids, true);
        if (renumber) {
            // Closes the gap the deleted row left: deleting 2 from 1, 2, 3, 4 turns 3 and 4 into 2
            // and 3. Without renumber the gap stays.
            store.db().execute(QStringLiteral("UPDATE %1 SET POZ = POZ - 1 WHERE IDVOL = ? AND POZ > ?")
                                 .arg(identificationTable(store)),
                             {position.volume.idVol.toLongLong(), position.poz});
            store.stepBusy();
        }
        store.log(position.rol, logText(logbook::LogAction::Deleted, position.poz, position.volume.fields));
        return files;
    });
    // Reached only when the action has returned; if it throws, the files stay together with their
    // rows.
    RemoveFiles(certificates);
}

RenumberResult RenumberLocality(const RegisterStore &store, const QString &localit, int tipra, qint64 fromVolum,
                                const std::function<void(int positions)> &dealing)
{
    const QString volumes = store.table(QStringLiteral("Volume"));
    // Both reads bind the same three values, so the positions counted are those of the very
    // volumes that are to take them.
    const QVariantList series{localit, tipra, fromVolum};
    // The sizes are read inside the action, so that what is dealt out is what was counted.
    return asWholeAction(store.db(), [&] {
        struct Slot {
            qint64 idVol;
            qint64 volum;
            qint64 nrfile;
        };
        QList<Slot> slots;
        qint64 capacity = 0;
        sql::Dataset volumeRows = store.db().select(QStringLiteral("SELECT IDVOL, VOLUM, NRFILE FROM %1 "
                                                                 "WHERE LOCALIT = ? AND TIPRA = ? AND VOLUM >= ? "
                                                                 "ORDER BY VOLUM, IDVOL")
                                                      .arg(volumes),
                                                  series);
        for (volumeRows.first(); !volumeRows.eof(); volumeRows.next()) {
            slots.append({wholeNumber(volumeRows.value(0)), wholeNumber(volumeRows.value(1)),
                          wholeNumber(volumeRows.value(2))});
            // A negative size counts as 0 here, in step with the dealing loop, which passes over
            // such a volume.
            capacity += qMax<qint64>(0, slots.last().nrfile);
        }
        // All ids are read into a list before the first update, because the updates change IDVOL
        // and POZ, the columns this query joins and sorts by.
        QList<qint64> ids;
        sql::Dataset positionRows = store.db().select(
            QStringLiteral("SELECT I.IDID FROM %1 I, %2 V WHERE I.IDVOL = V.IDVOL AND V.LOCALIT = ? AND V.TIPRA = ? "
                           "AND V.VOLUM >= ? ORDER BY V.VOLUM, I.POZ, I.IDID")
                .arg(identificationTable(store), volumes),
            series);
        for (positionRows.first(); !positionRows.eof(); positionRows.next())
            ids << wholeNumber(positionRows.value(0));

        RenumberResult result;
        // Sizes 2 and 3 hold 5 positions; with 6 ids missing is 1 and nothing is written, with 4
        // it is 0. With no ids at all the result is all zeros and no volume is deleted.
        result.missing = qMax<qint64>(0, ids.size() - capacity);
        if (result.missing > 0 || ids.isEmpty())
            return result;
        if (dealing)
            dealing(int(ids.size()));
        store.log({}, QStringLiteral("Renumerotare localitate %1 TIP %2, incepand cu volumul %3.")
                          .arg(localit)
                          .arg(tipra)
                          .arg(fromVolum));
        sql::Query place(store.db(),
                         QStringLiteral("UPDATE %1 SET IDVOL = ?, POZ = ? WHERE IDID = ?").arg(identificationTable(store)));
        int slot = 0;
        qint64 poz = 0;
        for (const qint64 idId : ids) {
            // Moves on to the next volume with room, passing over those of size 0. Sizes 2, 0, 3
            // and four positions give first volume 1 and 2, third volume 1 and 2. The capacity
            // check above keeps slot inside the list: there is a place for each id.
            while (poz >= slots.at(slot).nrfile) {
                ++slot;
                poz = 0;
            }
            place.bindValue(0, slots.at(slot).idVol);
            place.bindValue(1, ++poz);
            place.bindValue(2, idId);
            place.exec();
            store.stepBusy();
        }
        // The volumes after the one that took the last position are empty now.
        result.deletedVolumes = store.db().execute(
            QStringLiteral("DELETE FROM %1 WHERE LOCALIT = ? AND TIPRA = ? AND VOLUM > ?").arg(volumes),
            {localit, tipra, slots.at(slot).volum});
        return result;
    });
}

std::optional<RoleUse> FindRole(const RegisterStore &store, const QString &rol, const QString &localit,
                                const QString &exceptIdId)
{
    // The locality is held by the volume, not the position, hence the join. When several positions
    // have the role number, the one with the lowest type, then volume, then position is reported.
    sql::Dataset rows = store.db().select(QStringLiteral("SELECT V.VOLUM, I.POZ, V.TIPRA FROM %1 I, %2 V "
                                                       "WHERE I.IDVOL = V.IDVOL AND I.ROL = ? AND V.LOCALIT = ? "
                                                       "AND I.IDID <> ? ORDER BY V.TIPRA, V.VOLUM, I.POZ")
                                            .arg(identificationTable(store), store.table(QStringLiteral("Volume"))),
                                        {rol, localit, idOrNone(exceptIdId)});
    if (rows.isEmpty())
        return std::nullopt;
    rows.first();
    return RoleUse{wholeNumber(rows.value(0)), wholeNumber(rows.value(1)), int(wholeNumber(rows.value(2)))};
}

bool PositionTaken(const RegisterStore &store, const QString &idVol, qint64 poz, const QString &exceptIdId)
{
    // Numbers are compared within one volume only; the same POZ in another volume does not count.
    return wholeNumber(store.db().scalar(
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDVOL = ? AND POZ = ? AND IDID <> ?")
                   .arg(identificationTable(store)),
               {idVol.toLongLong(), poz, idOrNone(exceptIdId)}))
           > 0;
}

} // namespace positions
