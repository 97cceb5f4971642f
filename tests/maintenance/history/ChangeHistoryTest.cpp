/*
 * Writes log rows with chosen days, roles and texts, then checks which of them the history queries
 * return and in what order. Most texts come from the same functions that word the real log, so a
 * changed wording that the queries no longer recognise shows up here. The last test goes further
 * and reads the rows back into protocol keys for a period.
 */
#include "maintenance/history/ChangeHistory.h"

#include "core/log/Log.h"
#include "core/log/LogTexts.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

namespace {

using namespace logbook;

struct LogFixture : ::testing::Test {
    testsupport::TestRegister reg;
    // The hour is the same for each row, so within a day the id alone can decide the order.
    void write(qint64 id, const QDate &day, const QString &rol, const QString &action)
    {
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR) VALUES (?, ?, ?, ?, ?, ?)")
                           .arg(reg.table("Log")),
                       {id, day, QStringLiteral("10:00:00"), rol, action, QStringLiteral("PC - ion")});
    }
    QList<qint64> ids(const QString &statement)
    {
        QList<qint64> out;
        sql::Dataset rows = reg.db.select(statement);
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value(QStringLiteral("IDLOG")).toLongLong();
        return out;
    }
};

// Locality, type, volume and position, as text; the protocol keys below carry the last three as
// the numbers 1, 3 and 12.
const PositionRef kAt{"Sat Nou", "1", "3", "12"};
const QDate kDay(2024, 3, 10);

TEST_F(LogFixture, TheWindowShowsTheNewestDayFirstAndTheLargerIdWithinADay)
{
    write(1, kDay.addDays(-1), "", "a");
    write(2, kDay, "", "b");
    write(3, kDay, "", "c");
    write(4, kDay.addDays(-2), "", "d");
    // Ids 2 and 3 share the newest day, so 3 comes first; then the day before with 1, and last the
    // oldest with 4, although its id is the largest.
    EXPECT_EQ(ids(history::LogViewStatement(reg.dataFolder())), (QList<qint64>{3, 2, 1, 4}));
}

TEST_F(LogFixture, TheFinanceRowsAreLandContractsAndBuildings)
{
    write(1, kDay, "7", ChapterCellLogPrefix(kAt, "7") + " CAP.2A, randul 3");
    write(2, kDay, "7", ChapterCellLogPrefix(kAt, "7") + " CAP.3, randul 2");
    write(3, kDay, "7", ContractLogText(LogAction::Deleted, "b", kAt, "4"));
    write(4, kDay, "7", ParcelLogText(ParcelAction::Added, kAt, 5));
    write(5, kDay, "7", BuildingLogText(BuildingAction::Annulled, kAt, 2, "7"));
    write(6, kDay, "7", LandRecalcLogText(kAt));
    write(7, kDay, "7", MemberLogText(LogAction::Added, "POP ION", kAt));
    write(8, kDay, "7", "modificare parcela cap.2 b) scrisa de mana");
    // Row 2 concerns CAP.3 and row 7 a member, so both are left out. Row 8 was typed by hand and
    // is still found, so the choice rests on the wording and not on the function that made it.
    EXPECT_EQ(ids(history::FinanceStatement(reg.dataFolder())), (QList<qint64>{8, 6, 5, 4, 3, 1}));
}

TEST_F(LogFixture, AnEmptyLogGivesNoFinanceRow)
{
    EXPECT_TRUE(ids(history::FinanceStatement(reg.dataFolder())).isEmpty());
}

TEST_F(LogFixture, OneProtocolPerPositionAndRoleWithinThePeriod)
{
    write(1, kDay, "77", PositionLogText(LogAction::Added, kAt));
    write(2, kDay, "77", MemberLogText(LogAction::Changed, "POP ION", kAt));
    write(3, kDay.addDays(2), "77", ChapterCellLogPrefix(kAt, "77") + " CAP.2A, randul 3");
    write(4, kDay, "78", BuildingLogText(BuildingAction::Added, kAt, 2, "78"));          // another role
    write(5, kDay, "9", ChapterCellLogPrefix({"DEALU", "1", "1", "4"}, "9") + " CAP.3, randul 2"); // no protocol
    write(6, kDay, "9", "Modificare la CAP.16");                                          // unreadable
    write(7, kDay.addDays(3), "5", PositionLogText(LogAction::Added, {"DEALU", "1", "1", "1"})); // after the period
    write(8, kDay.addDays(-1), "5", PositionLogText(LogAction::Added, {"DEALU", "1", "1", "2"})); // before it
    // Both ends belong to the period: row 3 falls on its last day, row 7 one day later and row 8
    // one day too early.
    const history::ChangedPositions changed = history::ReadChangedPositions(reg.db, reg.dataFolder(), kDay, kDay.addDays(2));
    // Rows 1, 2 and 3 share position and role and melt into one key; row 4 differs in its role and
    // makes the second. Row 5 can be read but calls for no protocol, so it is not counted as
    // unreadable; row 6 is the one that is.
    const QList<history::ProtocolKey> expected{{"Sat Nou", "77", 1, 3, 12}, {"Sat Nou", "78", 1, 3, 12}};
    EXPECT_EQ(changed.protocols, expected);
    EXPECT_EQ(changed.unreadable, 1);
}

} // namespace
