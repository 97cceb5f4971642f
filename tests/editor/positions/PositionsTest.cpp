/*
 * Checks the register's position functions directly, without dialogs: adding, finding a role,
 * moving, deleting and renumbering. Each test builds its own register, runs one or two actions and
 * reads back the rows and often the last log line. A volume added by the fixture already has a
 * first position, and the expected numbers and counts include it. The last three tests use the
 * store's step callback, which runs in the middle of an action, to write through a second database
 * connection and so find out which tables the action is holding at that moment.
 */
#include "tests/editor/positions/RegisterFixture.h"

#include "core/log/Log.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace positions;
using positionstest::Register;

namespace {

// Builds a change that alters nothing but the volume. Tests that need more overwrite single fields
// of the result.
PositionChange changeOf(const PositionRow &row, const VolumeRow &target)
{
    // The values follow the order of the struct's fields; the closing false is shift, so later
    // numbers are not moved up.
    return {row.rol, row.poz, row.pag, row.anulat, row.anulIn, row.problem, target, false};
}

} // namespace

// A position that is not new gets 2019 whatever the year in work is.
TEST(Positions, EntryYearIsTheYearInWorkOnlyForANewPosition)
{
    Register r;
    EXPECT_EQ(DefaultEntryYear(r.store, 2022, true), 2022);
    EXPECT_EQ(DefaultEntryYear(r.store, 2022, false), 2019);
}

TEST(Positions, AddingOnATakenNumberWithShiftMovesTheLaterOnesUp)
{
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 100);
    // The volume's own first position is number 1, so old.at(i) holds number i + 1 once the loop
    // has run.
    QStringList old{r.firstPosition(volume)};
    for (int poz = 2; poz <= 6; ++poz)
        old << r.addPosition(volume, poz);
    // The last argument names a position to leave out. Number 5 is taken for a newcomer but not
    // for old.at(4), which holds it, and 7 is free because the numbers stop at 6.
    EXPECT_TRUE(PositionTaken(r.store, volume.idVol, 5, {}));
    EXPECT_FALSE(PositionTaken(r.store, volume.idVol, 5, old.at(4)));
    EXPECT_FALSE(PositionTaken(r.store, volume.idVol, 7, {}));

    // The final true asks for the shift: 5 and 6 become 6 and 7, while 4, below the inserted
    // number, stays.
    const QString added = AddPosition(r.store, volume, {volume.idVol, 5, 12, QStringLiteral("R77"), QStringLiteral("NU"), 2022},
                                      true);
    EXPECT_EQ(r.position(added).poz, 5);
    EXPECT_EQ(r.position(added).pag, 12);
    EXPECT_EQ(r.position(added).rol, QStringLiteral("R77"));
    EXPECT_EQ(r.position(added).anulIn, 2022);
    EXPECT_EQ(r.position(old.at(3)).poz, 4);
    EXPECT_EQ(r.position(old.at(4)).poz, 6);
    EXPECT_EQ(r.position(old.at(5)).poz, 7);
    EXPECT_EQ(r.count(QStringLiteral("Cap4A"), QStringLiteral("WHERE IDID = ?"), {added.toLongLong()}), 5);
    // A log row reads as the role, a bar and the action's text.
    EXPECT_EQ(r.logRows().last(), QStringLiteral("R77|Adaugare Pozitie 5 Tip 1 Vol.1 loc.ARINI"));
}

TEST(Positions, RoleNumberIsFoundInTheLocalityOnlyOnAnotherPosition)
{
    Register r;
    const VolumeRow arini = r.addVolume(QStringLiteral("ARINI"), 2, 4, 100);
    const QString owner = r.addPosition(arini, 7, 0, QStringLiteral("123"));
    const VolumeRow other = r.addVolume(QStringLiteral("BOGDANESTI"), 1, 1, 100);
    r.addPosition(other, 2, 0, QStringLiteral("555"));

    const std::optional<RoleUse> use = FindRole(r.store, QStringLiteral("123"), QStringLiteral("ARINI"), {});
    ASSERT_TRUE(use.has_value());
    EXPECT_EQ(use->volum, 4);
    EXPECT_EQ(use->poz, 7);
    EXPECT_EQ(use->tipra, 2);
    // Leaving out the owner lets a position be saved again with its own role without finding
    // itself.
    EXPECT_FALSE(FindRole(r.store, QStringLiteral("123"), QStringLiteral("ARINI"), owner).has_value());
    // Role 555 exists, but in BOGDANESTI, and the search stays within the locality given.
    EXPECT_FALSE(FindRole(r.store, QStringLiteral("555"), QStringLiteral("ARINI"), {}).has_value());
}

