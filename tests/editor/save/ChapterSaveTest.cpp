/*
 * Tests the chapter save end to end, against real tables in a temporary folder. A SharedFolder
 * creates the tables, and each Workstation on it has its own database object, grids and save. A
 * test loads a household, edits one cell and then reads the stored columns and the log back
 * through SQL. The later tests let two workstations, or two processes, load the same row before
 * either saves, to show that each keeps the other's values.
 */
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/logic/ChapterCells.h"
#include "editor/save/ChapterSave.h"
#include "editor/save/StoredRow.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using chapters::Chapter;

namespace {

// One workstation: its database on the shared data folder, the editor's grids and the save.
struct Workstation {
    // The callbacks below capture this, so a Workstation must stay where it was built; a copy or
    // move would leave them pointing at the old object.
    Workstation(const QString &dataFolder, const QString &work)
        : db(work), grids(&owner, [this](const QString &m) { strip.append(m); })
    {
        context.DataFolder = dataFolder;
        context.Db = &db;
        TChapterSave::Environment env;
        env.context = &context;
        env.showError = [this](const QString &m) { strip.append(m); };
        // Counts up and down instead of setting a flag, so a test can see from a final 0 that each
        // begin had its end, on failure too.
        env.beginBusy = [this](int) { ++busy; };
        env.endBusy = [this] { --busy; };
        env.reportFailure = [this] { ++failures; };
        env.grid = [this](Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
        env.logPrefix = [](const ChapterEdit &e) { return QStringLiteral("Modificare la loc.SAT TIP 1 Vol.1 Poz.1 ROL ") + e.rol; };
        save.emplace(env);
        folder = dataFolder;
    }

    // Does the page loader's part: stored cells go into the grid from column 2 on, since the first
    // two columns hold no stored value. Loaded comes last, when the grid already shows the
    // household and year it is told about.
    void load(Chapter chapter, qint64 idid, int year = 2022)
    {
        const QList<QStringList> cells = editor::ReadChapterCells(db, folder, chapters::info(chapter), idid, year);
        TNiceGrid &grid = *grids.Grid(chapter);
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                grid.SetCells(c + 2, r, cells[r][c]);
        save->Loaded(chapter, QString::number(idid), QString::number(year));
    }

    // The user finished cell (col, code) with text (already normalised).
    bool edit(Chapter chapter, qint64 idid, int code, int col, const QString &text, int year = 2022)
    {
        // The text must be in the grid before Save, because the ChapterEdit carries only the
        // position and the household, not the new value.
        grids.Grid(chapter)->SetCells(col, code - 1, text);
        ChapterEdit e;
        e.idid = QString::number(idid);
        e.year = QString::number(year);
        e.rol = QStringLiteral("77");
        e.householdName = QStringLiteral("POPESCU ION");
        e.chapter = chapter;
        e.column = col;
        e.row = code - 1;
        return save->Save(e);
    }

    // The log rows of the shared folder as role|action, in the order written.
    QStringList log()
    {
        QStringList rows;
        sql::Dataset stored = db.select(QStringLiteral("SELECT ROL, ACTIUNE FROM %1 ORDER BY IDLOG").arg(sql::table(context.LogTableFile())));
        for (stored.first(); !stored.eof(); stored.next())
            rows << stored.value(0).toString() + QLatin1Char('|') + stored.value(1).toString();
        return rows;
    }

    // Members are destroyed in reverse order, so the save goes before the grids and the database
    // it reaches through its callbacks, and the grids go before their owner.
    QWidget owner;
    sql::Database db;
    reg::RegisterContext context;
    QStringList strip;
    int busy = 0;
    int failures = 0;
    TChapterGrids grids;
    std::optional<TChapterSave> save;
    QString folder;
};

struct SharedFolder {
    QTemporaryDir root;
    QString data() const { return root.filePath(QStringLiteral("Data")); }
    QString file(const QString &table) const { return schema::tableFile(data(), table); }
    SharedFolder()
    {
        // The folder has to exist before the tables are created in it.
        QDir().mkpath(data());
        for (const char *t : {"Cap2A", "Cap3", "Cap7", "Cap9", "Log"})
            schema::createIfMissing(file(QLatin1String(t)), schema::shapeOf(QLatin1String(t)));
    }
    // Gives a household a stored row to start from. Tests that need the row to be absent skip this
    // call.
    void zeroRow(sql::Database &db, Chapter chapter, qint64 idid, int year = 2022)
    {
        const auto &info = chapters::info(chapter);
        db.execute(save::ZeroRowStatement(info, file(info.tableName())), {idid, year});
    }
    // Table and column names are put into the text because SQL placeholders stand for values only.
    // A NULL comes back as 0, so an expected 0 does not show by itself that something was stored.
    qint64 value(sql::Database &db, const QString &table, const QString &column, qint64 idid, int year = 2022)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? AND ANUL = ?").arg(column, sql::table(file(table))),
                         {idid, year}).toLongLong();
    }
    qint64 rows(sql::Database &db, const QString &table)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(file(table)))).toLongLong();
    }
};

} // namespace

