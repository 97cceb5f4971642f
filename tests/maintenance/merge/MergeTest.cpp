/*
 * Merges the backup of one register, `theirs`, into another, `ours`, and checks the tables, ids,
 * log lines and error texts that result. OpenBackup comes first and names the unpack folder that
 * CountBackup, MergeBackup and DropUnpackFolder then work on, in that order. Databases are
 * released before their table files are read or written as raw bytes. The tests for failed merges
 * compare the table files byte by byte with a picture taken earlier.
 */
#include "maintenance/merge/BackupMerge.h"

#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ProductName.h"
#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

// One whole plus kMinorVersion of the smallest units that Currency counts in.
const Currency kOurVersion = Currency::fromUnits(Currency::kScale + kMinorVersion);

// The statement carries %1 where the table goes, and the values follow by position, one for each
// question mark.
int exec(TestRegister &r, const char *statement, const char *table, const QVariantList &params = {})
{
    return r.db.execute(QString::fromLatin1(statement).arg(r.table(QLatin1String(table))), params);
}

// `idvol` only links rows inside one register. Two registers mean the same volume when locality,
// type and number agree, whatever their ids are.
void volume(TestRegister &r, int idvol, const char *locality, int type, int number)
{
    exec(r, "INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (?, ?, ?, ?)", "Volume",
         {idvol, QString::fromLatin1(locality), type, number});
}

// A position with one member row of 2023 of the same name.
void position(TestRegister &r, int idid, int idvol, int poz, const char *name)
{
    exec(r, "INSERT INTO %1 (IDID, IDVOL, POZ, NUME1) VALUES (?, ?, ?, ?)", "Identificare",
         {idid, idvol, poz, QString::fromLatin1(name)});
    exec(r, "INSERT INTO %1 (IDID, ANUL, RAND, NUME) VALUES (?, 2023, 1, ?)", "Cap1", {idid, QString::fromLatin1(name)});
}

// A lease between two positions: the two mirrored rows of one contract id.
void lease(TestRegister &r, int id, int giver, int taker)
{
    // lease(r, 1, 1, 2) writes the rows 1 to 2 and 2 to 1, both with ID15A 1.
    exec(r, "INSERT INTO %1 (IDID, IDID2, ID15A, NRCON) VALUES (?, ?, ?, 'C'), (?, ?, ?, 'C')", "Cap15A",
         {giver, taker, id, taker, giver, id});
}

// Log.dbf is left out, so a comparison of two such pictures says nothing about log rows.
QMap<QString, QByteArray> tablesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("*.dbf")}, QDir::Files))
        if (f.fileName() != QLatin1String("Log.dbf"))
            files.insert(f.fileName(), testsupport::readFile(f.absoluteFilePath()));
    return files;
}

class Merge : public ::testing::Test {
protected:
    // Each test gets two new registers with folders and databases of their own, so the same ids
    // can be used in both without touching each other.
    TestRegister ours;
    TestRegister theirs;

