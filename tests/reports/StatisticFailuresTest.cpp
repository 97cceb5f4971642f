/*
 * Makes six report runs fail in turn and checks what each leaves behind. Every case builds a new
 * ReportFixture with one volume and one position, deletes the file of a single table and then
 * starts the run. The run must throw platform::Error, leave no dbf or xls file in the temp folder
 * and send no request to the recording shell.
 */
#include "reports/DwellingLists.h"
#include "reports/LeaseReports.h"
#include "reports/PastureTables.h"

#include "platform/base/Error.h"
#include "tests/reports/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A failing statement is the error; the work tables and template copies go all the same and
// nothing is opened.
TEST(StatisticFailures, AFailedStatementLeavesNoWorkFilesBehind)
{
    using Run = std::function<void(ReportFixture &)>;
    const reports::PastureHeading heading{"OLT", "DEALU"};
    // Each row gives the label for messages, the table whose file is taken away and the run
    // itself. Two runs capture heading by reference, so it has to outlive the loop.
    const std::tuple<const char *, const char *, Run> cases[] = {
        {"pasture holders", "Cap2B",
         [&](ReportFixture &f) { reports::PastureHolders(f.context, f.filler, heading, {}, 0, {}, true); }},
        {"pasture addresses", "Cap2B", [&](ReportFixture &f) { reports::PastureAddresses(f.context, f.filler, heading, true); }},
        {"PAID", "Cap11", [](ReportFixture &f) { reports::PaidList(f.context, f.filler, {"OLT", "DEALU", true}, {}, true); }},
        {"borderou", "Cap2B", [](ReportFixture &f) { reports::TitleDeedSlip(f.context, f.filler, true); }},
        {"lease situation", "Cap15A",
         [](ReportFixture &f) { reports::LeaseSituation(f.context, f.filler, 1, "DEALU", "OLT", QDate(2021, 6, 1), true); }},
        {"lease statistic", "Cap15A", [](ReportFixture &f) { reports::LeaseStatistic(f.context, f.filler, true); }},
    };
    for (const auto &[what, table, run] : cases) {
        ReportFixture f;
        f.volume(1, "Dealu", 1);
        f.position(1, 1, "POP ION");
        // Stops the test when there was no such file to delete; otherwise a misspelt table name
        // would leave the register whole and the run would be judged for the wrong reason.
        ASSERT_TRUE(QFile::remove(f.testRegister.tableFile(table))) << what;
        EXPECT_THROW(run(f), platform::Error) << what;
        // The name asked for here serves only to learn in which folder the context puts its temp
        // files.
        const QDir temp = QFileInfo(f.context.TempFileName("X", ".tmp")).absoluteDir();
        const QStringList left = temp.entryList({"*.dbf", "*.DBF", "*.xls"}, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << what << ": " << left.join(", ").toStdString();
        EXPECT_TRUE(f.shell.requests.isEmpty()) << what;
    }
}

} // namespace
