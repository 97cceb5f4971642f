/*
 * Checks that moving a building splits its history: years before the year in work stay on the old
 * row, and the rest go to a new row of the target household, each row with a dated remark. The
 * tests within this process start from a small register and judge the result by reading rows and
 * log again. Two others run child processes on the same data folder, one killed midway and one
 * pair running together, to check that a move happens whole or not at all and that no code is
 * given twice.
 */
#include "records/buildings/BuildingMove.h"

#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "tests/records/buildings/BuildingFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

using namespace records;

namespace {

const QDate MoveDay(2022, 3, 15);

// The base class makes the tables first, then the households are added in the order declared, and
// the building goes in last. Its areas are 10 to 50, so each value tells its year.
struct Move : buildingstest::Register {
    Household from = addHousehold(1, 4);
    Household to = addHousehold(2, 9, QStringLiteral("DEAL"), 2, 3);
    Move() { addBuilding(1, 4, {10, 20, 30, 40, 50}, QStringLiteral("STR. MARE"), QStringLiteral("casa veche"), QStringLiteral("/poze/a.jpg")); }
};

} // namespace

TEST(BuildingMove, SplitsTheHistoryAtTheMoveYear)
{
    Move r;
    // A second building in the source household shows that only the row with the code asked for is
    // changed.
    r.addBuilding(1, 1, {5, 5, 5, 5, 5});
    const BuildingMove moved = MoveBuilding(r.store, r.from, r.to, 2022, 4, MoveDay, QStringLiteral("vanzare"));
    EXPECT_EQ(moved.newCode, 1);
    EXPECT_FALSE(moved.remarksShortened);

    const Building old = r.building(1, 4);
    const Building copy = r.building(2, 1);
    for (int y = 0; y < 5; ++y) {
        const bool before = y < 2; // 2020 and 2021
        // With 2022 as the year in work, 2021 (index 1) keeps 20 on the old row and is 0 on the
        // copy, while 2022 (index 2) is 0 on the old row and 30 on the copy.
        EXPECT_EQ(old.years[y].area, before ? 10.0 * (y + 1) : 0) << y;
        EXPECT_EQ(old.years[y].code.isEmpty(), !before) << y;
        EXPECT_EQ(old.years[y].finished, before ? 1981 + y : 0) << y;
        EXPECT_EQ(copy.years[y].area, before ? 0 : 10.0 * (y + 1)) << y;
        EXPECT_EQ(copy.years[y].code, before ? QString() : QStringLiteral("B.2.i.")) << y;
        EXPECT_EQ(copy.years[y].finished, before ? 0 : 1981 + y) << y;
    }
    EXPECT_EQ(old.remarks, u"15.03.2022: vanzare; casa veche");
    EXPECT_EQ(copy.remarks, u"15.03.2022: mutat de la NUME 1 tip 1 vol.1 poz.4casa veche");
    EXPECT_EQ(copy.address, u"STR. MARE");
    EXPECT_EQ(copy.photo, u"/poze/a.jpg");
    EXPECT_EQ(r.building(1, 1).years[4].area, 5); // the household's other building stays
    // The removal is logged under the source household with the old code 4, then the addition
    // under the target with its new code 1.
    EXPECT_EQ(r.logRows(), (QStringList{QStringLiteral("R1|Stergere Constructie Cap.11 loc.SAT TIP 1 Vol.1 Poz.4 Cod rand 4 ROL: R1"),
                                      QStringLiteral("R2|Adaugare Constructie Cap.11 loc.DEAL TIP 2 Vol.3 Poz.9 Cod rand 1 ROL: R2")}));
}

TEST(BuildingMove, TheTargetsNewCodeFollowsItsLast)
{
    Move r;
    r.addBuilding(2, 1, {1, 1, 1, 1, 1});
    r.addBuilding(2, 4, {1, 1, 1, 1, 1});
    EXPECT_EQ(MoveBuilding(r.store, r.from, r.to, 2022, 4, MoveDay, {}).newCode, 7);
    EXPECT_EQ(r.buildingCodes(2), (QList<qint64>{1, 4, 7}));
}

TEST(BuildingMove, RefusalsChangeNothing)
{
    struct Case {
        const char *name;
        int yearInWork;
        QDate date;
        bool sameHousehold;
    };
    const Case cases[] = {
        {"no area in the year in work", 2022, MoveDay, false},
        {"a date after the register", 2023, QDate(2025, 1, 10), false},
        {"a date before the register", 2023, QDate(2019, 12, 31), false},
        {"no date", 2023, QDate(), false},
        {"the same household", 2023, MoveDay, true},
    };
    for (const Case &c : cases) {
        Move r;
        // Only the first case empties 2022's area. The others work in 2023, whose area is still
        // 40, so their refusal can come only from the date or the household.
        if (c.yearInWork == 2022)
            r.db.execute(QStringLiteral("UPDATE %1 SET SUPRAF3 = 0").arg(r.store.table(QStringLiteral("Cap11"))));
        // Read after the update above, so that the comparison covers only what the refused move
        // might have changed.
        const Building before = r.building(1, 4);
        EXPECT_THROW(MoveBuilding(r.store, r.from, c.sameHousehold ? r.from : r.to, c.yearInWork, 4, c.date, {}),
                     platform::Error)
            << c.name;
        // One row means that no copy was appended; together with the unchanged old row and the
        // empty log, it shows that the refusal left no trace.
        EXPECT_EQ(r.count(QStringLiteral("Cap11")), 1) << c.name;
        EXPECT_EQ(r.building(1, 4).remarks, before.remarks) << c.name;
        EXPECT_EQ(r.building(1, 4).years[4].area, before.years[4].area) << c.name;
        EXPECT_TRUE(r.logRows().isEmpty()) << c.name;
    }
}