TEST(ChapterSave, StoresTheWholeRowWithItsRulesAndItsLogRow)
{
    SharedFolder shared;
    Workstation w(shared.data(), shared.root.filePath(QStringLiteral("w1")));
    shared.zeroRow(w.db, Chapter::Cap3, 5);
    w.load(Chapter::Cap3, 5);
    // 2 ha in row 03 is stored as 20000 m2. Row 02 sums it, and row 17 is 0 + 20000 - 0. The log
    // line below ends in 2 because it carries the zero-based grid row.
    ASSERT_TRUE(w.edit(Chapter::Cap3, 5, 3, 2, QStringLiteral("2")));
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap3"), QStringLiteral("S3"), 5), 20000);
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap3"), QStringLiteral("S2"), 5), 20000);
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap3"), QStringLiteral("S17"), 5), 20000);
    EXPECT_EQ(w.log(), QStringList{QStringLiteral("77|Modificare la loc.SAT TIP 1 Vol.1 Poz.1 ROL 77 : POPESCU ION CAP.3, randul 2")});
    EXPECT_EQ(w.busy, 0);
    EXPECT_EQ(w.failures, 0);
}

TEST(ChapterSave, Chapter2aWritesChapter3sTotalsAndAMissingRowIsMade)
{
    SharedFolder shared;
    Workstation w(shared.data(), shared.root.filePath(QStringLiteral("w1")));
    // No row was made for household 9, so the save has to create it, and the chapter 3 row as
    // well.
    w.load(Chapter::Cap2a, 9);
    ASSERT_TRUE(w.edit(Chapter::Cap2a, 9, 1, 4, QStringLiteral("2")));
    EXPECT_EQ(shared.rows(w.db, QStringLiteral("Cap2A")), 1);
    // 2 ha in the locality part of row 01 count as outside the built-up area, so they reach EXTRA1
    // and the locality total of row 10. Chapter 3 takes the chapter 2a total as S1, and S17 equals
    // it as nothing was received or given.
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap2A"), QStringLiteral("EXTRA1"), 9), 20000);
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap2A"), QStringLiteral("LOC10"), 9), 20000);
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap3"), QStringLiteral("S1"), 9), 20000);
    EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap3"), QStringLiteral("S17"), 9), 20000);
}

TEST(ChapterSave, AnEmptyChapter9StoresZerosInEveryColumn)
{
    SharedFolder shared;
    Workstation w(shared.data(), shared.root.filePath(QStringLiteral("w1")));
    shared.zeroRow(w.db, Chapter::Cap9, 3);
    // Starts the first and last columns with values other than 0, so the zeros checked later must
    // come from the saves.
    w.db.execute(QStringLiteral("UPDATE %1 SET N1 = 4, N61 = 2").arg(sql::table(shared.file(QStringLiteral("Cap9")))));
    w.load(Chapter::Cap9, 3);
    ASSERT_TRUE(w.edit(Chapter::Cap9, 3, 1, 2, QString()));
    w.grids.Grid(Chapter::Cap9)->SetCells(2, 60, QString());
    ASSERT_TRUE(w.edit(Chapter::Cap9, 3, 61, 2, QString()));
    for (int n = 1; n <= 61; ++n)
        EXPECT_EQ(shared.value(w.db, QStringLiteral("Cap9"), QStringLiteral("N%1").arg(n), 3), 0) << n;
}

TEST(ChapterSave, AFailedSaveShowsTheBoxKeepsTheGridAndWritesNoLogRow)
{
    SharedFolder shared;
    Workstation w(shared.data(), shared.root.filePath(QStringLiteral("w1")));
    shared.zeroRow(w.db, Chapter::Cap7, 4);
    w.load(Chapter::Cap7, 4);
    // Has to come before the removal, since a platform such as Windows refuses to delete a file
    // that is still open.
    w.db.releaseAll();
    ASSERT_TRUE(QFile::remove(shared.file(QStringLiteral("Cap7"))));
    EXPECT_FALSE(w.edit(Chapter::Cap7, 4, 3, 2, QStringLiteral("12")));
    EXPECT_EQ(w.failures, 1);
    EXPECT_EQ(w.busy, 0);
    EXPECT_TRUE(w.log().isEmpty());
    // Column 2, row 03: the typed text stays on screen although it was not stored.
    EXPECT_EQ(w.grids.Grid(Chapter::Cap7)->Cells(2, 2), QStringLiteral("12"));
}

