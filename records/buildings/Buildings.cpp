/*
 * Reads, adds, changes, deletes and annuls the buildings of a household. A building is one Cap11
 * row found by IDID and RAND, with the columns SUPRAF, TIP and ANULT repeated for each register
 * year. YearSet turns a year into the column suffix, and checkedSet refuses a year without one
 * before a writing action builds its SQL. The codes in RAND advance by 3: AddBuilding continues
 * after the largest and DeleteBuilding moves the later ones down. Each successful change ends with
 * a log entry.
 */
#include "records/buildings/Buildings.h"

#include "editor/positions/WholeAction.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace records {
namespace {

QString column(const char *family, int set)
{
    // column("TIP", 3) gives "TIP3". The name goes into the SQL as text, so set must come from 1
    // to BuildingYears.
    return QLatin1String(family) + QString::number(set);
}

} // namespace

Building BuildingFromRow(const sql::Dataset &rows)
{
    Building b;
    b.rand = positions::wholeNumber(rows.value(QStringLiteral("RAND")));
    b.address = rows.value(QStringLiteral("ADRESA")).toString().trimmed();
    b.zone = rows.value(QStringLiteral("ZONA")).toString().trimmed();
    for (int set = 1; set <= BuildingYears; ++set) {
        // Column suffixes count from 1 and the array from 0, hence the shift by one.
        BuildingYear &y = b.years[set - 1];
        y.area = rows.value(column("SUPRAF", set)).toDouble();
        y.code = rows.value(column("TIP", set)).toString().trimmed();
        y.finished = int(positions::wholeNumber(rows.value(column("ANULT", set))));
    }
    b.remarks = rows.value(QStringLiteral("DET")).toString().trimmed();
    b.photo = rows.value(QStringLiteral("FISIER")).toString().trimmed();
    return b;
}

namespace {

// Turns the 0 of YearSet into an error, so that its callers can use the result as a suffix and as
// an index after subtracting 1.
int checkedSet(int year)
{
    const int set = YearSet(year);
    if (set == 0)
        throw platform::Error(QStringLiteral("Anul %1 nu este un an al registrului!").arg(year));
    return set;
}

// A text of exactly the column width is accepted. The check runs before the database is touched,
// so a refused building changes nothing.
void checkFields(const BuildingFields &fields)
{
    if (fields.address.size() > BuildingAddressWidth)
        throw platform::Error(QStringLiteral("Adresa cladirii depaseste %1 de caractere!").arg(BuildingAddressWidth));
    if (fields.remarks.size() > RemarksWidth)
        throw platform::Error(QStringLiteral("Observatiile depasesc %1 de caractere!").arg(RemarksWidth));
}

} // namespace

qint64 BuildingOfRow(qint64 displayRow)
{
    // The integer division drops the row's place within its group of three: for 6, 5 / 3 = 1 and 1
    // * 3 + 1 = 4; for 7, 6 / 3 = 2 gives 7.
    return (displayRow - 1) / 3 * 3 + 1;
}

int YearSet(int year)
{
    // 2020 gives 1, 2024 gives 5 and 2025 gives 0. Since suffixes start at 1, 0 is free to mean no
    // such year; test for it before indexing years with set - 1.
    return year >= 2020 && year < 2020 + BuildingYears ? year - 2019 : 0;
}

QList<Building> ReadBuildings(const positions::RegisterStore &store, qint64 idid)
{
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY RAND").arg(store.table(QStringLiteral("Cap11"))), {idid});
    QList<Building> buildings;
    for (rows.first(); !rows.eof(); rows.next())
        buildings.append(BuildingFromRow(rows));
    return buildings;
}

std::optional<Building> ReadBuilding(const positions::RegisterStore &store, qint64 idid, qint64 code)
{
    sql::Dataset rows = store.db().select(
        QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND RAND = ?").arg(store.table(QStringLiteral("Cap11"))),
        {idid, code});
    rows.first();
    if (rows.eof())
        return std::nullopt;
    return BuildingFromRow(rows);
}

