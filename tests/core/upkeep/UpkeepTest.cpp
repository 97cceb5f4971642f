/*
 * Checks the upkeep done at program start: the daily index rebuild, the weekly pack, the dropping
 * of indexes and the report on records that a table header does not count. The tests work on real
 * table files in a TableFolder and pass in the dates, so day and week changes need no waiting.
 * What was done last is kept in the CONST settings LASTINDEX, LASTPACK and PACKAMANAT, and
 * successive calls on one folder depend on them. A second open handle plays the part of another
 * workstation.
 */
#include "core/upkeep/Upkeep.h"

#include "core/helpers/Vocab.h"
#include "core/upkeep/UpkeepDates.h"
#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/KeyIndex.h"
#include "tests/core/upkeep/TableFolder.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using upkeeptest::TableFolder;

namespace {

// A foreign index beside the table: the .mdx and the production-index flag set.
void giveForeignIndex(const QString &tableFile)
{
    QFile f(tableFile);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Byte 28 of a dBASE header holds the production-index flag.
    f.seek(28);
    f.write("\x01", 1);
    f.close();
    // Cuts the last four characters, so the name must end in a dot and three letters, as .dbf
    // does.
    ASSERT_TRUE(testsupport::writeFile(tableFile.left(tableFile.size() - 4) + QStringLiteral(".mdx"), "index"));
}

bool hasForeignIndex(const QString &tableFile)
{
    // One remaining trace is enough for true. A false therefore proves that both the .mdx and the
    // flag are gone, while a true does not prove that both are there.
    return QFileInfo::exists(tableFile.left(tableFile.size() - 4) + QStringLiteral(".mdx"))
           || dbf::Table::open(tableFile, dbf::OpenMode::ReadOnly).productionIndexFlag();
}

// Cap1 with one live and one deleted row.
void addDeletedMember(TableFolder &f)
{
    dbf::Table cap1 = dbf::Table::open(f.table(QStringLiteral("Cap1")));
    cap1.append({qint64(1), qint64(2020), qint64(1)});
    // append returns the new record's number, which setDeleted takes. The row is only marked and
    // stays in the file until a pack.
    cap1.setDeleted(cap1.append({qint64(2), qint64(2020), qint64(1)}));
}

qint64 cap1Records(const TableFolder &f)
{
    // Counts deleted records too, unlike TableFolder::rows, so the number falls only when a pack
    // really removes them.
    return dbf::Table::open(f.table(QStringLiteral("Cap1")), dbf::OpenMode::ReadOnly).recordCount();
}

} // namespace

TEST(UpkeepDates, DaysFromTheSettingsEpochAndWeeksThatTurnOnSaturday)
{
    // Day 0 is 30 December 1899, which makes 29 December 2026 day 46385, the number LASTINDEX
    // receives further down.
    EXPECT_EQ(upkeep::DayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(upkeep::DayNumber(QDate(2026, 12, 29)), 46385);
    const QDateTime friday(QDate(2026, 12, 25), QTime(23, 59, 59));
    const QDateTime saturday(QDate(2026, 12, 26), QTime(0, 0, 1));
    const QDateTime nextFriday(QDate(2027, 1, 1), QTime(12, 0));
    // The week runs on from Saturday 26 December to Friday 1 January; the change of year does not
    // start a new one.
    EXPECT_EQ(upkeep::WeekNumber(saturday), upkeep::WeekNumber(friday) + 1);
    EXPECT_EQ(upkeep::WeekNumber(nextFriday), upkeep::WeekNumber(saturday));
    EXPECT_TRUE(upkeep::IsRebuildDue(Currency::fromInt(0), 46385));
    EXPECT_FALSE(upkeep::IsRebuildDue(Currency::fromInt(46385), 46385));
    // A rebuild is due only when the last day lies before today, so a stored day in the future
    // holds it back until the clock catches up.
    EXPECT_FALSE(upkeep::IsRebuildDue(Currency::fromInt(46390), 46385)); // a clock set back
    EXPECT_TRUE(upkeep::IsPackDue(Currency::fromInt(6626), 6627));
    // The pack asks for a different week, not a later one: a stored 6630 makes it due in week
    // 6627.
    EXPECT_TRUE(upkeep::IsPackDue(Currency::fromInt(6630), 6627));
    // Currency counts in ten-thousandths, so this is 6627.5. Only the whole part is compared;
    // rounding would give 6628 and a needless pack.
    EXPECT_FALSE(upkeep::IsPackDue(Currency::fromUnits(66275000), 6627)); // whole part 6627
}

TEST(DailyIndexRebuild, OnceADayAndOnlyWithIndexingOn)
{
    TableFolder f;
    const QString cap1 = f.table(QStringLiteral("Cap1"));
    const QString volume = f.table(QStringLiteral("Volume"));
    giveForeignIndex(cap1);
    giveForeignIndex(volume);
    const QDate today(2026, 12, 29);

    // Indexing off: neither LASTINDEX nor the index files are touched.
    EXPECT_FALSE(upkeep::DailyIndexRebuild(f.context, false, today));
    EXPECT_TRUE(hasForeignIndex(cap1));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("LASTINDEX")), QString());

    // On, LASTINDEX 0: the indexed tables lose the foreign index and get the layer's own;
    // Volume is not one of them.
    QFile::remove(dbf::keyindex::indexOf(cap1));
    EXPECT_TRUE(upkeep::DailyIndexRebuild(f.context, true, today));
    EXPECT_FALSE(hasForeignIndex(cap1));
    EXPECT_TRUE(QFileInfo::exists(dbf::keyindex::indexOf(cap1)));
    EXPECT_TRUE(hasForeignIndex(volume));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("LASTINDEX")), QStringLiteral("46385"));

    // A second start the same day does not rebuild; the next day does.
    giveForeignIndex(cap1);
    // The foreign index is back, yet nothing happens: LASTINDEX alone decides, not the state of
    // the index files.
    EXPECT_FALSE(upkeep::DailyIndexRebuild(f.context, true, today));
    EXPECT_TRUE(hasForeignIndex(cap1));
    EXPECT_TRUE(upkeep::DailyIndexRebuild(f.context, true, today.addDays(1)));
    EXPECT_FALSE(hasForeignIndex(cap1));
}