// ModifyPosition returns true when the move emptied the old volume and so deleted it. Positions of
// all years count, including those a list of an earlier year does not show.
TEST(Positions, MovingTheLastPositionDeletesTheOldVolumeOnlyWhenNoYearHasOneLeft)
{
    Register r;
    const VolumeRow from = r.addVolume(QStringLiteral("ARINI"), 1, 1, 10);
    const VolumeRow to = r.addVolume(QStringLiteral("ARINI"), 1, 2, 10);
    const QString first = r.firstPosition(from);
    const QString later = r.addPosition(from, 2, 2023); // not listed in 2021

    PositionRow row = r.position(first);
    // False, because the position entered in 2023 is still in the old volume.
    EXPECT_FALSE(ModifyPosition(r.store, row, changeOf(row, to)));
    EXPECT_EQ(r.position(first).volume.idVol, to.idVol);
    EXPECT_TRUE(FindVolume(r.store, QStringLiteral("ARINI"), 1, 1).has_value());

    row = r.position(later);
    PositionChange change = changeOf(row, to);
    change.poz = 1;
    // The target already has a number 1, so the shift moves the earlier arrival from 1 to 2.
    change.shift = true;
    change.problem = true;
    EXPECT_TRUE(ModifyPosition(r.store, row, change));
    EXPECT_FALSE(FindVolume(r.store, QStringLiteral("ARINI"), 1, 1).has_value());
    EXPECT_EQ(r.position(later).poz, 1);
    EXPECT_TRUE(r.position(later).problem);
    EXPECT_EQ(r.position(first).poz, 2); // shifted
    EXPECT_EQ(r.logRows().last(), QStringLiteral("0|Modificare Pozitie 1 Tip 1 Vol.2 loc.ARINI"));
}

TEST(Positions, DeletingRemovesAllItsRowsItsCertificatesAndItsContractsCounterparts)
{
    for (const bool renumber : {true, false}) {
        SCOPED_TRACE(renumber ? "with renumbering" : "without renumbering");
        Register r;
        const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 10);
        QStringList ids{r.firstPosition(volume)};
        for (int poz = 2; poz <= 10; ++poz)
            ids << r.addBarePosition(volume, poz);
        // The deleted position must have rows in the chapter tables too, so a full one takes the
        // place of the bare one. The bare one's entry is then removed, leaving a single number 3.
        const QString third = r.addPosition(volume, 3); // replaces the bare one at 3
        r.db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ?").arg(r.store.table(QStringLiteral("Identificare"))),
                     {ids.at(2).toLongLong()});
        // A lease gives two Cap15A rows with the same ID15A, one for either side. Lease 1 involves
        // the deleted position and must lose both; lease 2 links two others and must keep both.
        r.addLease(third, ids.at(0), 1);
        r.addLease(ids.at(3), ids.at(0), 2);
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, FISIER) VALUES (?, 2021, 1, 'poza.jpg')")
                         .arg(r.store.table(QStringLiteral("Fisiere"))),
                     {third.toLongLong()});
        // The returned path is that of the certificate's file on disk, which has to go along with
        // its row.
        const QString certificate = r.addCertificate(third, 41);

        DeletePosition(r.store, r.position(third), renumber);

        for (const QString &table : {QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Cap10B"),
                                     QStringLiteral("Fisiere"), QStringLiteral("AdevElib"), QStringLiteral("Declaratii")})
            EXPECT_EQ(r.count(table, QStringLiteral("WHERE IDID = ?"), {third.toLongLong()}), 0) << table.toStdString();
        // The counterpart row of its contract went too; the other contract stays whole.
        EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE ID15A = 1")), 0);
        EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE ID15A = 2")), 2);
        EXPECT_FALSE(QFile::exists(certificate));
        // Nine positions are left. Renumbering closes the gap and gives 1 to 9; without it number
        // 3 stays free and 10 remains the last.
        EXPECT_EQ(r.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ")),
                  renumber ? (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9}) : (QList<qint64>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(r.logRows().last(), QStringLiteral("0|Stergere Pozitie 3 Tip 1 Vol.1 loc.ARINI"));
    }
}