    // The backup of `theirs`, at our version unless told otherwise.
    QString backup(const QStringList &leaveOut = {})
    {
        // The setting reads as zero until a test writes it. A test that needs an older version
        // sets it before calling backup(), and it is then kept.
        if (theirs.context.ReadSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver) == Currency())
            theirs.context.WriteSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver, kOurVersion);
        // The archive is packed from the files on disk, so the database has to let go of them
        // first.
        theirs.db.releaseAll();
        QStringList files;
        for (const QFileInfo &f : QDir(theirs.dataFolder()).entryInfoList(QDir::Files))
            if (!leaveOut.contains(f.fileName()))
                files << f.absoluteFilePath();
        // The path is the same on every call, so a test that wants two archives side by side has
        // to give one of them another name.
        const QString archive = ours.root.filePath(QStringLiteral("theirs.hbk"));
        hbk::WriteArchive(archive, files);
        return archive;
    }
    QString open(const QString &archive)
    {
        // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
        // The folder is empty after a refusal, and a test that goes on to use it can assert on
        // that.
        const maint::OpenedBackup opened = maint::OpenBackup(ours.context, archive);
        EXPECT_TRUE(opened.problem.isEmpty()) << opened.problem.toStdString();
        return opened.folder;
    }
    // The whole cycle for tests that need no look at the steps between. The counts are taken
    // before the merge, as MergeBackup needs them, and go back to the test after the unpack folder
    // is dropped.
    maint::BackupCounts merge(bool replace)
    {
        const QString folder = open(backup());
        const maint::BackupCounts counts = maint::CountBackup(ours.context, folder);
        maint::MergeBackup(ours.context, folder, counts, replace);
        maint::DropUnpackFolder(ours.context, folder);
        return counts;
    }
    // Our positions as "locality/volume/position name", sorted.
    QStringList placesOfOurs()
    {
        // A place reads like "Deal/3/2 ANA". The join passes over a position whose IDVOL has no
        // volume, so a broken link shows up as a missing place. Sorting is by text, which puts
        // position 10 before position 2.
        QStringList places;
        sql::Dataset d = ours.db.select(QStringLiteral("SELECT V.LOCALIT, V.VOLUM, I.POZ, I.NUME1 FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL")
                                            .arg(ours.table(QStringLiteral("Identificare")), ours.table(QStringLiteral("Volume"))));
        for (d.first(); !d.eof(); d.next())
            places << QStringLiteral("%1/%2/%3 %4").arg(d.value(0).toString(), d.value(1).toString(), d.value(2).toString(),
                                                        d.value(3).toString());
        places.sort();
        return places;
    }
    qint64 count(const char *statement, const char *table) {
        return ours.db.scalar(QString::fromLatin1(statement).arg(ours.table(QLatin1String(table)))).toLongLong();
    }
    // Unpack folders are recognised by their Kvx prefix; an empty list means that none was left
    // behind.
    QStringList unpackFolders() { return QDir(ours.context.TempFolder).entryList({QStringLiteral("Kvx*")}, QDir::Dirs); }
};

TEST_F(Merge, TenPositionsIntoAnEmptyRegisterTakeTheNextIds)
{
    volume(theirs, 7, "Deal", 1, 3);
    for (int i = 0; i < 10; ++i)
        position(theirs, 101 + i, 7, i + 1, "ION");
    // A counter holds the next free id. Starting from 50, the ten positions take 50 to 59 and
    // leave 60; the one volume takes 4 and leaves 5. Their own ids, 101 to 110 and 7, must not
    // survive.
    ours.context.SetId(QStringLiteral("IDID"), Currency::fromInt(50));
    ours.context.SetId(QStringLiteral("IDVOL"), Currency::fromInt(4));

    const maint::BackupCounts counts = merge(false);

    EXPECT_EQ(counts.positions, 10);
    EXPECT_EQ(counts.common, 0);
    EXPECT_EQ(count("SELECT MIN(IDID) FROM %1", "Identificare"), 50);
    EXPECT_EQ(count("SELECT MAX(IDID) FROM %1", "Identificare"), 59);
    EXPECT_EQ(ours.context.CurrentId(QStringLiteral("IDID")).whole(), 60);
    // All ten have moved from their volume id 7 to our new id 4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM %1 WHERE IDVOL = 4", "Identificare"), 10);
    EXPECT_EQ(ours.context.CurrentId(QStringLiteral("IDVOL")).whole(), 5);
    // The member rows have to follow their positions to the new ids, one for each.
    EXPECT_EQ(count("SELECT COUNT(*) FROM %1 WHERE IDID BETWEEN 50 AND 59", "Cap1"), 10);
    EXPECT_EQ(testsupport::LogRows(ours.db, ours.context).last(), QStringLiteral("|Adaugare date din salvare: 10 pozitii."));
    EXPECT_TRUE(unpackFolders().isEmpty());
}

