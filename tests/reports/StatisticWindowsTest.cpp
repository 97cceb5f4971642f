#include "reports/SelPasuniFU.h"
#include "reports/StatisticCommands.h"

#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/ui/ErrorUnit.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The main window over a generated commune with the runs of the statistic reports.
struct StatisticWindows : CommuneEditor {
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TSelLocalit selLocalit;
    TSelPasuniF selPasuni{form.Context};
    QStringList told;

    StatisticWindows() : CommuneEditor(30, 2)
    {
        form.Context.YearInWork = 2021;
        mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
        reports::AddStatisticCommands(commands, form.Context, selPasuni);
        main.SetCommands(std::move(commands));
        box.SetAnswerHook([this](const TErori::Message &m) {
            told << m.Title + ": " + m.Text;
            return int(TErori::ResultOK);
        });
    }
};

} // namespace

TEST(StatisticWindows, PaidListTellsAndOpensTheWorkbookOfTheHeads)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    StatisticWindows w;
    w.main.RunCommand({"Rapoarte", "PAID - Lista Constructiilor cu destinatia locuinta"});
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_TRUE(QFileInfo(w.shell.requests.last().path).fileName().startsWith("Rap"));
    ASSERT_EQ(w.told.size(), 1);
    EXPECT_TRUE(w.told[0].startsWith("Raport PAID: Fisierul de Raportat este in Excel.")) << w.told[0].toStdString();
    const QString heads = xlstest::xlrd(w.shell.requests.last().path,
                                        "s = book.sheet_by_index(0)\nprint(s.ncols, s.cell_value(0, 0), s.cell_value(0, 31))")
                              .trimmed();
    EXPECT_EQ(heads, "32 Nr. crt. Cod postal domiciliu");
}

TEST(StatisticWindows, PastureTablesAfterTheirChoosers)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    StatisticWindows w;
    testsupport::whenShown(w.selLocalit, [&] {
        w.selLocalit.LocalitC->setCurrentIndex(1);
        w.selLocalit.OkBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Tabel detinatori Pasuni si Fanete", "Format 1"});
    ASSERT_FALSE(w.shell.requests.isEmpty());
    const QString locality = xlstest::xlrd(w.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(1, 5))").trimmed();
    EXPECT_EQ(locality, "Localitatea : " + w.selLocalit.LocalitC->itemText(1));

    const int requests = int(w.shell.requests.size());
    testsupport::whenShown(w.selPasuni, [&] {
        EXPECT_EQ(w.selPasuni.windowTitle(), "Selectati");
        EXPECT_EQ(w.selPasuni.LocalitC->itemText(0), "* INDIFERENT");
        w.selPasuni.CategC->setCurrentIndex(1);
        w.selPasuni.MemoBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane fizice"});
    ASSERT_EQ(w.shell.requests.size(), requests + 1);
    EXPECT_EQ(xlstest::xlrd(w.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(2, 4))").trimmed(), "PASUNI");
    // The category stays chosen; Cancel runs nothing.
    testsupport::whenShown(w.selPasuni, [&] {
        EXPECT_EQ(w.selPasuni.CategC->currentIndex(), 1);
        w.selPasuni.CloseBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane juridice"});
    EXPECT_EQ(w.shell.requests.size(), requests + 1);
}