TEST(DailyIndexRebuild, IndexedTablesAreTheThirtyBetweenVolumeAndLog)
{
    const QStringList &tables = upkeep::IndexedTables();
    // The names are in capitals, as the program's own table list has them. The checks below pin
    // both ends of the range and the neighbours just outside it.
    ASSERT_EQ(tables.size(), 30);
    EXPECT_EQ(tables.first(), QStringLiteral("IDENTIFICARE"));
    EXPECT_EQ(tables.last(), QStringLiteral("DECLARATII"));
    EXPECT_FALSE(tables.contains(QStringLiteral("VOLUME")));
    EXPECT_FALSE(tables.contains(QStringLiteral("LOG")));
    EXPECT_FALSE(tables.contains(QStringLiteral("ADEVERINTE")));
}

TEST(DropIndexes, ClearsTheFlagAndDeletesTheMdxOfEveryIndexedTable)
{
    TableFolder f;
    giveForeignIndex(f.table(QStringLiteral("Cap16")));
    giveForeignIndex(f.table(QStringLiteral("Log")));
    // Gives Cap16 an index of the layer's own beside the foreign one, since DropIndexes must
    // delete both kinds.
    dbf::keyindex::Rebuild(f.table(QStringLiteral("Cap16")));
    upkeep::DropIndexes(f.context.DataFolder);
    EXPECT_FALSE(hasForeignIndex(f.table(QStringLiteral("Cap16"))));
    EXPECT_FALSE(QFileInfo::exists(dbf::keyindex::indexOf(f.table(QStringLiteral("Cap16")))));
    EXPECT_TRUE(hasForeignIndex(f.table(QStringLiteral("Log"))));
}

TEST(WeeklyPack, PacksEveryTableOncePerWeekNumber)
{
    TableFolder f;
    addDeletedMember(f);
    const QDateTime friday(QDate(2026, 12, 25), QTime(9, 0));
    int begun = 0, steps = 0;
    // The first callback fires once, when a pack begins, and the second once per table, including
    // tables that need no rewriting: TableCount steps for a single packed table.
    upkeep::PackReport report = upkeep::WeeklyPack(f.context, friday, [&] { ++begun; }, [&] { ++steps; });
    EXPECT_TRUE(report.due);
    EXPECT_EQ(report.packed, QStringList{f.table(QStringLiteral("CAP1"))});
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(steps, TableCount);
    EXPECT_EQ(cap1Records(f), 1);
    EXPECT_EQ(f.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK")).whole(),
              upkeep::WeekNumber(friday));

    // The same week: nothing; the Saturday after: all again.
    addDeletedMember(f);
    report = upkeep::WeeklyPack(f.context, friday.addSecs(3600));
    EXPECT_FALSE(report.due);
    EXPECT_TRUE(report.packed.isEmpty());
    // One record left by the pack plus the two just added. The deleted one is still there, because
    // the week's pack is already done.
    EXPECT_EQ(cap1Records(f), 3);
    // Only a day after the first pack, but a Saturday, so the week number has gone up by one.
    report = upkeep::WeeklyPack(f.context, QDateTime(QDate(2026, 12, 26), QTime(8, 0)));
    EXPECT_TRUE(report.due);
    EXPECT_EQ(cap1Records(f), 2);
    EXPECT_TRUE(f.logActions().isEmpty());
}

