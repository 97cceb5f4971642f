/*
 * Runs the population, census and land report commands through the main window's menu paths, over
 * a generated commune. The fixture adds the list commands to the window's table and replaces what
 * would need a user: the desktop, the folder choice, the message box and today's date. The tests
 * then compare recorded openings, message texts and written files. Window clicks are registered
 * before the command that shows the window, because they have to happen while RunCommand is still
 * running.
 */
#include "reports/EviPopU.h"
#include "reports/ListCommands.h"

#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/ui/ErrorUnit.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The main window over a generated commune of two localities with the runs of the lists.
struct PopulationWindows : CommuneEditor {
    // The shell stands before the desktop scope that refers to it: members are destroyed in
    // reverse order, so the scope ends while the shell still exists.
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TSelLocalit selLocalit;
    TEviPop eviPop{form.Context};
    TSelBordGospF selBordGosp{form.Context};
    QTemporaryDir target;
    QStringList told;

    PopulationWindows() : CommuneEditor(30, 2)
    {
        form.Context.YearInWork = 2021;
        // A fixed day keeps names that contain the date predictable, such as the census folder
        // ending in 15.06.2021.
        main.Today = [] { return Day; };
        mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
        reports::AddListCommands(commands, form.Context, eviPop, selBordGosp);
        main.SetCommands(std::move(commands));
        // Answers each message with OK and keeps its text, so that no box waits for a user and the
        // tests can compare what was said.
        box.SetAnswerHook([this](const TErori::Message &m) {
            told << m.Text;
            return int(TErori::ResultOK);
        });
        shell.pickedFolder = target.path();
    }
};

} // namespace

TEST(PopulationWindows, CensusListsWriteOneFilePerTypeAndLocalityAndOpenTheFolder)
{
    PopulationWindows w;
    // The generator keeps no used area: every holding of the year uses 20 ares.
    w.db.execute("UPDATE " + w.table("Cap3") + " SET S17 = 2000 WHERE ANUL = 2021");
    w.main.RunCommand({"Rapoarte", "Recensamant agricol 2020", "L1 .. L4"});
    const QString folder = QDir(w.target.path()).filePath("Recensamant2020_15.06.2021");
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_EQ(w.shell.requests.last().path, folder);
    EXPECT_EQ(w.told, QStringList({"\rRaportul L1-L4 a fost facut."}));
    // Every main list of a type and locality with a listed holding, named by both.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    // Works out the expected groups from the register itself: positions not annulled, with Cap3
    // and Cap7 rows for 2021 and at least 1500 in S17. COALESCE keeps positions whose ANULAT is
    // null, which a plain comparison would drop.
    sql::Dataset groups = w.db.select("SELECT V.TIPRA, V.LOCALIT, COUNT(*) FROM " + w.table("Volume") + " V JOIN " + w.table("Identificare")
                                      + " I ON I.IDVOL = V.IDVOL JOIN " + w.table("Cap3") + " C ON C.IDID = I.IDID JOIN " + w.table("Cap7")
                                      + " D ON D.IDID = I.IDID WHERE C.ANUL = 2021 AND D.ANUL = 2021 AND C.S17 >= 1500 "
                                        "AND COALESCE(I.ANULAT, '') <> 'DA' GROUP BY V.TIPRA, V.LOCALIT");
    int expected = 0;
    // A group of type 1 in DEALU, for example, would need the file L.1_DEALU.xls.
    for (groups.first(); !groups.eof(); groups.next(), ++expected)
        EXPECT_TRUE(files.contains(QStringLiteral("L.%1_%2.xls").arg(groups.value(0).toInt()).arg(groups.value(1).toString())))
            << files.join(", ").toStdString();
    // Without this check an empty query would let the loop above pass with nothing compared.
    EXPECT_GT(expected, 0);
    for (const QString &file : files)
        EXPECT_TRUE(file.startsWith("L.")) << file.toStdString();
}

TEST(PopulationWindows, PersonsListAndLandReportOpenTheirReports)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    PopulationWindows w;
    testsupport::whenShown(w.eviPop, [&] {
        EXPECT_EQ(w.eviPop.windowTitle(), "Evidenta Populatiei");
        EXPECT_GT(w.eviPop.Localit->count(), 1);
        w.eviPop.MemoBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Liste Persoane", "Evidenta populatiei"});
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_EQ(w.shell.requests.last().path, w.eviPop.LastReport());
    EXPECT_TRUE(QFileInfo(w.eviPop.LastReport()).fileName().startsWith("Rap"));

    // The count before the command shows that the land report opens exactly one file; looking at
    // the last request alone could pick up the persons list.
    const int requests = int(w.shell.requests.size());
    testsupport::whenShown(w.selLocalit, [&] {
        w.selLocalit.LocalitC->setCurrentIndex(1);
        w.selLocalit.TipC->setCurrentIndex(1);
        w.selLocalit.OkBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Raport Contabilitate / Curte Conturi", "Terenuri"});
    ASSERT_EQ(w.shell.requests.size(), requests + 1);
    const QString heading = xlstest::xlrd(w.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(1, 0))").trimmed();
    EXPECT_EQ(heading, w.selLocalit.LocalitC->itemText(1) + ", Tip pers.: Fizica");
    // Closing the dialog must give up the report, so the number of requests stays the same.
    testsupport::whenShown(w.selLocalit, [&] { w.selLocalit.CloseBut->click(); });
    w.main.RunCommand({"Rapoarte", "Raport Contabilitate / Curte Conturi", "Terenuri"});
    EXPECT_EQ(w.shell.requests.size(), requests + 1);
}
