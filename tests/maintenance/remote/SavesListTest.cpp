/*
 * Writes small Stoc.dbf tables through the dbf layer and reads them back as the list of saved
 * copies. The tests cover turning a day count into date and time texts, skipping deleted rows, and
 * the error raised for a file that cannot serve as a list.
 */
#include "maintenance/remote/SavesList.h"

#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace remote;

namespace {

// Returns the path after the local table has gone out of scope, so callers open the file afresh.
// Passing false for withRemark leaves out the OBS column, and the rows must then have two values.
QString StocTable(const QTemporaryDir &dir, const QList<QVariantList> &rows, bool withRemark = true) {
    const QString file = dir.filePath("Stoc.dbf");
    dbf::Columns columns{dbf::Column::decimal("IDSTOC", 10), dbf::Column::decimal("DATAORA", 18, 8)};
    if (withRemark)
        columns << dbf::Column::character("OBS", 120);
    dbf::Table table = dbf::Table::create(file, columns);
    for (const QVariantList &row : rows)
        table.append(row);
    return file;
}

} // namespace

TEST(SavesList, DayCountsGiveTheDateAndTimeShown) {
    struct Case {
        double dayCount;
        const char *date;
        const char *time;
    };
    // The whole part counts days from 30.12.1899 and the fraction is the time, so .5 is noon. A
    // negative count gives two empty texts.
    const Case cases[] = {
        {0, "30.12.1899", "00:00:00"},
        {45000.5, "15.03.2023", "12:00:00"},
        {45292.999988426, "01.01.2024", "23:59:59"}, // rounded to the second, not into the next day
        {-1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dayCount);
        EXPECT_EQ(DayCountDate(c.dayCount), c.date);
        EXPECT_EQ(DayCountTime(c.dayCount), c.time);
    }
}

TEST(SavesList, RowsInFileOrderWithoutTheDeletedAndTheDeleteMarksById) {
    QTemporaryDir dir;
    const QString file = StocTable(dir, {{7, 45000.5, "prima"}, {9, 45001.25, "a doua"}, {12, 45002.0, QString()}});
    // 9 is the IDSTOC value, not a position: the table has just three records.
    DeleteSavedCopy(file, 9);
    const QList<SavedCopy> rows = ReadSavesList(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[0].remark, "prima");
    EXPECT_DOUBLE_EQ(rows[0].dayCount, 45000.5);
    EXPECT_EQ(rows[1].id, 12);
    EXPECT_TRUE(rows[1].remark.isEmpty());
}

TEST(SavesList, AFileThatIsNoListIsAnError) {
    QTemporaryDir dir;
    const QString lacking = StocTable(dir, {{1, 45000.0}}, false);
    // A well-formed table without OBS is refused with the same error type as a malformed or absent
    // file.
    EXPECT_THROW(ReadSavesList(lacking), platform::Error);
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("bad.dbf"), "not a table at all"));
    EXPECT_THROW(ReadSavesList(dir.filePath("bad.dbf")), platform::Error);
    EXPECT_THROW(ReadSavesList(dir.filePath("missing.dbf")), platform::Error);
}
