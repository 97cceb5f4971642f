/*
 * Builds a folder of old tables, imports it into a generated register and checks the rows,
 * settings and files that result. The tests cover the move of the 2019 data to 2020, the making of
 * new volumes, the order of positions and the search for the old folder. Others make the import
 * fail or have it killed, and compare the data folder's files before and after to prove that
 * nothing changed. The old folder has to be filled first and closed before the import reads it,
 * which run() takes care of.
 */
#include "maintenance/import/ImportRun.h"
#include "maintenance/import/OldGeneration.h"

#include "core/schema/TableShapes.h"
#include "maintenance/backup/DataReplace.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/ini/IniFile.h"
#include "tests/maintenance/import/OldFolder.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using importgen::ImportOptions;

struct Import : ::testing::Test {
    testsupport::TestRegister reg;
    // Declared after reg, because it is built from the register's root folder and database.
    OldFolder old{reg.root.path(), reg.db};

    Import()
    {
        // The register starts with its own commune name, so a test can tell whether the settings
        // were replaced by the old ones.
        testsupport::writeFile(QDir(reg.dataFolder()).filePath("Halmex.set"), "[CONST]\r\nCOMUNA=NOUA\r\n");
        // The import replaces the register's table files, so the database must not keep them in
        // use.
        reg.db.releaseAll();
    }

    // Default options make new volumes and reorder the positions; a test that needs the old places
    // has to turn reorder off.
    void run(const ImportOptions &options = {})
    {
        old.close();
        importgen::ImportPreviousData(reg.context, old.data, options, {});
    }

    // The rows of a statement on the register, each row's values joined by "|".
    QStringList rows(const QString &statement)
    {
        QStringList out;
        sql::Dataset d = reg.db.select(statement);
        // A value without content becomes an empty string, so trailing empty columns show up as a
        // run of bars.
        for (d.first(); !d.eof(); d.next()) {
            QStringList values;
            for (int i = 0; i < d.fieldCount(); ++i)
                values << d.value(i).toString();
            out << values.join(u'|');
        }
        return out;
    }

    // Adds a position to the old folder, with its id also used as ROL. Passing "DA" for annulled
    // marks a position that the import is expected to drop.
    void household(qint64 idid, qint64 idvol, int poz, const QString &annulled = QStringLiteral("NU"))
    {
        old.insert("Identificare", {{"IDID", idid}, {"IDVOL", idvol}, {"POZ", poz}, {"ANULAT", annulled}, {"ROL", QString::number(idid)}});
    }
};