TEST(ChapterSave, AnotherWorkstationsValuesAreKeptAndTheEditGoesOnTop)
{
    SharedFolder shared;
    Workstation a(shared.data(), shared.root.filePath(QStringLiteral("a")));
    Workstation b(shared.data(), shared.root.filePath(QStringLiteral("b")));
    shared.zeroRow(a.db, Chapter::Cap3, 8);
    a.load(Chapter::Cap3, 8);
    // Both load before either saves, so each grid starts from the same zero row and knows nothing
    // of the other's edit.
    b.load(Chapter::Cap3, 8);
    ASSERT_TRUE(b.edit(Chapter::Cap3, 8, 4, 2, QStringLiteral("3")));
    // A still shows the row as it loaded it; its edit of row 05 keeps B's row 04.
    ASSERT_TRUE(a.edit(Chapter::Cap3, 8, 5, 3, QStringLiteral("50.00")));
    // A stores 50 ari as 5000 and keeps the 30000 that B wrote. S2 must be computed after the two
    // are merged, 30000 + 5000 = 35000; from A's old grid it would be 5000.
    EXPECT_EQ(shared.value(a.db, QStringLiteral("Cap3"), QStringLiteral("S4"), 8), 30000);
    EXPECT_EQ(shared.value(a.db, QStringLiteral("Cap3"), QStringLiteral("S5"), 8), 5000);
    EXPECT_EQ(shared.value(a.db, QStringLiteral("Cap3"), QStringLiteral("S2"), 8), 35000);
    // The save also brings B's value into A's grid, which showed row 04 as loaded until then.
    EXPECT_EQ(a.grids.Grid(Chapter::Cap3)->Cells(2, 3), QStringLiteral("3"));
    // The same cell changed on both: the later edit wins it.
    ASSERT_TRUE(b.edit(Chapter::Cap3, 8, 5, 3, QStringLiteral("10.00")));
    // B's 10 ari replace A's 5000 with 1000, and row 04 stays as it was.
    EXPECT_EQ(shared.value(b.db, QStringLiteral("Cap3"), QStringLiteral("S5"), 8), 1000);
    EXPECT_EQ(shared.value(b.db, QStringLiteral("Cap3"), QStringLiteral("S4"), 8), 30000);
}

TEST(ChapterSave, TwoProcessesSavingTheSameHouseholdKeepEachOthersValues)
{
    SharedFolder shared;
    Workstation here(shared.data(), shared.root.filePath(QStringLiteral("here")));
    shared.zeroRow(here.db, Chapter::Cap3, 8);
    QProcess other;
    // The child gets the data folder, table, household, year, row code, column and raw text, in
    // that order. CHAPTER_SAVE_CHILD must be defined as a string literal when this test is built.
    other.start(QStringLiteral(CHAPTER_SAVE_CHILD),
                {shared.data(), QStringLiteral("Cap3"), QStringLiteral("8"), QStringLiteral("2022"), QStringLiteral("5"),
                 QStringLiteral("3"), QStringLiteral("50")});
    ASSERT_TRUE(other.waitForStarted());
    // Waiting for "loaded" fixes the order: the child has read the zero row before this process
    // stores anything, so its later save really starts from old values.
    ASSERT_TRUE(other.waitForReadyRead(30000));
    ASSERT_EQ(other.readLine().trimmed(), "loaded");
    // This workstation stores row 04 while the other one still shows the row as it loaded it.
    here.load(Chapter::Cap3, 8);
    ASSERT_TRUE(here.edit(Chapter::Cap3, 8, 4, 2, QStringLiteral("3")));
    // Lets the child go on to its save, now that row 04 is stored. Sent any earlier, the two saves
    // could run in either order.
    other.write("go\n");
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.readAll().trimmed(), "saved");
    EXPECT_EQ(shared.value(here.db, QStringLiteral("Cap3"), QStringLiteral("S4"), 8), 30000);
    EXPECT_EQ(shared.value(here.db, QStringLiteral("Cap3"), QStringLiteral("S5"), 8), 5000);
    EXPECT_EQ(shared.value(here.db, QStringLiteral("Cap3"), QStringLiteral("S2"), 8), 35000);
    EXPECT_EQ(shared.value(here.db, QStringLiteral("Cap3"), QStringLiteral("S17"), 8), 35000);
    EXPECT_EQ(shared.rows(here.db, QStringLiteral("Log")), 2); // one row for each save
}
