/*
 * Checks the storage side of the chapters without the editor: how grid text becomes stored
 * integers, how the chapter 3 totals are written or recalculated, and how the family garden is
 * read from chapter 2a. Grid supplies a cell model in a chapter's shape, and DataFolder supplies
 * temporary tables. The tests insert rows by SQL, call one save function and read the columns
 * back.
 */
#include "core/schema/TableShapes.h"
#include "editor/grids/NiceGridModel.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/FamilyGarden.h"
#include "editor/save/StoredRow.h"
#include "platform/sql/Database.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using chapters::Chapter;

namespace {

struct Grid {
    explicit Grid(Chapter chapter) : info(chapters::info(chapter))
    {
        QStringList titles;
        for (const char *t : info.columnTitles)
            titles.append(QString::fromLatin1(t));
        // The model takes its columns from the chapter's titles and its rows from the chapter, so
        // grid indexes here match those of the real page.
        cells.setShape(titles, info.rowCount());
    }
    const chapters::ChapterInfo &info;
    TNiceGridModel cells;
};

struct DataFolder {
    // Declared before the database, so it is destroyed after it and the files are released before
    // the folder is removed.
    QTemporaryDir dir;
    sql::Database db;
    QString file(const QString &table) const { return schema::tableFile(dir.path(), table); }
    DataFolder(std::initializer_list<const char *> tables)
    {
        for (const char *t : tables)
            schema::createIfMissing(file(QLatin1String(t)), schema::shapeOf(QLatin1String(t)));
    }
    // Returns the QVariant unconverted, so that a test can tell a NULL column from a stored 0.
    QVariant value(const QString &table, const QString &column, qint64 idid, int year)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? AND ANUL = ?").arg(column, sql::table(file(table))),
                         {idid, year});
    }
};

} // namespace

TEST(StoredRow, ValuesInTheStoredUnits)
{
    Grid land(Chapter::Cap2a);
    land.cells.setCell(4, 0, QStringLiteral("1"));
    land.cells.setCell(5, 0, QStringLiteral("23.45"));
    QList<qint64> v = save::StoredValues(land.info, land.cells);
    // 18 rows with 5 surfaces each. Two grid cells make one value: 1 ha and 23.45 ari give 10000 +
    // 2345 = 12345, in place 1 because the total comes first.
    ASSERT_EQ(v.size(), 90);
    EXPECT_EQ(v[1], 12345); // LOC1
    EXPECT_EQ(v[0], 0);

    Grid fertilisers(Chapter::Cap10b);
    fertilisers.cells.setCell(4, 2, QStringLiteral("2.50"));
    fertilisers.cells.setCell(5, 2, QStringLiteral("0.500"));
    v = save::StoredValues(fertilisers.info, fertilisers.cells);
    // Row index 2 times 8 values per row, plus grid column 4 less the 2 leading columns. Surfaces
    // keep two decimals and quantities three, so 2.50 gives 250 and 0.500 gives 500.
    EXPECT_EQ(v[2 * 8 + 2], 250); // AZS3 in hundredths of a hectare
    EXPECT_EQ(v[2 * 8 + 3], 500); // AZC3 in grams

    Grid greenhouses(Chapter::Cap4b1);
    greenhouses.cells.setCell(2, 0, QStringLiteral("12.34"));
    EXPECT_EQ(save::StoredValues(greenhouses.info, greenhouses.cells)[0], 1234);

    Grid trees(Chapter::Cap5a);
    trees.cells.setCell(3, 1, QStringLiteral("7"));
    // Text that is no number is stored as 0 and does not stop the conversion.
    trees.cells.setCell(2, 1, QStringLiteral("x"));
    v = save::StoredValues(trees.info, trees.cells);
    EXPECT_EQ(v[3], 7); // T2
    EXPECT_EQ(v[2], 0); // R2
}

TEST(StoredRow, AnEmptyChapter9StoresSixtyOneZeros)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    DataFolder data{"Cap9"};
    const chapters::ChapterInfo &info = chapters::info(Chapter::Cap9);
    const QString file = data.file(QStringLiteral("Cap9"));
    data.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, N1, N61) VALUES (5, 2022, 3, 4)").arg(sql::table(file)));
    Grid grid(Chapter::Cap9);
    QVariantList values;
    for (qint64 v : save::StoredValues(info, grid.cells))
        values.append(v);
    // The key goes after the 61 values, because the placeholders are filled by position and the
    // statement names the row last.
    values << 5 << 2022;
    EXPECT_EQ(data.db.execute(save::UpdateStatement(info, file), values), 1);
    // Reads the file with a separate DBF reader, so the check does not rest on the same database
    // layer that wrote it.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, json, dbfread
