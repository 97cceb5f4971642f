/*
 * Moves a building to another household by splitting its Cap11 row at the year of the move. Inside
 * one whole action it locks the table, reads the building, empties the year sets from the move on
 * in the old row and inserts a copy that holds just those sets under a new code of the target.
 * NoteBefore puts a dated note at the head of both remarks. The log entries follow once the action
 * has returned.
 */
#include "records/buildings/BuildingMove.h"

#include "records/buildings/Buildings.h"

#include "core/helpers/Texts.h"
#include "editor/positions/WholeAction.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace records {
namespace {

QString yearColumns(int set)
{
    // arg() replaces every %1, so set 3 gives "SUPRAF3 = 0, TIP3 = ?, ANULT3 = 0". The caller must
    // bind one TIP value for each set, in the same order.
    return QStringLiteral("SUPRAF%1 = 0, TIP%1 = ?, ANULT%1 = 0").arg(set);
}

} // namespace

QString NoteBefore(const QString &note, const QString &older, int width, bool *shortened)
{
    const QString whole = note + older;
    *shortened = whole.size() > width;
    if (!*shortened)
        return whole;
    // Here the note alone fills the width, so nothing of the older text is kept.
    if (note.size() >= width)
        return note.left(width);
    // With width 10, a note of 4 characters and an older text of 9, the whole would be 13, so the
    // older text keeps its first 6.
    return note + older.left(width - note.size());
}

BuildingMove MoveBuilding(const positions::RegisterStore &store, const Household &from, const Household &to,
                          int yearInWork, qint64 code, const QDate &date, const QString &reason)
{
    if (from.idid == to.idid)
        throw platform::Error(QStringLiteral("Alegeti o alta gospodarie, nu tot asta!"));
    // An invalid QDate has year 0, which YearSet also turns into 0, so asking for the year before
    // the validity test does no harm.
    const int moveSet = YearSet(date.year());
    if (!date.isValid() || moveSet == 0)
        throw platform::Error(QStringLiteral("Data mutarii trebuie sa fie in anii registrului, %1 - %2!")
                                  .arg(2020)
                                  .arg(2019 + BuildingYears));
    const int set = YearSet(yearInWork);
    const QString table = store.table(QStringLiteral("Cap11"));
    BuildingMove moved;
    bool oldShortened = false, newShortened = false;
    positions::asWholeAction(store.db(), [&] {
        // The copy's code is chosen under the table's writer lock, held until the move lands.
        store.lockForWrite(QStringLiteral("Cap11"));
        // Read after the lock is taken, so the values copied below are those of the row as it
        // stands during the move.
        const std::optional<Building> building = ReadBuilding(store, from.idid, code);
        if (!building)
            throw platform::Error(QStringLiteral("Constructia nu mai exista!"));
        // The test for 0 must come first: it keeps the index set - 1 from becoming -1.
        if (set == 0 || building->years[set - 1].area == 0)
            throw platform::Error(QStringLiteral("Constructia aleasa nu mai apartine acestei pozitii!"));
        const QVariant last =
            store.db().scalar(QStringLiteral("SELECT MAX(RAND) FROM %1 WHERE IDID = ?").arg(table), {to.idid});
        // MAX gives NULL for a household without buildings, hence code 1. Otherwise the next code
        // is 3 higher, as a building takes three display rows: after 7 comes 10.
        moved.newCode = last.isNull() ? 1 : positions::wholeNumber(last) + 3;

        const QString day = date.toString(QStringLiteral("dd.MM.yyyy"));
        const QString oldRemarks = NoteBefore(day + QStringLiteral(": ") + helpers::SqlSafe(reason) + QStringLiteral("; "),
                                              building->remarks, RemarksWidth, &oldShortened);
        const QString newRemarks =
            NoteBefore(day + QStringLiteral(": mutat de la ") + from.name + QStringLiteral(" tip ") + from.registerType
                           + QStringLiteral(" vol.") + from.volume + QStringLiteral(" poz.") + from.position,
                       building->remarks, RemarksWidth, &newShortened);

        // The old row keeps the years before the move.
        QStringList cleared;
        QVariantList params;
        // A move in 2022 has moveSet 3: the old row loses sets 3 to 5 and keeps 1 and 2, while the
        // copy below gets the reverse.
        for (int s = moveSet; s <= BuildingYears; ++s) {
            cleared << yearColumns(s);
            params << QString();
        }
        // The order follows the statement: the TIP values of the cleared sets, then DET, then the
        // two keys.
        params << oldRemarks << from.idid << code;
        store.db().execute(
            QStringLiteral("UPDATE %1 SET %2, DET = ? WHERE IDID = ? AND RAND = ?").arg(table, cleared.join(u", ")), params);
        store.stepBusy();

        // The copy takes the years from the move on.
        QString columns = QStringLiteral("IDID, ADRESA, ZONA, RAND, DET, FISIER");
        // These six values must stay in the order of the columns above. The photo path is copied,
        // and the old row keeps its own, so both rows point to the same picture.
        QVariantList values = {to.idid, building->address, building->zone, moved.newCode, newRemarks, building->photo};
        for (int s = 1; s <= BuildingYears; ++s) {
            columns += QStringLiteral(", SUPRAF%1, TIP%1, ANULT%1").arg(s);
            // Sets before the move get the defaults of BuildingYear: area 0, an empty code and
            // year 0.
            const BuildingYear y = s >= moveSet ? building->years[s - 1] : BuildingYear{};
            values << y.area << y.code << y.finished;
        }
        QStringList marks;
        // Counting the values keeps the marks in step with them: 6 common ones and 5 times 3 make
        // 21.
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        store.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks.join(u", ")), values);
    });
    // One move makes two log entries: a deletion under the old code for the source and an addition
    // under the new code for the target.
    store.log(from.rol, logbook::BuildingLogText(logbook::BuildingAction::Deleted, from.at(), code, from.rol));
    store.log(to.rol,
              logbook::BuildingLogText(logbook::BuildingAction::Added, to.at(), moved.newCode, to.rol));
    moved.remarksShortened = oldShortened || newShortened;
    return moved;
}

} // namespace records
