/*
 * Writes rows straight into a generated register, runs the finance and double lease exports over
 * them, and reads the finished sheets back through Python's xlrd. The checks open the path the
 * filler keeps in LastReport, while the recording shell shows whether a report was opened at all.
 * The last test fills the log in the same way but reads the rows from the window's grid.
 */
#include "maintenance/history/HistoryReports.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/log/LogTexts.h"
#include "maintenance/history/LogViewU.h"
#include "platform/shell/RecordingShell.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace logbook;

struct Reports : ::testing::Test {
    testsupport::TestRegister reg;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TExportXLSModel filler{reg.context.ProgramFolder};

    // The id doubles as the minute, so id 2 is logged at 10:02:00. Ids must stay between 1 and 9
    // to give a well-formed time, and a higher id is later within its day.
    void log(qint64 id, const QDate &day, const QString &action)
    {
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR) VALUES (?, ?, ?, '7', ?, ?)")
                           .arg(reg.table("Log")),
                       {id, day, QStringLiteral("10:0%1:00").arg(id), action, QStringLiteral("PC - ion")});
    }
};

const PositionRef kAt{"Sat Nou", "1", "3", "12"};

TEST_F(Reports, TheFinanceSheetHoldsTheLandRowsNewestFirstWithDateCells)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    log(1, QDate(2024, 3, 10), ChapterCellLogPrefix(kAt, "7") + " CAP.2A, randul 3");
    // The row that must stay out: the sheet is expected to have 3 rows, the heading plus ids 3 and
    // 1.
    log(2, QDate(2024, 3, 10), ChapterCellLogPrefix(kAt, "7") + " CAP.3, randul 3");
    log(3, QDate(2024, 3, 11), ContractLogText(LogAction::Deleted, "b", kAt, "4"));
    history::ExportFinance(filler, reg.context);
    ASSERT_FALSE(shell.requests.isEmpty());
    EXPECT_EQ(shell.requests.last().path, filler.LastReport);
    // In xlrd, cell type 3 is a date, so the 3 printed after the running number proves that the
    // column holds real dates and not text. The 0 passed to the conversion selects the 1900 date
    // system.
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral(R"(
s = book.sheet_by_name("Situatie")
print(s.nrows)
for r in range(1, s.nrows):
    print(int(s.cell_value(r, 0)), s.cell_type(r, 1), xlrd.xldate_as_datetime(s.cell_value(r, 1), 0).date(), s.cell_value(r, 3))
)")),
              QStringLiteral("3\n"
                             "1 3 2024-03-11 Stergere Contract Cap.15 b) Sat Nou TIP 1 Vol.3 Poz.12 Nr.contract 4\n"
                             "2 3 2024-03-10 Modificare la loc.Sat Nou TIP 1 Vol.3 Poz.12 ROL 7 CAP.2A, randul 3"));

    // Nothing to export: the heading row only.
    reg.db.execute(QStringLiteral("DELETE FROM %1").arg(reg.table("Log")));
    history::ExportFinance(filler, reg.context);
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral("s = book.sheet_by_name('Situatie')\nprint(s.nrows, s.cell_value(0, 3))")),
              QStringLiteral("1 Actiunea"));
}

TEST_F(Reports, TheDoubleLeaseReportNamesThePeriodOrIsNotMade)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    const QDate from(2024, 3, 1), to(2024, 3, 31);
    // There are no leases yet, so the report must return false and open nothing. The same period
    // succeeds below once the leases exist.
    EXPECT_FALSE(history::ReportDoubleLeases(filler, reg.context, from, to));
    EXPECT_TRUE(shell.requests.isEmpty());

    reg.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'SAT', 1, 3)").arg(reg.table("Volume")));
    reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, NUME1) VALUES (10, 1, 4, 'POP ION')").arg(reg.table("Identificare")));
    // Both leases run through the whole of 2024 for the same position and parcel, so they overlap
    // inside the requested month of March.
    for (int id : {1, 2})
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ID15A, PER0, PER1, SUPDATA, CATEG, NRPARC) VALUES (10, ?, ?, ?, 1, 1, '7')")
                           .arg(reg.table("Cap15A")),
                       {id, QDate(2024, 1, 1), QDate(2024, 12, 31)});
    ASSERT_TRUE(history::ReportDoubleLeases(filler, reg.context, from, to));
    // The merged ranges are half-open, as row from, row to, column from, column to: (0, 1, 1, 10)
    // is row 0, columns 1 to 9.
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral(R"(
s = book.sheet_by_name("Dublate")
print(s.cell_value(1, 1))
print(sorted((c[0], c[1], c[2], c[3]) for c in s.merged_cells)[:2])
print(s.cell_value(4, 1), int(s.cell_value(4, 4)), s.cell_value(4, 5), s.cell_value(4, 9), int(s.cell_value(4, 10)))
)")),
              QStringLiteral("in perioada 01.03.2024 - 31.03.2024\n"
                             "[(0, 1, 1, 10), (1, 2, 1, 10)]\n"
                             "SAT 4 POP ION 7 2"));
}

TEST_F(Reports, TheWindowShowsTheNewestRowFirst)
{
    log(1, QDate(2024, 3, 10), "prima");
    log(2, QDate(2024, 3, 10), "a doua");
    // This has the highest id but the oldest day, so it must come last: the day counts before the
    // order of entry.
    log(3, QDate(2024, 3, 9), "mai veche");
    TLogView view(reg.context);
    QStringList seen;
    // Queued before Execute, which blocks until the window closes. The lambda runs in the window's
    // own loop, and its reject is what lets Execute return.
    QMetaObject::invokeMethod(&view, [&] {
        for (int r = 0; r < view.SMDBGrid3->model()->rowCount(); ++r)
            seen << view.SMDBGrid3->model()->index(r, 3).data().toString();
        view.reject();
    }, Qt::QueuedConnection);
    view.Execute();
    EXPECT_EQ(seen, (QStringList{"a doua", "prima", "mai veche"}));
    EXPECT_EQ(view.SMDBGrid3->model()->headerData(0, Qt::Horizontal).toString(), "Data si ora\nData");
}

} // namespace