rec = list(dbfread.DBF(sys.argv[1], load=True).records)[0]
print(json.dumps([rec['N%d' % n] for n in range(1, 62)]))
)"), {file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray stored = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(stored.size(), 61);
    // The default of -1 makes a null or non-numeric field fail here; a plain toInt() would turn it
    // into 0 and pass.
    for (const QJsonValue &v : stored)
        EXPECT_EQ(v.toInt(-1), 0);
}

TEST(Cap3Totals, WriteTotalsKeepsReceivedAndGivenAndMakesAMissingRow)
{
    DataFolder data{"Cap3"};
    const QString file = data.file(QStringLiteral("Cap3"));
    // S17 starts with a stale 1, so the expected total can only come from a new calculation: 20000
    // + 3000 received - 500 given = 22500.
    data.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, S2, S9, S17) VALUES (1, 2022, 3000, 500, 1)").arg(sql::table(file)));
    save::WriteCap3Totals(data.db, data.dir.path(), 1, 2022, 20000);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S1"), 1, 2022).toLongLong(), 20000);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 1, 2022).toLongLong(), 22500);
    // Household 2 has no row for 2023, so one is made with 700 in S1 and S17 and 0 in the rest.
    save::WriteCap3Totals(data.db, data.dir.path(), 2, 2023, 700);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 2, 2023).toLongLong(), 700);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S5"), 2, 2023).toLongLong(), 0);
    // One row from the insert and one made above; the first call updated its row and added none.
    EXPECT_EQ(data.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(file))).toInt(), 2);
}

TEST(Cap3Totals, RecalcSumsOneOrEveryHouseholdOfTheYear)
{
    DataFolder data{"Cap3"};
    const QString file = data.file(QStringLiteral("Cap3"));
    // S2, S9 and S17 are left out and so start as NULL. The recalculation gives S2 = 100 + 20 =
    // 120, S9 = 5 + 1 = 6 and S17 = S1 + 114.
    const QString insert = QStringLiteral("INSERT INTO %1 (IDID, ANUL, S1, S3, S8, S10, S15) VALUES (?, ?, ?, 100, 20, 5, 1)")
                               .arg(sql::table(file));
    data.db.execute(insert, {1, 2022, 1000});
    data.db.execute(insert, {2, 2022, 2000});
    data.db.execute(insert, {3, 2021, 3000});
    // Only household 2 is named, so household 1 of the same year must still hold NULL afterwards.
    save::RecalcCap3Sums(data.db, data.dir.path(), 2022, 2);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 2, 2022).toLongLong(), 2114);
    EXPECT_TRUE(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 1, 2022).isNull());
    // -1 stands for every household of the year; the 2021 row stays untouched.
    save::RecalcCap3Sums(data.db, data.dir.path(), 2022, -1);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S2"), 1, 2022).toLongLong(), 120);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S9"), 1, 2022).toLongLong(), 6);
    EXPECT_EQ(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 1, 2022).toLongLong(), 1114);
    EXPECT_TRUE(data.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 3, 2021).isNull());
}

TEST(FamilyGarden, TheGardenOfChapter2aOrNoneWithoutItsRow)
{
    DataFolder data{"Cap2A"};
    const QString file = data.file(QStringLiteral("Cap2A"));
    // The two columns differ on purpose: the garden is the locality part, 1200, not the total of
    // 1500.
    data.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, LOC9, TOT9) VALUES (1, 2022, 1200, 1500)").arg(sql::table(file)));
    data.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (1, 2023)").arg(sql::table(file)));
    EXPECT_EQ(save::Cap2aFamilyGarden(data.db, data.dir.path(), 1, 2022), 1200);
    // A row without a garden value gives 0, while a year or household without a row gives nullopt.
    // Callers can tell the two apart, so they must not be merged.
    EXPECT_EQ(save::Cap2aFamilyGarden(data.db, data.dir.path(), 1, 2023), 0);
    EXPECT_EQ(save::Cap2aFamilyGarden(data.db, data.dir.path(), 1, 2021), std::nullopt);
    EXPECT_EQ(save::Cap2aFamilyGarden(data.db, data.dir.path(), 2, 2022), std::nullopt);
}