TEST(BuildingMove, LongRemarksAreShortenedFromTheirOlderText)
{
    Move r;
    const QString older = QStringLiteral("x").repeated(250);
    r.db.execute(QStringLiteral("UPDATE %1 SET DET = ?").arg(r.store.table(QStringLiteral("Cap11"))), {older});
    const BuildingMove moved = MoveBuilding(r.store, r.from, r.to, 2022, 4, MoveDay, QStringLiteral("vanzare"));
    EXPECT_TRUE(moved.remarksShortened);
    const QString oldNote = QStringLiteral("15.03.2022: vanzare; ");
    // The new note is kept whole and the older text gives way: the note takes 21 characters, and
    // the x's fill what remains of RemarksWidth.
    EXPECT_EQ(r.building(1, 4).remarks, oldNote + older.left(RemarksWidth - oldNote.size()));
    EXPECT_EQ(r.building(2, 1).remarks.size(), RemarksWidth);
    EXPECT_TRUE(r.building(2, 1).remarks.startsWith(u"15.03.2022: mutat de la NUME 1 tip 1 vol.1 poz.4xxx"));

    // Starts as true, so the first check proves that NoteBefore also clears the flag. "ab" and
    // "cd" fill the width of 4 exactly and nothing is cut; "abcde" is itself cut to "abcd",
    // leaving no room for "f".
    bool shortened = true;
    EXPECT_EQ(NoteBefore(QStringLiteral("ab"), QStringLiteral("cd"), 4, &shortened), u"abcd");
    EXPECT_FALSE(shortened);
    EXPECT_EQ(NoteBefore(QStringLiteral("abcde"), QStringLiteral("f"), 4, &shortened), u"abcd");
    EXPECT_TRUE(shortened);
}

TEST(BuildingMove, AFailureOnTheWayLeavesTheOldBuildingWhole)
{
    Move r;
    const Building before = r.building(1, 4);
    // The append fails after the old row was cleared: the target household does not fit IDID.
    Household far = r.to;
    far.idid = 10'000'000'000'000LL;
    EXPECT_THROW(MoveBuilding(r.store, r.from, far, 2022, 4, MoveDay, QStringLiteral("x")), platform::Error);
    EXPECT_EQ(r.building(1, 4).remarks, before.remarks);
    // 2022's area had already been cleared when the append failed, so 30 here shows that the
    // clearing was undone together with it.
    EXPECT_EQ(r.building(1, 4).years[2].area, 30);
    EXPECT_EQ(r.count(QStringLiteral("Cap11")), 1);
}

TEST(BuildingMove, AKillInTheMiddleLeavesTheOldBuildingWhole)
{
    Move r;
    QProcess child;
    child.start(QDir(qEnvironmentVariable("HALMEX_TEST_BIN")).filePath(QStringLiteral("building_move_kill_child")),
                {r.dataFolder()});
    ASSERT_TRUE(child.waitForFinished(60000));
    // The child must have died by a kill, or the test would prove nothing. 137 is 128 + 9, the
    // usual exit code when a wrapping process reports signal 9.
    ASSERT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 137) << child.readAllStandardError().constData();

    // A new connection reads what the killed process left on disk, without relying on anything the
    // register's own connection may hold.
    sql::Database after(r.root.filePath(QStringLiteral("TmpSQL2")));
    sql::Dataset rows = after.select(QStringLiteral("SELECT IDID, RAND, SUPRAF3, SUPRAF5, DET FROM %1").arg(r.store.table(QStringLiteral("Cap11"))));
    ASSERT_EQ(rows.recordCount(), 1);
    rows.first();
    EXPECT_EQ(rows.value(0).toLongLong(), 1);
    EXPECT_EQ(rows.value(2).toDouble(), 30);
    EXPECT_EQ(rows.value(3).toDouble(), 50);
    EXPECT_EQ(rows.value(4).toString().trimmed(), u"casa veche");
}

TEST(BuildingMove, TwoWorkstationsAddingAndMovingIntoOneHouseholdNeverGiveTwoTheSameCode)
{
    buildingstest::Register r;
    for (qint64 idid : {1, 2, 3})
        r.addHousehold(idid, idid + 3);
    constexpr int kBuildings = 12;
    {
        // The rows are committed before the children start, because those read the table through
        // connections of their own.
        sql::Transaction tx(r.db);
        // Codes 1, 4 and so on up to 34 give each of the two source households twelve buildings.
        for (qint64 code = 1; code <= 3 * kBuildings; code += 3)
            for (qint64 idid : {1, 2})
                r.addBuilding(idid, code, {10, 20, 30, 40, 50});
        r.addBuilding(3, 1, {10, 20, 30, 40, 50});
        tx.commit();
    }
    const auto mover = [&](const QString &from) {
        return QStringList{r.dataFolder(), from, QStringLiteral("3"), QStringLiteral("2022")};
    };
    for (const testsupport::ProcessResult &p :
         testsupport::runTogether(QStringLiteral("records_buildings_mover_child"), {mover(QStringLiteral("1")), mover(QStringLiteral("2"))}))
        ASSERT_EQ(p.exitCode, 0) << p.err.toStdString();
    const QList<qint64> codes = r.buildingCodes(3);
    // Each child does twelve moves and twelve additions into household 3, so 2 * 24 + 1 = 49
    // buildings are expected; fewer would mean that one process lost the other's row.
    EXPECT_EQ(codes.size(), 4 * kBuildings + 1); // each child's moves and adds, and the one there
    EXPECT_EQ(QSet<qint64>(codes.begin(), codes.end()).size(), codes.size()) << "a code taken twice";
}