TEST(Positions, RenumberingDealsThePositionsOutOverTheVolumes)
{
    struct Case {
        const char *name;
        QList<qint64> sizes;
        QList<int> held;
        QList<qint64> expectedHeld; // per remaining volume
        qint64 missing;
    };
    // The volumes are filled in order up to their sizes. 30 + 40 = 70 becomes 50 and 20; 10 + 20 =
    // 30 fits into the first, and the emptied second is deleted; 60 + 41 = 101 exceeds 60 + 40 =
    // 100 by 1, so nothing may change.
    const QList<Case> cases = {
        {"30 and 40 in 50 and 50", {50, 50}, {30, 40}, {50, 20}, 0},
        {"10 and 20 in 50 and 50", {50, 50}, {10, 20}, {30}, 0},
        {"101 in 100", {60, 40}, {60, 41}, {60, 41}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Register r;
        r.addVolume(QStringLiteral("ARINI"), 2, 1, 100); // before the volume renumbered from: untouched
        QList<VolumeRow> volumes;
        for (int k = 0; k < c.sizes.size(); ++k) {
            volumes << r.addVolume(QStringLiteral("ARINI"), 1, k + 1, c.sizes.at(k));
            // Starts at 2 because the volume brings its first position. Numbers are tripled (6, 9,
            // 12 and so on) to leave gaps that renumbering has to close.
            for (int poz = 2; poz <= c.held.at(k); ++poz)
                r.addBarePosition(volumes.last(), poz * 3);
        }
        const auto before = r.snapshot();
        const RenumberResult result = RenumberLocality(r.store, QStringLiteral("ARINI"), 1, 1);
        EXPECT_EQ(result.missing, c.missing);
        // With too little room the result reports the shortfall and the register stays as it was,
        // so the checks further down do not apply.
        if (c.missing) {
            EXPECT_EQ(r.snapshot(), before);
            continue;
        }
        EXPECT_EQ(r.count(QStringLiteral("Volume"), QStringLiteral("WHERE TIPRA = 1")), c.expectedHeld.size());
        for (int k = 0; k < c.expectedHeld.size(); ++k)
            EXPECT_EQ(r.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ"), QStringLiteral("WHERE IDVOL = ?"),
                                {volumes.at(k).idVol.toLongLong()})
                          .size(),
                      c.expectedHeld.at(k));
        // Each volume numbered 1, 2, ... in the old order.
        const QList<qint64> first = r.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ"),
                                              QStringLiteral("WHERE IDVOL = ?"), {volumes.first().idVol.toLongLong()});
        // First number 1 and last number equal to the count, 50 for the first case, show that the
        // numbering has no gaps left.
        EXPECT_EQ(first.first(), 1);
        EXPECT_EQ(first.last(), c.expectedHeld.first());
        EXPECT_EQ(r.logRows().last(), QStringLiteral("|Renumerotare localitate ARINI TIP 1, incepand cu volumul 1."));
    }
}

// The old order is by volume first, then by number: a, b, c, d, although c has number 9 and d in
// the next volume a lower one. The first volume takes two, so c moves on as number 1 and goes
// ahead of d, which becomes 2.
TEST(Positions, RenumberingKeepsTheOrderAcrossVolumes)
{
    Register r;
    const VolumeRow one = r.addVolume(QStringLiteral("ARINI"), 1, 1, 2);
    const VolumeRow two = r.addVolume(QStringLiteral("ARINI"), 1, 2, 5);
    const QString a = r.firstPosition(one);
    const QString b = r.addBarePosition(one, 8);
    const QString c = r.addBarePosition(one, 9);
    const QString d = r.firstPosition(two);
    RenumberLocality(r.store, QStringLiteral("ARINI"), 1, 1);
    EXPECT_EQ(r.position(a).volume.idVol, one.idVol);
    EXPECT_EQ(r.position(b).poz, 2);
    EXPECT_EQ(r.position(c).volume.idVol, two.idVol);
    EXPECT_EQ(r.position(c).poz, 1);
    EXPECT_EQ(r.position(d).poz, 2);
}