// Ours: Deal vol 3 with positions 1 and 2, an empty Vale vol 9. Theirs: Deal vol 3 with
// position 2 (common) and 3, Sus vol 1 with position 1.
TEST_F(Merge, CommonPositionsKeptOrReplacedAndNewOnesJoinOurVolume)
{
    volume(ours, 1, "Deal", 1, 3);
    volume(ours, 2, "Vale", 1, 9);
    position(ours, 1, 1, 1, "ION");
    position(ours, 2, 1, 2, "ANA");
    // The rows above were given their ids by hand, past the counters, so the counters are reset
    // before the merge asks for new ids.
    ours.context.ResetIdCounters();
    // Id 5 here and id 1 in our register both stand for Deal volume 3, so a match by id would miss
    // it.
    volume(theirs, 5, "Deal", 1, 3);
    volume(theirs, 6, "Sus", 1, 1);
    position(theirs, 11, 5, 2, "ANA NOU");
    position(theirs, 12, 5, 3, "DAN");
    position(theirs, 13, 6, 1, "EVA");
    const QString backupFile = backup();

    struct Case {
        bool replace;
        QStringList places;
        qint64 volumes;
    };
    // Two positions of ours and three of theirs with one in common make four places in both modes;
    // only the name at Deal/3/2 differs. The volumes are Deal, Vale and Sus, so three are left
    // when Vale stays and two when it goes.
    const QList<Case> cases = {
        {false, {"Deal/3/1 ION", "Deal/3/2 ANA", "Deal/3/3 DAN", "Sus/1/1 EVA"}, 3},
        // The empty volume of ours goes in replace mode.
        {true, {"Deal/3/1 ION", "Deal/3/2 ANA NOU", "Deal/3/3 DAN", "Sus/1/1 EVA"}, 2},
    };
    // Only tables are kept here, without the log and the settings. Ids may therefore run on from
    // the first case into the second, which is why the checks look at places and counts and not at
    // ids.
    const QMap<QString, QByteArray> before = tablesOf(ours.dataFolder());
    for (const Case &c : cases) {
        // Each case from our register as it was.
        ours.db.releaseAll();
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            testsupport::writeFile(QDir(ours.dataFolder()).filePath(it.key()), it.value());
        const QString folder = open(backupFile);
        const maint::BackupCounts counts = maint::CountBackup(ours.context, folder);
        EXPECT_EQ(counts.positions, 3);
        EXPECT_EQ(counts.common, 1);
        maint::MergeBackup(ours.context, folder, counts, c.replace);
        maint::DropUnpackFolder(ours.context, folder);
        EXPECT_EQ(placesOfOurs(), c.places) << "replace " << c.replace;
        EXPECT_EQ(count("SELECT COUNT(*) FROM %1", "Volume"), c.volumes) << "replace " << c.replace;
        // Every member row belongs to a position, one each.
        EXPECT_EQ(count("SELECT COUNT(*) FROM %1", "Cap1"), 4) << "replace " << c.replace;
        // count() fills in one table name only, so the inner one is joined on as text. The
        // temporary bytes live until the call has returned.
        EXPECT_EQ(count("SELECT COUNT(*) FROM %1 C WHERE C.IDID NOT IN (SELECT IDID FROM " +
                            QByteArray(ours.table(QStringLiteral("Identificare")).toUtf8()) + ")",
                        "Cap1"),
                  0);
        // The log counts every position in the backup, the common one included, so it says 3 even
        // when that one was kept as ours.
        EXPECT_EQ(testsupport::LogRows(ours.db, ours.context).last(), QStringLiteral("|Adaugare date din salvare: 3 pozitii."));
    }
}

