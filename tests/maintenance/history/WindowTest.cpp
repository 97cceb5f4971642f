// The main window's change history over a generated register with log rows: the window from the
// menu, and the fiscal protocols from its button with the period and number dialogs answered.
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/FiscalProtocols.h"
#include "maintenance/history/HistoryCommands.h"
#include "maintenance/history/LogViewU.h"
#include "maintenance/history/SelNrNextU.h"

#include "core/admin/Unit4.h"
#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelPerU.h"
#include "core/mainwindow/Unit3.h"
#include "core/resources/Resources.h"
#include "core/startup/Unit1.h"
#include "platform/shell/RecordingShell.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Wires the main window, the log window and the two dialogs around one context. Members are built
// in the order they are declared, so form must stay ahead of view, which is constructed from
// form.Context. The constructor body then fills that context from the generated register.
struct HistoryWindow : ::testing::Test {
    testsupport::TestRegister reg{[] {
        generator::Options commune;
        commune.households = 40;
        commune.logRows = 30; // one day's rows, each of another position
        return commune;
    }()};
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TForm1 form;
    TForm4 admin;
    TForm3 main;
    TLogView view{form.Context};
    TSelPer period;
    TSelNrNext number;
    QDate lastDay;

    HistoryWindow()
    {
        form.Context = reg.context;
        form.Context.YearInWork = 2024;
        resources::ExtractResources(form.Context.ProgramFolder, form.Context.DataFolder);
        admin.DefaultFolderRoots = {};
        admin.LoadSettings();
        mainwindow::CommandTable table = mainwindow::MainWindowCommands();
        // The history commands have to be in the table before it is moved into the main window
        // below.
        history::AddMainWindowCommands(table, form.Context, view);
        history::ConnectFiscalProtocols(view, form.Context, period, number);
        main.SetCommands(std::move(table));
        form.Context.ReadOnlyUser = 0;
        main.ApplyLogin();
        // Read from the log, so the tests need not know which day the generator chose.
        lastDay = reg.db.scalar("SELECT MAX(DATAL) FROM " + reg.table("Log")).toDate();
    }
};

TEST_F(HistoryWindow, TheMenuEntryShowsTheLogNewestFirst)
{
    // With 30 generated rows, id 30 is the last one entered.
    const QString newest = reg.db.scalar("SELECT ACTIUNE FROM " + reg.table("Log") + " WHERE IDLOG = 30").toString();
    QStringList first;
    int rows = 0;
    // Armed before the trigger, because the menu entry returns only when the window has closed.
    // The handler closes it after reading the grid.
    testsupport::whenShown(view, [&] {
        rows = view.SMDBGrid3->model()->rowCount();
        first << view.SMDBGrid3->model()->index(0, 3).data().toString() << view.SMDBGrid3->model()->index(0, 0).data().toString();
        view.reject();
    }, testsupport::LeftOpen::IsAFailure);
    main.Istoricmodificaridate1->trigger();
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(first, (QStringList{newest, lastDay.toString("dd.MM.yyyy")}));
}

TEST_F(HistoryWindow, TheButtonsProtocolsHoldOnePagePerChangedPosition)
{
    REQUIRE_OFFICE();
    // Counted before any window opens, from the same day that the period dialog will be given.
    // There must be more than one position, or one page per position could not be told from a
    // single page for all.
    const int positions = int(history::ReadChangedPositions(reg.db, reg.dataFolder(), lastDay, lastDay).protocols.size());
    ASSERT_GT(positions, 1);
    // The handlers are nested in the order the windows open: each one arms the next before the
    // click that opens it. The click on PVFinanciar returns only after the period and number
    // dialogs are done, and then the log window is closed.
    testsupport::whenShown(view, [&] {
        testsupport::whenShown(period, [&] {
            period.Data0->setDate(lastDay);
            period.Data1->setDate(lastDay);
            testsupport::whenShown(number, [&] { number.MemoBut->click(); }, testsupport::LeftOpen::IsAFailure);
            period.OkBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        view.PVFinanciar->click();
        view.reject();
    }, testsupport::LeftOpen::IsAFailure);
    main.Istoricmodificaridate1->trigger();

    ASSERT_EQ(shell.requests.size(), 1);
    const QString document = shell.requests[0].path;
    EXPECT_TRUE(QFileInfo(document).fileName().startsWith("Finante")) << document.toStdString();
    const QString txt = xlstest::officeConvert(document, QStringLiteral("txt:Text"), reg.root.filePath("txt"),
                                               reg.root.filePath("profile"));
    ASSERT_FALSE(txt.isEmpty());
    // The word occurs once on a protocol page, so its count in the converted text is the number of
    // protocols.
    EXPECT_EQ(QString::fromUtf8(testsupport::readFile(txt)).count(QStringLiteral("VERBAL,")), positions);
    // The proposed number was left unchanged in the dialog. Numbering starts at 1 and each
    // protocol takes one number, so 30 positions would leave 31 as the next proposal.
    EXPECT_EQ(history::ProposedProtocolNumber(form.Context), 1 + positions);
}

} // namespace