TEST(WeeklyPack, ATableHeldElsewhereIsLoggedAndPackedAtTheNextStart)
{
    TableFolder f;
    addDeletedMember(f);
    const QDateTime now(QDate(2026, 12, 29), QTime(9, 0));
    {
        // Another workstation has Cap1 open: the start goes on without it.
        const dbf::Table other = dbf::Table::open(f.table(QStringLiteral("Cap1")), dbf::OpenMode::ReadOnly);
        // A held table neither throws nor stops the pack; it is listed in held, logged, and noted
        // in PACKAMANAT for the next start.
        const upkeep::PackReport report = upkeep::WeeklyPack(f.context, now);
        EXPECT_EQ(report.held, QStringList{f.table(QStringLiteral("CAP1"))});
        EXPECT_TRUE(report.packed.isEmpty());
    }
    EXPECT_EQ(cap1Records(f), 2);
    EXPECT_EQ(f.logActions(), QStringList{QStringLiteral("Impachetare amanata: tabela CAP1.DBF este deschisa pe alt calculator.")});
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("PACKAMANAT")), QStringLiteral("CAP1"));

    // The next start of the same week packs only what was left.
    const upkeep::PackReport later = upkeep::WeeklyPack(f.context, now.addSecs(600));
    // due is false because LASTPACK already has this week; Cap1 is packed only because PACKAMANAT
    // names it. The setting is emptied afterwards, so the table is not taken up a third time.
    EXPECT_FALSE(later.due);
    EXPECT_EQ(later.packed, QStringList{f.table(QStringLiteral("CAP1"))});
    EXPECT_EQ(cap1Records(f), 1);
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("PACKAMANAT")), QString());
}

TEST(WeeklyPack, RewritesOnlyTablesThatAPackWouldChange)
{
    TableFolder f;
    addDeletedMember(f);
    // Cap2A with live rows only and its index file built; Cap3 with live rows and a foreign
    // index flag, which only a pack clears.
    const QString cap2a = dbf::findFile(f.table(QStringLiteral("Cap2A")));
    const QString cap3 = dbf::findFile(f.table(QStringLiteral("Cap3")));
    // The temporary table closes at the end of the statement, so the file is no longer held when
    // it is changed or packed below.
    dbf::Table(dbf::Table::open(cap2a)).append({qint64(1), qint64(2020), qint64(1)});
    dbf::Table(dbf::Table::open(cap3)).append({qint64(1), qint64(2020), qint64(1)});
    giveForeignIndex(cap3);
    dbf::keyindex::Rebuild(cap2a);
    // The id changes when a new file replaces the old one and the time changes when it is written
    // in place, so together they reveal either kind of rewrite.
    auto identity = [](const QString &file) {
        dbf::io::FileInfo info;
        EXPECT_TRUE(dbf::io::infoOfPath(file, &info)) << file.toStdString();
        return std::pair(info.id, info.mtimeNs);
    };
    const auto tableBefore = identity(cap2a), indexBefore = identity(dbf::keyindex::indexOf(cap2a));
    const QByteArray bytesBefore = testsupport::readFile(cap2a);

    const upkeep::PackReport report = upkeep::WeeklyPack(f.context, QDateTime(QDate(2026, 12, 25), QTime(9, 0)));

    // Cap3 has no deleted row and is rewritten for its index flag alone; Cap2A has neither and
    // must stay the very same file.
    EXPECT_EQ(report.packed, (QStringList{f.table(QStringLiteral("CAP1")), f.table(QStringLiteral("CAP3"))}));
    EXPECT_EQ(identity(cap2a), tableBefore);
    EXPECT_EQ(identity(dbf::keyindex::indexOf(cap2a)), indexBefore);
    EXPECT_EQ(testsupport::readFile(cap2a), bytesBefore);
    EXPECT_EQ(cap1Records(f), 1);
    EXPECT_FALSE(hasForeignIndex(cap3));
}