TEST_F(Merge, RecordIdsStayUniqueAndLeasePartnersPointAtEachOther)
{
    // Two registers alike in their ids, merged one way and the other.
    auto fill = [](TestRegister &r, const char *locality) {
        // The locality is all that tells the two registers apart. Every id clashes, yet no
        // position is common.
        volume(r, 1, locality, 1, 1);
        for (int i = 1; i <= 3; ++i)
            position(r, i, 1, i, "X");
        lease(r, 1, 1, 2);
        // Position 1 gives in the first lease and takes in the second, so its new id has to reach
        // both IDID and IDID2.
        lease(r, 2, 3, 1);
        exec(r, "INSERT INTO %1 (IDID, NRMENT, OBS) VALUES (1, 1, 'A'), (2, 2, 'B')", "Cap16");
        exec(r, "INSERT INTO %1 (IDID, ID12) VALUES (3, 1)", "Cap12");
        r.context.ResetIdCounters();
    };
    fill(ours, "Deal");
    fill(theirs, "Vale");
    const maint::BackupCounts counts = merge(false);
    EXPECT_EQ(counts.common, 0);

    // Three and three positions, two and two mentions in Cap16, one and one in Cap12: a lower
    // distinct count would mean that two records share an id.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT IDID) FROM %1", "Identificare"), 6);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT NRMENT) FROM %1", "Cap16"), 4);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ID12) FROM %1", "Cap12"), 2);
    // Two leases of two rows each, in two registers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM %1", "Cap15A"), 8);
    // Each contract id is one pair, whose rows point at each other.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT ID15A FROM %1 GROUP BY ID15A HAVING COUNT(*) = 2) G", "Cap15A"), 4);
    const QString leases = ours.table(QStringLiteral("Cap15A"));
    // A row is counted only when its mirror exists under the same contract id. A partner still
    // pointing at an old id would drop out of the join and bring the number below 8.
    EXPECT_EQ(ours.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 A JOIN %1 B ON B.ID15A = A.ID15A AND B.IDID = A.IDID2 "
                                            "AND B.IDID2 = A.IDID").arg(leases)).toLongLong(),
              8);
    // Four ids are in use by now in each of the two tables, so the next free one has to lie above
    // 4.
    EXPECT_GT(ours.context.CurrentId(QStringLiteral("ID15A")).whole(), 4);
    EXPECT_GT(ours.context.CurrentId(QStringLiteral("NRMENT")).whole(), 4);
}

TEST_F(Merge, ReplacedPositionTakesThePartnerRowsPointingAtItAlong)
{
    volume(ours, 1, "Deal", 1, 1);
    position(ours, 1, 1, 1, "A");
    position(ours, 2, 1, 2, "B");
    lease(ours, 1, 1, 2);
    ours.context.ResetIdCounters();
    // Only position 2 is common. The lease also has a row on position 1, which is not replaced,
    // and that row must go too because its partner is position 2.
    volume(theirs, 1, "Deal", 1, 1);
    position(theirs, 1, 1, 2, "B NOU");
    const maint::BackupCounts counts = merge(true);
    EXPECT_EQ(counts.common, 1);
    // Their register has no leases, so whatever is found here would be a leftover of ours.
    EXPECT_EQ(count("SELECT COUNT(*) FROM %1", "Cap15A"), 0);
}

TEST_F(Merge, ATableThatFailsLeavesTheRegisterAsItWas)
{
    volume(ours, 1, "Deal", 1, 3);
    position(ours, 1, 1, 1, "ION");
    ours.context.ResetIdCounters();
    volume(theirs, 5, "Deal", 1, 3);
    position(theirs, 11, 5, 1, "ION NOU");
    position(theirs, 12, 5, 2, "DAN");
    // Their Cap4A holds a value wider than our column.
    QFile::remove(theirs.tableFile(QStringLiteral("Cap4A")));
    dbf::Columns wide = schema::shapeOf(QStringLiteral("Cap4A"));
    // The 15 digits inserted below fit their widened column, and the merge fails only when it
    // brings them into ours.
    wide[2].width = 18;
    dbf::Table::create(theirs.tableFile(QStringLiteral("Cap4A")), wide);
    // The first arg() puts "%1" back in its own place and the column name in place of %2, so that
    // exec() still finds a %1 for the table.
    exec(theirs, QStringLiteral("INSERT INTO %1 (IDID, ANUL, %2) VALUES (12, 2023, 123456789012345)")
                     .arg(QStringLiteral("%1"), wide[2].name).toLatin1().constData(),
         "Cap4A");
    const QString folder = open(backup());
    const maint::BackupCounts counts = maint::CountBackup(ours.context, folder);
    // Taken after the backup was opened and counted, so a difference at the end can only come from
    // the merge or what follows it.
    const QMap<QString, QByteArray> before = tablesOf(ours.dataFolder());

    try {
        maint::MergeBackup(ours.context, folder, counts, true);
        // Reached only if nothing was thrown; FAIL ends the test there.
        FAIL() << "merged";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nu am putut adauga tabela CAP4A din salvare!"))) << e.message().toStdString();
    }
    maint::DropUnpackFolder(ours.context, folder);
    // Our files are read as bytes next, so the database must not hold them any more.
    ours.db.releaseAll();
    EXPECT_EQ(tablesOf(ours.dataFolder()), before);
    // The message names the table for the user, while the statement that failed goes to this file
    // in our program folder.
    const QByteArray error = testsupport::readFile(ours.root.filePath(QStringLiteral("HalmexError.txt")));
    EXPECT_TRUE(error.contains("INSERT INTO") && error.contains("Cap4A.dbf")) << error.constData();
}

