/*
 * Checks the ground the reports stand on: temporary work tables, template copies, free report
 * names and search patterns. Most tests force a failure and then look at what remains, since
 * temporary files must go and the filler must be closed whichever way a report ends.
 */
#include "reports/ReportGround.h"

#include "platform/base/Error.h"
#include "tests/reports/ReportFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QStringList TempFiles(const reg::RegisterContext &context)
{
    return QDir(QDir(context.ProgramFolder).filePath("Temp/TmpRA")).entryList({"*.dbf", "*.DBF", "*.xls"}, QDir::Files);
}

// Only platform::Error is turned into text; another exception passes through and fails the test.
// "no error" marks a run that did not throw.
std::string ErrorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const platform::Error &e) {
        return e.message().toStdString();
    }
    return "no error";
}

} // namespace

TEST(ReportGround, WorkTableGoesOnEveryWayOut)
{
    ReportFixture f;
    // Declared outside the block, so the path outlives the table. The insert into the unknown
    // column NIMIC throws, and unwinding destroys the table, which has to remove its file.
    QString file;
    EXPECT_THROW(
        {
            reports::WorkTable table(f.context, "Gospo", ".DBF", "IDID DECIMAL(10,0), NUME CHAR(68)");
            file = table.File();
            EXPECT_TRUE(QFileInfo::exists(file));
            f.db.execute("INSERT INTO " + table.Name() + " (IDID, NUME) VALUES (?, ?)", {1, "POPA"});
            f.db.execute("INSERT INTO " + table.Name() + " (NIMIC) VALUES (?)", {1});
        },
        platform::Error);
    // Shows that the block got as far as creating the table; with an empty path the next check
    // would pass without proving anything.
    EXPECT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Gospo"));
}

TEST(ReportGround, TemplateThatCannotBeWrittenOrOpenedIsSaid)
{
    ReportFixture f;
    EXPECT_EQ(ErrorOf([&] { reports::ReportTemplate t(f.context, f.filler, "NUEXISTA", "Mod"); }),
              "Nu pot scrie modelul NUEXISTA in folderul temporar!");
    // An rtf model is no workbook: the xls layer says so, and the copy goes.
    EXPECT_NE(ErrorOf([&] { reports::ReportTemplate t(f.context, f.filler, "ANEXA1", "Mod"); }), "no error");
    EXPECT_FALSE(f.filler.Opened);
    EXPECT_TRUE(TempFiles(f.context).isEmpty()) << TempFiles(f.context).join(",").toStdString();
}

TEST(ReportGround, NoFreeReportNameIsSaidAndNothingIsLeft)
{
    ReportFixture f;
    const QDir folder(f.context.ProgramFolder);
    // Takes all 101 names from Rap0 to Rap100, each with a lock file beside it, so Finish finds
    // none to use.
    for (int n = 0; n <= 100; ++n) {
        testsupport::writeFile(folder.filePath(QStringLiteral("Rap%1.xls").arg(n)), "x");
        testsupport::writeFile(folder.filePath(QStringLiteral(".~lock.Rap%1.xls#").arg(n)), "someone");
    }
    const std::string error = ErrorOf([&] {
        reports::ReportTemplate t(f.context, f.filler, "MREP", "ModRap");
        t.Finish(true);
    });
    EXPECT_NE(error.find("Rap0.xls ... Rap100.xls"), std::string::npos) << error;
    EXPECT_TRUE(f.shell.requests.isEmpty());
    EXPECT_FALSE(f.filler.Opened);
    EXPECT_TRUE(TempFiles(f.context).isEmpty());
    // The report that was already there keeps its content.
    EXPECT_EQ(testsupport::readFile(folder.filePath("Rap0.xls")), "x");
}

TEST(ReportGround, LikeTakesItsWildcardsAsThemselves)
{
    // %, _ and the backslash each get a backslash before them, and the whole is put between two %
    // signs to match anywhere in a text.
    EXPECT_EQ(reports::LikeContains(R"(O"Neil %_\)"), R"(%O"Neil \%\_\\%)");
    EXPECT_EQ(reports::LikeContains(""), "%%");
}