TEST(Positions, AnotherWorkstationsLogRowDoesNotWaitForAPositionAction)
{
    // Another workstation (a database of its own) writes its log row while an add or a delete
    // holds its tables: the log is taken only by the action's own last row.
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    sql::Database other(r.root.filePath(QStringLiteral("OtherTmp")));
    const qsizetype rowsBefore = r.logRows().size();
    int written = 0;
    // The callback runs inside the action, before it has finished. Had the action already locked
    // the log, this write would have to wait and would go over the two seconds.
    r.store.step = [&] {
        QElapsedTimer took;
        took.start();
        logbook::WriteRow(other, logbook::TableFile(r.dataFolder()), 900 + written, QStringLiteral("other"),
                          QStringLiteral("0"), QStringLiteral("alt post"));
        EXPECT_LT(took.elapsed(), 2000);
        ++written;
    };
    const QString idId = AddPosition(r.store, volume, {volume.idVol, 1, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019}, false);
    DeletePosition(r.store, r.position(idId), false);
    // Makes sure the callback did run; without this the time checks could pass by not being
    // reached.
    EXPECT_GE(written, 2);
    EXPECT_EQ(r.count(QStringLiteral("Log"), QStringLiteral("WHERE UTILIZATOR = 'other'")), written);
    // The extra 2 are the add's and the delete's own log rows.
    EXPECT_EQ(r.logRows().size(), rowsBefore + written + 2);
}

TEST(Positions, AnotherWorkstationAddsRowsToTheTablesOfAnAddWhileItRuns)
{
    // The add's rows wait for its commit and take their tables only then: another workstation
    // writes those tables meanwhile without waiting, and the add's rows land after its rows.
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    sql::Database other(r.root.filePath(QStringLiteral("OtherTmp")));
    const QStringList tables{QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Cap2A"),
                             QStringLiteral("Declaratii")};
    int written = 0;
    r.store.step = [&] {
        // Takes the four tables in turn, one at each step, so the outside rows are spread over
        // them.
        const QString name = tables.at(written % tables.size());
        QElapsedTimer took;
        took.start();
        // Numbers from 9000 up mark the outside rows, so they can be counted apart from those of
        // the add.
        other.execute(QStringLiteral("INSERT INTO %1 (IDID) VALUES (?)").arg(r.store.table(name)),
                      {9000 + written});
        EXPECT_LT(took.elapsed(), 2000) << name.toStdString();
        ++written;
    };
    const QString idId = AddPosition(r.store, volume, {volume.idVol, 1, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019}, false);
    // Fewer steps than tables would leave some table untested.
    ASSERT_GE(written, tables.size());
    const qint64 years = r.store.years.size();
    for (const QString &name : tables) {
        // An add writes one row to Identificare and one per store year to the other three tables.
        EXPECT_EQ(r.count(name, QStringLiteral("WHERE IDID = ?"), {idId.toLongLong()}), name == tables[0] ? 1 : years)
            << name.toStdString();
        // How often the rotation reached this table, which is a division rounded up. With 6 writes
        // the first two tables have (6 + 3 - 0) / 4 = 2 and (6 + 3 - 1) / 4 = 2 rows, the last two
        // have 7 / 4 = 1 and 6 / 4 = 1.
        EXPECT_EQ(r.count(name, QStringLiteral("WHERE IDID >= 9000")), (written + tables.size() - 1 - tables.indexOf(name)) / tables.size())
            << name.toStdString();
    }
    EXPECT_EQ(r.position(idId).poz, 1);
}

TEST(Positions, ADeleteTakesEachTableOnlyWhenItComesToIt)
{
    // While the delete is at its first tables, another workstation writes the last ones at once.
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    // The add comes before the callback is set, since it would otherwise use up the single outside
    // write meant for the delete.
    const QString idId = AddPosition(r.store, volume, {volume.idVol, 1, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019}, false);
    sql::Database other(r.root.filePath(QStringLiteral("OtherTmp")));
    bool wrote = false;
    r.store.step = [&] {
        // Writes at the first step only, while the delete has yet to reach these two tables. At a
        // later step it might hold them already, and the write would have to wait.
        if (wrote)
            return;
        wrote = true;
        for (const QString &name : {QStringLiteral("Declaratii"), QStringLiteral("Identificare")}) {
            QElapsedTimer took;
            took.start();
            other.execute(QStringLiteral("INSERT INTO %1 (IDID) VALUES (9000)").arg(r.store.table(name)));
            EXPECT_LT(took.elapsed(), 2000) << name.toStdString();
        }
    };
    DeletePosition(r.store, r.position(idId), false);
    EXPECT_TRUE(wrote);
    for (const QString &name : {QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Declaratii")}) {
        EXPECT_EQ(r.count(name, QStringLiteral("WHERE IDID = ?"), {idId.toLongLong()}), 0) << name.toStdString();
        // The delete removes rows by its own IDID, so the outside rows in Identificare and
        // Declaratii survive. Cap1 was not written to from outside and has none.
        EXPECT_EQ(r.count(name, QStringLiteral("WHERE IDID = 9000")), name == QStringLiteral("Cap1") ? 0 : 1);
    }
}