TEST_F(Import, The2019DataBecome2020AndTheLaterYearsStartBlank)
{
    old.insert("Volume", {{"IDVOL", 5}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"SIRUTA", "123"}, {"VOLUM", 3}, {"NRFILE", 100}});
    household(1, 5, 7);
    household(2, 5, 8, "DA");
    // Five years are stored but only 2019 may survive. TOT1 tells them apart: 2019 gives 2019 -
    // 1900 = 119, the value expected under 2020.
    for (int year = 2015; year <= 2019; ++year) {
        old.insert("Cap1", {{"IDID", 1}, {"ANUL", year}, {"RAND", 1}, {"NUME", "POP"}, {"PRENUME", "ION"}, {"CNP", "1500101400011"},
                            {"DECEDAT", "DA"}, {"CODSEX", "2"}, {"COD", "3"}, {"MENTIUNI", "x"}});
        old.insert("Cap1", {{"IDID", 1}, {"ANUL", year}, {"RAND", 2}, {"NUME", "POP"}, {"PRENUME", "ANA"}});
        old.insert("Cap2A", {{"IDID", 1}, {"ANUL", year}, {"TOT1", year - 1900}, {"EXTRA18", 1}});
        old.insert("Cap7", {{"IDID", 1}, {"ANUL", year}, {"SEMI1", 3}, {"SEMII1", 5}, {"SEMII72", 7}, {"SEMI73", 11}, {"SEMII73", 13}});
    }
    old.insert("Cap1", {{"IDID", 2}, {"ANUL", 2019}, {"RAND", 1}, {"NUME", "ANULAT"}});
    old.insert("Cap2B", {{"IDID", 1}, {"ANUL", 2017}, {"RAND", 1}, {"NRPARC", "17"}});
    // Only this row may arrive, as 2020 with parcel 19. Unlike Cap1, this chapter gets no blank
    // rows for the later years.
    old.insert("Cap2B", {{"IDID", 1}, {"ANUL", 2019}, {"RAND", 1}, {"NRPARC", "19"}});
    old.insert("Cap11", {{"IDID", 1}, {"RAND", 1}, {"SUPRAF4", 40}, {"SUPRAF5", 0}, {"TIP5", "11a."}});
    // The fifth group moves into the first: 30.5, 11b. and 1990 become SUPRAF1, TIP1 and ANULT1,
    // and the fourth and fifth are emptied. Row 1 has 0 in SUPRAF5, so it has nothing to bring
    // over and disappears, despite the 40 in SUPRAF4.
    old.insert("Cap11", {{"IDID", 1}, {"RAND", 2}, {"SUPRAF4", 20}, {"SUPRAF5", 30.5}, {"TIP5", "11b."}, {"ANULT5", 1990}, {"TIP4", "11c."}});
    // Belongs to the annulled position 2, so it must go even though its IDID2 names position 1,
    // which stays.
    old.insert("Cap15A", {{"IDID", 2}, {"IDID2", 1}, {"ID15A", 1}, {"NRCON", "1"}});
    old.insert("Cap16", {{"IDID", 2}, {"NRMENT", 1}, {"RAND", 1}, {"OBS", "ramane"}});
    // Old log rows are not carried over: the log is expected to hold just the entry about the
    // import.
    for (int id = 1; id <= 3; ++id)
        old.insert("Log", {{"IDLOG", id}, {"ACTIUNE", "vechi"}});
    old.close();
    // Taken after the close, so that a difference found later can come only from the import.
    const QMap<QString, QByteArray> oldFiles = FilesOf(old.data);

    ImportOptions keep;
    // Without reordering, volume 5 and place 7 keep their numbers and can be checked directly.
    keep.reorder = false;
    run(keep);

    const QString cap1 = reg.table("Cap1");
    // Both members arrive in 2020. Each year from 2021 to 2024 gets a single row with no name,
    // filled with the defaults NU, 1 and 1.
    EXPECT_EQ(rows("SELECT ANUL, RAND, NUME, PRENUME, CNP, DECEDAT, CODSEX, COD, MENTIUNI FROM " + cap1 + " WHERE IDID = 1 ORDER BY ANUL, RAND"),
              (QStringList{"2020|1|POP|ION|1500101400011|DA|2|3|x", "2020|2|POP|ANA|||||", "2021|1||||NU|1|1|",
                           "2022|1||||NU|1|1|", "2023|1||||NU|1|1|", "2024|1||||NU|1|1|"}));
    EXPECT_EQ(rows("SELECT ANUL, TOT1, EXTRA18 FROM " + reg.table("Cap2A") + " ORDER BY ANUL"),
              (QStringList{"2020|119|1", "2021|0|0", "2022|0|0", "2023|0|0", "2024|0|0"}));
    EXPECT_EQ(rows("SELECT ANUL, NRPARC FROM " + reg.table("Cap2B")), QStringList{"2020|19"});
    EXPECT_EQ(rows("SELECT RAND, SUPRAF1, TIP1, ANULT1, SUPRAF4, SUPRAF5, TIP4, TIP5 FROM " + reg.table("Cap11")),
              QStringList{"2|30.5|11b.|1990|0|0||"});
    // Rows 1 to 72 take the second semester as their first; the rest keep theirs.
    EXPECT_EQ(rows("SELECT ANUL, SEMI1, SEMII1, SEMI72, SEMII72, SEMI73, SEMII73 FROM " + reg.table("Cap7") + " WHERE ANUL IN (2020, 2024) ORDER BY ANUL"),
              (QStringList{"2020|5|0|7|0|11|13", "2024|0|0|0|0|0|0"}));

    // The annulled position is gone from the positions and chapters, not from the mentions.
    EXPECT_EQ(rows("SELECT IDID, IDVOL, POZ FROM " + reg.table("Identificare")), QStringList{"1|5|7"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM " + cap1 + " WHERE IDID = 2"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM " + reg.table("Cap15A")), QStringList{"0"});
    EXPECT_EQ(rows("SELECT OBS FROM " + reg.table("Cap16")), QStringList{"ramane"});
    EXPECT_EQ(rows("SELECT IDVOL, VOLUM FROM " + reg.table("Volume")), QStringList{"5|3"});

    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context), QStringList{"|S-au importat datele din 2019."});
    const QString settings = reg.context.SettingsFile();
    // The register held NOUA before the run, so this value shows that the old settings came along
    // with the data.
    EXPECT_EQ(ini::read(settings, "CONST", "COMUNA"), "VECHE");
    EXPECT_EQ(ini::read(settings, "CONST", "ANUL"), "0");
    EXPECT_EQ(reg.context.ReadSettingNumber("CONST", "LASTPACK").units(), 0);
    // The replaced files are kept; the old folder is only read; no working folder is left.
    EXPECT_TRUE(QFileInfo::exists(QDir(reg.root.path()).filePath("DataBAK/Volume.dbf")));
    EXPECT_EQ(FilesOf(old.data), oldFiles);
    EXPECT_TRUE(QDir(reg.context.TempFolder).entryList({"Preluare*"}, QDir::Dirs).isEmpty());
}