qint64 AddBuilding(const positions::RegisterStore &store, const Household &household, int year,
                   const BuildingFields &fields)
{
    const int set = checkedSet(year);
    checkFields(fields);
    const QString table = store.table(QStringLiteral("Cap11"));
    QString columns = QStringLiteral("IDID, ADRESA, ZONA, RAND, DET, FISIER");
    QVariantList values;
    // Declared outside the action because the log entry and the return value need the code after
    // it.
    qint64 code = 0;
    positions::asWholeAction(store.db(), [&] {
        // After the largest code, so that no code is taken twice even when the codes left a gap;
        // chosen under the table's writer lock, held until the row lands.
        store.lockForWrite(QStringLiteral("Cap11"));
        const QVariant last = store.db().scalar(QStringLiteral("SELECT MAX(RAND) FROM %1 WHERE IDID = ?").arg(table),
                                              {household.idid});
        // The first building of a household gets 1; after a largest code of 7 comes 10.
        code = last.isNull() ? 1 : positions::wholeNumber(last) + 3;
        values = {household.idid, fields.address, fields.zone, code, fields.remarks, QString()};
        for (int s = 1; s <= BuildingYears; ++s) {
            columns += QStringLiteral(", SUPRAF%1, TIP%1, ANULT%1").arg(s);
            // The new row has area or code in the given year at most; the other four sets get the
            // defaults.
            const BuildingYear y = s == set ? fields.year : BuildingYear{};
            values << y.area << y.code << y.finished;
        }
        // Starts with one mark and adds one for each further value, so the marks match the 21
        // columns.
        QString marks = QStringLiteral("?");
        for (int i = 1; i < values.size(); ++i)
            marks += QStringLiteral(", ?");
        store.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks), values);
    });
    store.log(household.rol, logbook::BuildingLogText(logbook::BuildingAction::Added, household.at(), code, household.rol));
    return code;
}

void ModifyBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code,
                    const BuildingFields &fields)
{
    const int set = checkedSet(year);
    checkFields(fields);
    // For 2022 the middle columns are SUPRAF3, TIP3 and ANULT3. Address, zone and remarks exist
    // once per row, so a change made in one year shows in every year.
    const int changed = store.db().execute(
        QStringLiteral("UPDATE %1 SET ADRESA = ?, ZONA = ?, %2 = ?, %3 = ?, %4 = ?, DET = ? WHERE IDID = ? AND RAND = ?")
            .arg(store.table(QStringLiteral("Cap11")), column("SUPRAF", set), column("TIP", set), column("ANULT", set)),
        {fields.address, fields.zone, fields.year.area, fields.year.code, fields.year.finished, fields.remarks,
         household.idid, code});
    // 0 is taken to mean that the building is gone; the error comes before the log entry.
    if (changed == 0)
        throw platform::Error(QStringLiteral("Constructia nu mai exista!"));
    store.log(household.rol, logbook::BuildingLogText(logbook::BuildingAction::Changed, household.at(), code, household.rol));
}

Removal DeleteBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code)
{
    const int set = checkedSet(year);
    const std::optional<Building> building = ReadBuilding(store, household.idid, code);
    if (!building)
        throw platform::Error(QStringLiteral("Constructia nu mai exista!"));
    // The year before lies at set - 2: for 2022, set 3, that is years[1], or 2021. The test set >
    // 1 comes first because 2020 has no year before it in the register.
    if (set > 1 && building->years[set - 2].area > 0) {
        // AnnulBuilding writes its own log entry, so returning here avoids a second one for a
        // deletion.
        AnnulBuilding(store, household, year, code);
        return Removal::Annulled;
    }
    const QString table = store.table(QStringLiteral("Cap11"));
    // Both statements belong together, or the codes would be left with a gap. The row goes first
    // to free its code: with 1, 4, 7 and 10, deleting 4 turns 7 into 4 and 10 into 7.
    positions::asWholeAction(store.db(), [&] {
        store.db().execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND RAND = ?").arg(table), {household.idid, code});
        store.db().execute(QStringLiteral("UPDATE %1 SET RAND = RAND - 3 WHERE IDID = ? AND RAND > ?").arg(table),
                         {household.idid, code});
    });
    store.log(household.rol, logbook::BuildingLogText(logbook::BuildingAction::Deleted, household.at(), code, household.rol));
    return Removal::Deleted;
}

void AnnulBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code)
{
    const int set = checkedSet(year);
    // The row, its code and the other years stay, so the later buildings keep their codes.
    store.db().execute(QStringLiteral("UPDATE %1 SET %2 = 0, %3 = ?, %4 = 0 WHERE IDID = ? AND RAND = ?")
                         .arg(store.table(QStringLiteral("Cap11")), column("SUPRAF", set), column("TIP", set),
                              column("ANULT", set)),
                     {QString(), household.idid, code});
    store.log(household.rol, logbook::BuildingLogText(logbook::BuildingAction::Annulled, household.at(), code, household.rol));
}

} // namespace records
