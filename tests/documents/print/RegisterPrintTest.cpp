/*
 * Runs the batch print of a range of positions against a temporary register and a recording
 * desktop, so nothing reaches a printer. RunBatch finds the positions and calls two steps: one
 * prints a page, the other asks whether to stop. The tests compare the positions handed over, the
 * files sent to print and the state the run leaves behind. That state is the from field of the
 * choice, which moves along with the run, and the TempDeleteAllowed switch, which is off during
 * it.
 */
#include "documents/print/RegisterPrint.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace documents::print;

class Batch : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    documents::page::PageSettings settings;
    shell::RecordingShell desktop;
    // Declared after desktop, so it is destroyed first and the recorder outlives its use as the
    // desktop.
    shell::ScopedDesktop scoped{desktop};

    Batch()
    {
        settings.dataFolder = reg.dataFolder();
        settings.yearInWork = 2023;
        settings.now = QDateTime(QDate(2023, 9, 1), QTime(10, 30));
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'SAT', 1, 2)")
                           .arg(reg.table("Volume")));
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (2, 'SAT', 1, 3)")
                           .arg(reg.table("Volume")));
    }

    void positions(qint64 idvol, std::initializer_list<int> numbers)
    {
        // Static, so that two calls in one test, for different volumes, never give the same IDID.
        static qint64 id = 0;
        for (const int n : numbers)
            reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, ANULIN, NUME1) VALUES (?, ?, ?, 2020, ?)")
                               .arg(reg.table("Identificare")),
                           {++id, idvol, n, QStringLiteral("GOSPODAR %1").arg(n)});
    }

    // The run as the dialog makes it; the positions printed, in order.
    QList<int> run(RangeChoice &choice, int stopAfter = 0, int *stops = nullptr)
    {
        QList<int> printed;
        int asked = 0;
        BatchSteps steps;
        steps.printPage = [&](const RangeChoice &c) {
            // Temp files must stay while pages are being handed over, so deleting is off whenever
            // a page is printed.
            EXPECT_FALSE(reg.context.TempDeleteAllowed);
            const PrintedPage page = PrintPosition(reg.context, settings, c, true, 3);
            if (page.handed)
                printed << page.position;
            return page;
        };
        steps.stopAsked = [&] { return ++asked == stopAfter; };
        RunBatch(reg.context, choice, steps);
        if (stops)
            *stops = asked;
        // Not reached when the run throws; the database test checks the switch itself.
        EXPECT_TRUE(reg.context.TempDeleteAllowed) << "on again however the run ends";
        return printed;
    }

    QStringList printRequests() const
    {
        QStringList files;
        for (const auto &r : desktop.requests)
            if (r.action == u"print")
                files << QFileInfo(r.path).fileName();
        return files;
    }
};

TEST_F(Batch, PrintsEachExistingPositionOnceInOrderWithAStopDialogAfterEach)
{
    positions(1, {5, 7, 8, 2});
    positions(2, {6}); // another volume
    RangeChoice choice{"SAT", "1", "2", "5", "7"};
    int stops = 0;
    // 6 is in the other volume and 8 is beyond the range, so only 5 and 7 are printed; from has
    // then moved on to 8.
    EXPECT_EQ(run(choice, 0, &stops), (QList<int>{5, 7}));
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(printRequests(), (QStringList{"POZ0.rtf", "POZ1.rtf"})) << "every page keeps a temp file of its own";
    EXPECT_EQ(choice.from, "8");

    RangeChoice toTen{"SAT", "1", "2", "1", "10"};
    EXPECT_EQ(run(toTen), (QList<int>{2, 5, 7, 8})) << "the run ends after the volume's last position";
    // Four pages are POZ0 to POZ3. Had the two files of the first run remained, the new ones would
    // have gone on to POZ5.
    EXPECT_FALSE(QFileInfo::exists(reg.context.TempFolder + "/TmpRA/POZ4.rtf"))
        << "a second run empties the first's temp files before it starts";
}

TEST_F(Batch, StoppedAfterTheFirstPagePrintsNoMore)
{
    positions(1, {1, 2, 3});
    RangeChoice choice{"SAT", "1", "2", "1", "3"};
    EXPECT_EQ(run(choice, 1), (QList<int>{1}));
    // from moves only when the next page is looked for, and a stop comes before that.
    EXPECT_EQ(choice.from, "1") << "it holds the value the last page was found from";
}

TEST_F(Batch, AMissingOfficeSuiteEndsTheRun)
{
    positions(1, {1, 2});
    // The desktop records the request but reports failure, so the run ends after one request and
    // without asking.
    desktop.answer = false;
    RangeChoice choice{"SAT", "1", "2", "1", "2"};
    int stops = 0;
    run(choice, 0, &stops);
    EXPECT_EQ(printRequests().size(), 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(Batch, ADatabaseErrorEndsTheRunWithTempDeletesBackOn)
{
    positions(1, {1});
    // Without this table the page cannot be built, so the error comes before anything is sent to
    // print.
    QFile::remove(reg.tableFile("Cap2A"));
    RangeChoice choice{"SAT", "1", "2", "1", "2"};
    EXPECT_THROW(run(choice), platform::Error);
    EXPECT_TRUE(reg.context.TempDeleteAllowed);
    EXPECT_TRUE(printRequests().isEmpty()) << "no half page";
}

TEST_F(Batch, TheRangeQueryMatchesLocalityTypeAndVolumeAsTheDialogHoldsThem)
{
    positions(1, {4});
    // Position 4 is the only one. The bounds 4.9 and 4.2 both lose their fraction and find it. A
    // volume that is no number and a locality with a quote find nothing and raise no error.
    const struct {
        RangeChoice choice;
        int found;
    } cases[] = {
        {{"SAT", "1", "2", "1", "9"}, 1},   {{"SAT", "1", "2", "4.9", "4.2"}, 1}, {{"SAT", "2", "2", "1", "9"}, 0},
        {{"SAT", "1", "x", "1", "9"}, 0},   {{"SAT'", "1", "2", "1", "9"}, 0},   {{"SAT", "1", "2", "5", "9"}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RangePositions(reg.db, reg.dataFolder(), c.choice).size(), c.found)
            << c.choice.locality.toStdString() << " " << c.choice.type.toStdString() << " "
            << c.choice.volume.toStdString() << " " << c.choice.from.toStdString();
}

} // namespace