TEST_F(Import, NewVolumesOfTheChosenSizeInTheChosenOrder)
{
    old.insert("Volume", {{"IDVOL", 7}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"VOLUM", 1}});
    old.insert("Volume", {{"IDVOL", 8}, {"LOCALIT", "SAT"}, {"TIPRA", 2}, {"VOLUM", 1}});
    reg.db.begin();
    // Id 120 gets old place 121 - 120 = 1, so after the import it must lead volume 1. Sorting by
    // id would put id 1 there.
    for (int i = 1; i <= 120; ++i)
        household(i, 7, 121 - i); // the old positions run against the ids
    household(500, 8, 1);
    household(501, 7, 200, "DA"); // removed before the new places are made
    reg.db.commit();

    ImportOptions options;
    options.perVolume = 50;
    run(options);

    // The 120 positions of type 1 fill volumes of 50, 50 and 20. Type 2 does not fill up the third
    // one but opens its own, with VOLUM starting again at 1. NRFILE is the chosen size even where
    // a volume is not full.
    EXPECT_EQ(rows("SELECT IDVOL, LOCALIT, TIPRA, VOLUM, NRFILE FROM " + reg.table("Volume") + " ORDER BY IDVOL"),
              (QStringList{"1|SAT|1|1|50", "2|SAT|1|2|50", "3|SAT|1|3|50", "4|SAT|2|1|50"}));
    EXPECT_EQ(rows("SELECT IDVOL, COUNT(*), MIN(POZ), MAX(POZ) FROM " + reg.table("Identificare") + " GROUP BY IDVOL ORDER BY IDVOL"),
              (QStringList{"1|50|1|50", "2|50|1|50", "3|20|1|20", "4|1|1|1"}));
    EXPECT_EQ(rows("SELECT IDID FROM " + reg.table("Identificare") + " WHERE IDVOL = 1 AND POZ = 1"), QStringList{"120"});
    // The new volumes took ids 1 to 4, so the counter must stand at 5 for the next one.
    EXPECT_EQ(reg.context.CurrentId("IDVOL").whole(), 5);
}

TEST_F(Import, TheStreetOrderTakesTheDigitsOfTheHouseNumber)
{
    old.insert("Volume", {{"IDVOL", 1}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"VOLUM", 1}});
    old.insert("Volume", {{"IDVOL", 2}, {"LOCALIT", "SAT"}, {"TIPRA", 2}, {"VOLUM", 1}});
    // The digits are joined into one number: "12A" gives 12, "3-5" gives 35 and "bl. 4" gives 4.
    // Sorted as 4, 12, 35, the ids come out as 3, 1, 2.
    const std::pair<const char *, int> numbers[] = {{"12A", 1}, {"3-5", 2}, {"bl. 4", 3}};
    for (const auto &[number, id] : numbers) {
        household(id, 1, id);
        reg.db.execute("UPDATE " + old.table("Identificare") + " SET STRADA1 = 'Mare', NR1 = ? WHERE IDID = ?", {number, id});
    }
    // A type-2 position orders by its own group's address.
    household(10, 2, 1);
    household(11, 2, 2);
    // The two number columns are set against each other: by NR1 id 10 would come first (1 before
    // 9), by NR2 id 11 does (2 before 9). The second order is the one expected.
    reg.db.execute("UPDATE " + old.table("Identificare") + " SET NR1 = '1', NR2 = '9' WHERE IDID = 10");
    reg.db.execute("UPDATE " + old.table("Identificare") + " SET NR1 = '9', NR2 = '2' WHERE IDID = 11");

    ImportOptions options;
    options.criterion = 1;
    run(options);

    EXPECT_EQ(rows("SELECT IDID FROM " + reg.table("Identificare") + " ORDER BY IDVOL, POZ"),
              (QStringList{"3", "1", "2", "11", "10"}));
}