TEST_F(Merge, ColumnsOutsideOurShapeAreLeftOutAndNamed)
{
    volume(theirs, 5, "Deal", 1, 3);
    position(theirs, 11, 5, 1, "ION");
    QFile::remove(theirs.tableFile(QStringLiteral("Cap3")));
    dbf::Columns columns = schema::shapeOf(QStringLiteral("Cap3"));
    // The name is unlike any text in the file, so the replacement below hits the field descriptor
    // and nothing else.
    columns << dbf::Column::character(QStringLiteral("XQQQQQQQ"), 5);
    dbf::Table::create(theirs.tableFile(QStringLiteral("Cap3")), columns);
    // A name our layer would not make, written into the field descriptor as another program may.
    QByteArray bytes = testsupport::readFile(theirs.tableFile(QStringLiteral("Cap3")));
    // Both names are eight bytes long. A longer or shorter one would shift everything behind it in
    // the header.
    bytes.replace("XQQQQQQQ", "X\"; DROP");
    testsupport::writeFile(theirs.tableFile(QStringLiteral("Cap3")), bytes);
    // A column that both shapes have; its value must arrive although its neighbour is left out.
    exec(theirs, "INSERT INTO %1 (IDID, ANUL, S1) VALUES (11, 2023, 7)", "Cap3");

    merge(false);

    EXPECT_EQ(count("SELECT S1 FROM %1", "Cap3"), 7);
    // The table layer reads the quote of the name as an apostrophe.
    EXPECT_TRUE(testsupport::LogRows(ours.db, ours.context).last().endsWith(QStringLiteral("Coloane lasate deoparte: CAP3.X'; DROP")))
        << testsupport::LogRows(ours.db, ours.context).last().toStdString();
}

TEST_F(Merge, ArchivesThatAreRefused)
{
    volume(theirs, 5, "Deal", 1, 3);
    const QString good = backup();
    const QByteArray bytes = testsupport::readFile(good);
    const QString capitals = ours.root.filePath(QStringLiteral("copie.HBK"));
    // The content is that of a good backup, so the refusal comes from the extension alone, which
    // is compared with its case.
    QFile::copy(good, capitals);
    const QString cut = ours.root.filePath(QStringLiteral("cut.hbk"));
    // Half the bytes keep a proper beginning, unlike the empty file below, but both must end in
    // the same message.
    testsupport::writeFile(cut, bytes.left(bytes.size() / 2));
    const QString empty = ours.root.filePath(QStringLiteral("empty.hbk"));
    testsupport::writeFile(empty, {});
    const QString noMentions = ours.root.filePath(QStringLiteral("fara.hbk"));
    QFile::rename(backup({QStringLiteral("Cap16.dbf")}), noMentions);

    // Each refusal has its own text, an empty folder in the result and no unpack folder left in
    // the temp folder, even when unpacking had got as far as finding a table missing.
    const QList<QPair<QString, QString>> cases = {
        {capitals, "Fisierul copie.HBK nu are extensia .hbk!\rDeci nu este salvare Halmex!"},
        {cut, "Salvarea indicata este defecta!"},
        {empty, "Salvarea indicata este defecta!"},
        {noMentions, "Lipseste fisierul CAP16.dbf din salvarea indicata!"},
    };
    for (const auto &[file, message] : cases) {
        const maint::OpenedBackup opened = maint::OpenBackup(ours.context, file);
        EXPECT_EQ(opened.problem, message) << file.toStdString();
        EXPECT_TRUE(opened.folder.isEmpty());
        EXPECT_TRUE(unpackFolders().isEmpty()) << file.toStdString();
    }
    // No unpack folder can be made where the temp folder should be.
    const QString temp = ours.root.filePath(QStringLiteral("Temp"));
    QDir(temp).removeRecursively();
    testsupport::writeFile(temp, "x");
    EXPECT_EQ(maint::OpenBackup(ours.context, good).problem, QStringLiteral("\rNu pot scrie pe harddisk!"));
}

