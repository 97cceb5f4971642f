/*
 * Drives the statistic reports as a user would, from the menu path through the chooser windows to
 * the workbook handed to the shell. StatisticWindows joins a commune editor, a recording shell and
 * the two choosers; a test arms whenShown with the clicks, calls RunCommand, then reads the path
 * of the last shell request with xlrd. The choosers live as long as the fixture, so a choice made
 * in one run is still there in the next.
 */
#include "reports/SelPasuniFU.h"
#include "reports/StatisticCommands.h"

#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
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
    // Built from shell, so it has to be declared after it: members are made in this order and
    // destroyed in reverse.
    shell::ScopedDesktop desktop{shell};
    TSelLocalit selLocalit;
    // Takes the Context of the form that the CommuneEditor base holds; a base is complete before
    // the members are made.
    TSelPasuniF selPasuni{form.Context};
    QStringList told;

    StatisticWindows() : CommuneEditor(30, 2)
    {
        form.Context.YearInWork = 2021;
        // The statistic commands are added to the main window's own table before SetCommands, as
        // the table is moved away there and the local one can't be extended afterwards.
        mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
        reports::AddStatisticCommands(commands, form.Context, selPasuni);
        main.SetCommands(std::move(commands));
        // Answers every message with OK at once and keeps it as "title: text", so no run waits for
        // a person at a message box.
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
    TScriptedAnswers answers(w.box, {}, TErori::ResultOK);
    w.main.RunCommand({"Rapoarte", "PAID - Lista Constructiilor cu destinatia locuinta"});
    // Must stop the test when it fails, because the lines below index the first message; the check
    // on the requests guards last() in the same way.
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Raport PAID");
    EXPECT_EQ(answers.shown()[0].Text, "Fisierul de Raportat este in Excel.\nSalvati-l unde vreti de la File > Save As.\n"
                                       "Modificarile pe care le faceti in el, NU se memoreaza in program!");
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_TRUE(QFileInfo(w.shell.requests.last().path).fileName().startsWith("Rap"));
    // xlrd counts rows and columns from 0, so cell_value(1, 20) is the 21st column of the first
    // row under the heads, "Cota parte (%)". Numbers come back as floats, hence 1.0 and 100.0,
    // while ncols prints as the plain 32.
    const QString sheet = xlstest::xlrd(w.shell.requests.last().path, R"(
s = book.sheet_by_index(0)
print(s.ncols)
print('|'.join(s.cell_value(0, c) for c in range(s.ncols)))
print(s.nrows > 2, s.cell_value(1, 0), s.cell_value(1, 1), s.cell_value(1, 20), s.cell_value(s.nrows - 1, 20))
)").trimmed();
    // The generated commune's households have a dwelling each, written under the heads.
    EXPECT_EQ(sheet, "32\n"
                     "Nr. crt.|Tip cladire|Risc seismic|Tip adresa|Judet|Localitate|Sat/Sector|Tip strada|Strada|Numar|Bloc|"
                     "Scara|Etaj|Apartament|Suprafata (mp)|Cod postal|Tip persoana|Nume / Denumire proprietar|"
                     "Prenume proprietar|CNP/CUI|Cota parte (%)|Judet domiciliu|Localitate domiciliu|Sat/Sector domiciliu|"
                     "Tip strada domiciliu|Strada domiciliu|Numar domiciliu|Bloc domiciliu|Scara domiciliu|Etaj domiciliu|"
                     "Apartament domiciliu|Cod postal domiciliu\n"
                     "True 1.0 A 100.0 100.0");
}

TEST(StatisticWindows, PastureLocalitiesAreThoseOfHouseholds)
{
    StatisticWindows w;
    // A volume of TIPRA 3 with a locality name of its own and no household put in it: were the
    // list taken from all volumes, this name would show up.
    w.db.execute("INSERT INTO " + w.table("Volume") + " (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (900, 'ZONA FIRME', 3, 900)");
    QStringList localities;
    // Armed before Execute, which doesn't return until the window closes; the click on CloseBut
    // ends it and makes it return false. The list is filled by then, so it can be checked after
    // the call.
    testsupport::whenShown(w.selPasuni, [&] {
        for (int i = 0; i < w.selPasuni.LocalitC->count(); ++i)
            localities << w.selPasuni.LocalitC->itemText(i);
        EXPECT_EQ(w.selPasuni.LocalitC->currentIndex(), 0);
        w.selPasuni.CloseBut->click();
    });
    EXPECT_FALSE(w.selPasuni.Execute());
    // Asks for one real locality besides "* INDIFERENT"; with an empty list the check that "ZONA
    // FIRME" is missing would pass without proving anything.
    ASSERT_GE(localities.size(), 2);
    EXPECT_EQ(localities.first(), "* INDIFERENT");
    EXPECT_FALSE(localities.contains("ZONA FIRME")) << localities.join(", ").toStdString();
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
    // Row 1, column 5 from 0 is cell F2, which must carry the locality picked at index 1 of the
    // chooser.
    const QString locality = xlstest::xlrd(w.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(1, 5))").trimmed();
    EXPECT_EQ(locality, "Localitatea : " + w.selLocalit.LocalitC->itemText(1));

    // The count so far, against which the next two runs are measured: the confirmed one must add
    // exactly one request, the cancelled one none.
    const int requests = int(w.shell.requests.size());
    testsupport::whenShown(w.selPasuni, [&] {
        EXPECT_EQ(w.selPasuni.windowTitle(), "Selectati");
        EXPECT_EQ(w.selPasuni.LocalitC->itemText(0), "* INDIFERENT");
        w.selPasuni.CategC->setCurrentIndex(1);
        w.selPasuni.MemoBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane fizice"});
    ASSERT_EQ(w.shell.requests.size(), requests + 1);
    // Cell E3 shows the category picked at index 1 of CategC.
    EXPECT_EQ(xlstest::xlrd(w.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(2, 4))").trimmed(), "PASUNI");
    // The category stays chosen; Cancel runs nothing.
    testsupport::whenShown(w.selPasuni, [&] {
        EXPECT_EQ(w.selPasuni.CategC->currentIndex(), 1);
        w.selPasuni.CloseBut->click();
    });
    // Another command than the one before, yet it opens the same selPasuni window; that is how the
    // category chosen for "Persoane fizice" is still selected here.
    w.main.RunCommand({"Rapoarte", "Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane juridice"});
    EXPECT_EQ(w.shell.requests.size(), requests + 1);
}