TEST_F(Import, AFailingStepLeavesTheRegisterAsItWas)
{
    household(1, 1, 1);
    old.insert("Cap3", {{"IDID", 1}, {"ANUL", 2019}, {"S1", 5}});
    old.close();
    // A chapter table of an older shape: the later years' blanking names a column it lacks.
    const QString cap3 = QDir(old.data).filePath("CAP3.DBF");
    // The file can be swapped for the narrower table because the old folder was closed above.
    QFile::remove(cap3);
    dbf::Table::create(cap3, {dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6), dbf::Column::decimal("S1", 12)});
    const QMap<QString, QByteArray> before = FilesOf(reg.dataFolder());

    try {
        run();
        // Reports the missing error without ending the test, so the file comparisons below still
        // run.
        ADD_FAILURE() << "the import ran through";
    } catch (const platform::Error &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(FilesOf(reg.dataFolder()), before);
    // No backup folder may exist, since the failure comes before the register's files are
    // replaced.
    EXPECT_FALSE(QFileInfo::exists(QDir(reg.root.path()).filePath("DataBAK")));
    EXPECT_TRUE(QDir(reg.context.TempFolder).entryList({"Preluare*"}, QDir::Dirs).isEmpty());
}

TEST_F(Import, AnUnreadableOldTableIsNamedAndNothingChanges)
{
    household(1, 1, 1);
    old.close();
    // Overwrites one chapter with text that has no table header. The error must name this file, so
    // that the user knows which old table is damaged.
    testsupport::writeFile(QDir(old.data).filePath("CAP12.DBF"), "not a table");
    const QMap<QString, QByteArray> before = FilesOf(reg.dataFolder());
    try {
        run();
        ADD_FAILURE() << "the import ran through";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains("CAP12.DBF")) << e.message().toStdString();
    }
    EXPECT_EQ(FilesOf(reg.dataFolder()), before);
}

TEST_F(Import, AKillBeforeTheSwapLeavesTheRegisterAsItWas)
{
    household(1, 1, 1);
    old.close();
    const QMap<QString, QByteArray> before = FilesOf(reg.dataFolder());
    // The import runs in a child process because a kill ends it without any cleanup, which an
    // exception inside the test could not reproduce. The arguments are the program folder, the
    // data folder and the old data folder, in the order the child expects them.
    ASSERT_TRUE(testsupport::killedAt("import_kill_child", "import-before-swap",
                                      {reg.root.path(), reg.dataFolder(), old.data}));
    EXPECT_EQ(FilesOf(reg.dataFolder()), before);
    // At this step nothing has been swapped yet, so there is nothing to finish. The second
    // comparison shows that the call itself leaves the files alone.
    EXPECT_EQ(backup::FinishPendingRestore(reg.root.path(), reg.dataFolder()), backup::PendingRestore::None);
    EXPECT_EQ(FilesOf(reg.dataFolder()), before);
}

TEST_F(Import, TheOldFolderIsFoundByEitherSectionAndAnyCase)
{
    old.close();
    const QString missing = QStringLiteral("C:\\Tirnak");
    const QString empty = reg.root.filePath("Gol");
    // This folder has a Data subfolder but no tables in it, which must not be enough to count as
    // an old installation.
    QDir().mkpath(empty + "/Data");
    // An empty path means that the key is not written at all; found is what the search must
    // return, nullopt when neither section leads to old data.
    struct Case {
        QString cale68, cale67;
        std::optional<QString> found;
    };
    // Both a path that does not exist and a folder without tables make the search go on to section
    // 67.
    const Case cases[] = {
        {{}, {}, std::nullopt},
        {missing, {}, std::nullopt},
        {empty, {}, std::nullopt},
        {old.program, {}, old.data},
        {missing, old.program, old.data},
        {empty, old.program, old.data},
        {old.data, {}, old.data}, // the data folder itself
    };
    const QString kvx = reg.context.MachineSettingsFile();
    for (const Case &c : cases) {
        // Each case starts without the file, or a path written for an earlier case would still be
        // found.
        QFile::remove(kvx);
        if (!c.cale68.isEmpty())
            ini::write(kvx, "68", "CALE", c.cale68);
        if (!c.cale67.isEmpty())
            ini::write(kvx, "67", "CALE", c.cale67);
        EXPECT_EQ(importgen::FindOldDataFolder(kvx), c.found) << c.cale68.toStdString() << " / " << c.cale67.toStdString();
    }
}

} // namespace