TEST_F(Merge, AnEmptyBackupHasNoPositions)
{
    // A volume without positions: the backup opens without a problem and the count is simply 0.
    volume(theirs, 5, "Deal", 1, 3);
    const QString folder = open(backup());
    EXPECT_EQ(maint::CountBackup(ours.context, folder).positions, 0);
    maint::DropUnpackFolder(ours.context, folder);
}

TEST_F(Merge, AnOlderBackupIsUpgradedInItsUnpackFolderOnly)
{
    // A backup of a version before the e-mail column; its version steps are behind it.
    QFile::remove(theirs.tableFile(QStringLiteral("Identificare")));
    dbf::Columns older;
    // The table is made again from our shape without these two columns, and opening the backup has
    // to bring them back.
    for (const dbf::Column &c : schema::shapeOf(QStringLiteral("Identificare")))
        if (c.name != QLatin1String("EMAIL") && c.name != QLatin1String("PROBLEME"))
            older << c;
    dbf::Table::create(theirs.tableFile(QStringLiteral("Identificare")), older);
    // backup() leaves a version that is already set alone, so this older one goes into the
    // archive.
    theirs.context.WriteSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver, Currency::fromUnits(10150));
    theirs.context.SetId(QStringLiteral("Versiune20"), Currency::fromInt(kMinorVersion));
    volume(theirs, 5, "Deal", 1, 3);
    position(theirs, 11, 5, 1, "ION");
    // The picture is taken before open(), because the upgrade happens while the backup is being
    // opened.
    const QMap<QString, QByteArray> before = tablesOf(ours.dataFolder());
    // Table files alone would not show a setting written on our side during the upgrade.
    const QByteArray settingsBefore = testsupport::readFile(ours.context.SettingsFile());

    const QString folder = open(backup());
    // Everything below reads from the unpack folder, so the test stops here if there is none.
    ASSERT_FALSE(folder.isEmpty());
    // Our own database object reads the unpacked table here, and is released again before our
    // files are compared.
    QSet<QString> names;
    for (const dbf::Column &c : ours.db.columns(schema::tableFile(folder, QStringLiteral("Identificare"))))
        names << c.name;
    EXPECT_TRUE(names.contains(QStringLiteral("EMAIL")) && names.contains(QStringLiteral("PROBLEME")));
    ours.db.releaseAll();
    EXPECT_EQ(tablesOf(ours.dataFolder()), before);
    EXPECT_EQ(testsupport::readFile(ours.context.SettingsFile()), settingsBefore);
    maint::DropUnpackFolder(ours.context, folder);
}

} // namespace

namespace {

TEST_F(Merge, AMergeKilledBetweenTwoTablesLeavesTheRegisterAsItWas)
{
    volume(ours, 1, "Deal", 1, 3);
    position(ours, 1, 1, 1, "ION");
    ours.context.ResetIdCounters();
    volume(theirs, 5, "Deal", 1, 3);
    position(theirs, 11, 5, 1, "ION NOU");
    position(theirs, 12, 5, 2, "DAN");
    // Gives the merge a row to write in a third table, besides Identificare and Cap1.
    exec(theirs, "INSERT INTO %1 (IDID, ANUL, S1) VALUES (12, 2023, 4)", "Cap3");
    const QString archive = backup();
    // The child process opens the same table files, so ours are closed first and the picture shows
    // them at rest.
    ours.db.releaseAll();
    const QMap<QString, QByteArray> before = tablesOf(ours.dataFolder());

    // The child gets our program folder and the archive, and merges in replace mode. It stops at
    // the named point before Cap4A, so no code of its own can undo what was written.
    EXPECT_TRUE(testsupport::killedAt(QStringLiteral("merge_kill_child"), QStringLiteral("merge-between-tables:Cap4A"),
                                      {ours.root.path(), archive}));
    // The next reader puts back what the killed transaction had written.
    sql::Database reader(ours.root.filePath(QStringLiteral("TmpSQLReader")));
    // Each merged table is read once, so that none is compared before a reader has opened it.
    for (const QString &table : maint::MergedTables())
        reader.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ours.table(table)));
    // The bytes are compared only after the reader has closed its files.
    reader.releaseAll();
    EXPECT_EQ(tablesOf(ours.dataFolder()), before);
}

} // namespace