TEST(WeeklyPack, ATableNobodyWroteSinceItWasFoundWithoutDeletedRowsIsNotReadAgain)
{
    TableFolder f;
    const QString cap2a = dbf::findFile(f.table(QStringLiteral("Cap2A")));
    const QString table = sql::table(cap2a);
    f.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (1, 2020), (2, 2020)").arg(table));
    QDateTime week = QDateTime(QDate(2026, 12, 25), QTime(9, 0));
    auto nextWeek = [&] {
        // The date moves on before the pack, so the first call runs for 1 January 2027. Seven days
        // always lead to a new week number, which makes every call due.
        week = week.addDays(7);
        return upkeep::WeeklyPack(f.context, week);
    };
    // The first pack reads the table, finds no deleted row and notes it in the index file.
    EXPECT_FALSE(nextWeek().packed.contains(f.table(QStringLiteral("CAP2A"))));
    EXPECT_TRUE(dbf::keyindex::KnownWithoutDeleted(dbf::Table::open(cap2a, dbf::OpenMode::ReadOnly)));

    // A delete mark slipped in with the file's state as it was (no program does that): the
    // next pack does not read the table, so it leaves the row.
    struct ::stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(cap2a).constData(), &before), 0);
    {
        QFile file(cap2a);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const int headerLength = dbf::Table::open(cap2a, dbf::OpenMode::ReadOnly).headerLength();
        // The first record starts right after the header, and its first byte is the delete mark:
        // '*' for deleted, a space for live.
        file.seek(headerLength);
        file.write("*", 1);
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // Puts the old modification time back. With the new one the table would count as written, and
    // the pack would read it and find the mark.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(cap2a).constData(), times, 0), 0);
    EXPECT_FALSE(nextWeek().packed.contains(f.table(QStringLiteral("CAP2A"))));
    // rows skips the marked row, so one is left, though the file still holds two records.
    EXPECT_EQ(f.rows(QStringLiteral("Cap2A")).size(), 1);

    // Any write moves the table on: the pack reads it again and drops both rows.
    f.db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 2").arg(table));
    EXPECT_FALSE(dbf::keyindex::KnownWithoutDeleted(dbf::Table::open(cap2a, dbf::OpenMode::ReadOnly)));
    EXPECT_TRUE(nextWeek().packed.contains(f.table(QStringLiteral("CAP2A"))));
    // Both rows go: the one deleted through SQL and the one marked by hand, which the pack had
    // passed over a week earlier.
    EXPECT_EQ(dbf::Table::open(cap2a, dbf::OpenMode::ReadOnly).recordCount(), 0);
    // The pack's own index file knows the packed table has none.
    EXPECT_TRUE(dbf::keyindex::KnownWithoutDeleted(dbf::Table::open(cap2a, dbf::OpenMode::ReadOnly)));
}

TEST(PackTable, ATableHeldElsewhereIsAnError)
{
    TableFolder f;
    addDeletedMember(f);
    {
        const dbf::Table other = dbf::Table::open(f.table(QStringLiteral("Cap1")), dbf::OpenMode::ReadOnly);
        // A direct call reports the held table by throwing, where WeeklyPack would note it and go
        // on. The same call succeeds once the other handle is closed.
        EXPECT_THROW(upkeep::PackTable(f.context.Db, f.table(QStringLiteral("Cap1"))), platform::Error);
    }
    upkeep::PackTable(f.context.Db, f.table(QStringLiteral("Cap1")));
    EXPECT_EQ(cap1Records(f), 1);
}

TEST(LogRecordsPastCount, NamesEachTableHoldingRecordsItsHeaderDoesNotCount)
{
    TableFolder f;
    {
        dbf::Table t = dbf::Table::open(f.table(QStringLiteral("Identificare")));
        for (int i = 0; i < 12; ++i)
            t.append({});
    }
    EXPECT_TRUE(upkeep::LogRecordsPastCount(f.context).isEmpty());
    EXPECT_TRUE(f.logActions().isEmpty());
    f.db.release(f.table(QStringLiteral("Identificare")));
    {
        QFile file(f.table(QStringLiteral("Identificare")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const quint32 count = 2;
        // Bytes 4 to 7 of the header hold the record count. Lowering it from 12 to 2 leaves 10
        // records in the file that readers going by the header do not reach.
        file.seek(4);
        file.write(reinterpret_cast<const char *>(&count), 4);
    }
    const QString line = QStringLiteral("Tabela IDENTIFICARE.DBF are 10 inregistrari dupa cele numarate in antet (necitite).");
    // The line is both returned and written to Log, so the two checks together cover the caller's
    // view and the stored one.
    EXPECT_EQ(upkeep::LogRecordsPastCount(f.context), QStringList{line});
    EXPECT_EQ(f.logActions(), QStringList{line});
}
