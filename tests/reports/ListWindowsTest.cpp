/*
 * Drives the parcel search, the list builder, the chapter totals and Annex 2 over a generated
 * commune, and compares what they show or write with the register's own data. A test queues its
 * handler with whenShown before the click or command that opens the window; the handler works the
 * controls and closes the window, and values it captured are asserted once the opening call has
 * returned. A window opened from another gets its handler queued inside the outer one. The
 * recording shell keeps the requests to open files, which is where most report paths come from.
 */
#include "reports/Anexa2U.h"
#include "reports/FiltruAddU.h"
#include "reports/ListeU.h"
#include "reports/ParceleU.h"
#include "reports/TotalCapU.h"

#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/hints/Hints.h"
#include "core/mainwindow/CommandTable.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window over a generated commune with the runs of the list windows.
struct ListWindows : CommuneEditor {
    // Declared ahead of the desktop that refers to it, so it also outlives it; the same order
    // holds for filtruAdd and the list window built on it.
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TFiltruAdd filtruAdd;
    TListe liste{form.Context, filtruAdd};
    TParcele parcele{form.Context};
    TTotalCap totalCap{form.Context};
    TAnexa2 anexa2{form.Context};

    ListWindows() : CommuneEditor(30)
    {
        // The expected sums below select ANUL = 2021, so this year and those queries have to
        // change together.
        form.Context.YearInWork = 2021;
        // The runs are bound on a local copy of the table, which is then moved into the main
        // window. The lambdas hold this, so the fixture has to stay where it was constructed.
        mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
        commands.SetRun({"Rapoarte", "Liste dupa bunuri in proprietate"}, [this](TForm3 &) { liste.Execute(); });
        commands.SetRun({"Parcele"}, [this](TForm3 &) { parcele.Execute(); });
        commands.SetRun({"Rapoarte", "Totaluri pe capitole"}, [this](TForm3 &) { totalCap.Execute(); });
        commands.SetRun({"Rapoarte", "Tabele centralizatoare - Anexa 2"}, [this](TForm3 &) { anexa2.CreeazaAnexa2(); });
        main.SetCommands(std::move(commands));
    }
    // Reads through the grid's model, so a row number means the row as currently narrowed, and the
    // text is what the grid displays.
    QString cell(int row, int column) const
    {
        return parcele.SMDBGrid3->model()->index(row, column).data().toString();
    }
};

} // namespace

// The row's four key cells are read before the editor opens, and the IDID seen in the editor is
// later compared with one looked up from those cells.
TEST(ListWindows, ParcelSearchNarrowsByHoldersAndOpensTheEditorOnTheRowsPosition)
{
    ListWindows w;
    int all = 0;
    int narrowed = 0;
    QStringList position;
    qint64 opened = 0;
    testsupport::whenShown(w.parcele, [&] {
        all = w.parcele.LiniiAfis->text().toInt();
        EXPECT_EQ(all, w.parcele.SMDBGrid3->model()->rowCount());
        // The holders as far as a keyboard types them (the generator's names may hold Romanian letters).
        QString typed;
        // Splits the holders at anything but plain letters and spaces and keeps the longest piece:
        // "POPA ŞTEFAN ION" gives "POPA" (4) and "TEFAN ION" (9), so the second is typed.
        for (const QString &part : w.cell(0, 19).split(QRegularExpression("[^A-Za-z ]+")))
            if (part.trimmed().size() > typed.size())
                typed = part.trimmed();
        // An empty text would match each row and make the narrowing checks below meaningless.
        EXPECT_GE(typed.size(), 3);
        // Typed in lower case on purpose: the field is expected to turn it into capitals.
        QTest::keyClicks(w.parcele.Titulari, typed.toLower());
        EXPECT_EQ(w.parcele.Titulari->text(), typed.toUpper());
        narrowed = w.parcele.LiniiAfis->text().toInt();
        EXPECT_EQ(narrowed, w.parcele.SMDBGrid3->model()->rowCount());
        for (int r = 0; r < narrowed; ++r)
            EXPECT_TRUE(w.cell(r, 19).toUpper().contains(typed.toUpper())) << w.cell(r, 19).toStdString();
        position = {w.cell(0, 0), w.cell(0, 1), w.cell(0, 2), w.cell(0, 3)};
        // Queued before the click on GoOmB, because the editor is shown and rejected within that
        // click. The IDID has to be read while the editor is still on the position.
        testsupport::whenShown(w.editor, [&] {
            opened = w.idid();
            EXPECT_FALSE(w.parcele.isVisible());
            w.editor.reject();
        });
        w.parcele.GoOmB->click();
    });
    w.main.MButP->click();
    ASSERT_GT(all, 0);
    EXPECT_LT(narrowed, all);
    EXPECT_GT(narrowed, 0);
    // Finds the position without the window's help: columns 0 to 3 of the grid are locality,
    // register type, volume and position number, which together are taken to identify one row.
    const qint64 expected = w.db.scalar("SELECT B.IDID FROM " + w.table("Volume") + " A JOIN " + w.table("Identificare")
                                            + " B ON B.IDVOL = A.IDVOL WHERE A.LOCALIT = ? AND A.TIPRA = ? AND A.VOLUM = ? "
                                              "AND B.POZ = ?",
                                        {position[0], position[1].toInt(), position[2].toInt(), position[3].toInt()})
                                .toLongLong();
    EXPECT_EQ(opened, expected);
    // Two failed lookups could both come out as 0 and pass the comparison above, so zero is ruled
    // out separately.
    EXPECT_NE(opened, 0);
}

TEST(ListWindows, ParcelSearchRunsOnceMoreForAChangeDuringARun)
{
    ListWindows w;
    QStringList shownCounts;
    int runs = 0;
    testsupport::whenShown(w.parcele, [&] {
        // Paint is called once for a run, which makes it both the counter and a way to change a
        // filter in the middle of a run.
        w.parcele.Paint = [&] {
            ++runs;
            if (runs == 1) // a change while the first run paints: no nested run, one more after it
                w.parcele.Incadrare->setCurrentIndex(1);
        };
        // Starts the first run. Its handler changes Incadrare, so by the time the test ends two
        // runs are expected: this one and the one for the change.
        w.parcele.TipRA->setCurrentIndex(1);
        shownCounts << w.parcele.LiniiAfis->text();
        // The handler refers to the local counter, which is destroyed before w, so it is removed
        // before the window closes.
        w.parcele.Paint = {};
        w.parcele.reject();
    });
    w.main.MButP->click();
    EXPECT_EQ(runs, 2);
    // An empty result disables the export and the opening of a position.
    ListWindows empty;
    testsupport::whenShown(empty.parcele, [&] {
        // A name no generated holder is expected to have, so the count falls to 0.
        QTest::keyClicks(empty.parcele.Titulari, "NIMENI ASA");
        EXPECT_EQ(empty.parcele.LiniiAfis->text(), "0");
        EXPECT_FALSE(empty.parcele.ListBut->isEnabled());
        EXPECT_FALSE(empty.parcele.GoOmB->isEnabled());
        empty.parcele.reject();
    });
    empty.main.MButP->click();
}

// Three levels deep: the command opens the list window, Button1 opens the condition window, and
// that window's MemoBut returns to the list with one condition, from which the list's own MemoBut
// makes the report.
TEST(ListWindows, ListWithOneConditionOpensTheReport)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    ListWindows w;
    testsupport::whenShown(w.liste, [&] {
        testsupport::whenShown(w.filtruAdd, [&] {
            w.filtruAdd.Capitol->setCurrentIndex(0); // 2A
            EXPECT_EQ(w.filtruAdd.UM1->text(), "HA");
            // Only the upper limit is filled in, so one limit is enough for a condition. It is set
            // high so that the list has rows to show.
            w.filtruAdd.Maxim->setText("100000");
            w.filtruAdd.MemoBut->click();
        });
        w.liste.Button1->click();
        w.liste.MemoBut->click();
        w.liste.reject();
    });
    w.main.RunCommand({"Rapoarte", "Liste dupa bunuri in proprietate"});
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_TRUE(QFileInfo(w.shell.requests.last().path).fileName().startsWith("Rap"));
    // Prints two values parted by a space: the rows beyond the first six, and the text in the
    // sixth row's fifteenth column. The text may hold spaces itself, so it is read back as
    // everything after the first space: "7 a b" gives 7 and "a b".
    const QString rows = xlstest::xlrd(w.shell.requests.last().path,
                                       "s = book.sheet_by_index(0)\nprint(s.nrows - 6, s.cell_value(5, 14))\n").trimmed();
    EXPECT_GT(rows.section(' ', 0, 0).toInt(), 0) << rows.toStdString();
    // The test never picks a row in Rand, so its first entry is what the condition is expected to
    // carry.
    EXPECT_EQ(rows.section(' ', 1), w.filtruAdd.Rand->itemText(0));
    // The condition table goes with the window.
    EXPECT_TRUE(QDir(QDir(w.form.Context.ProgramFolder).filePath("Temp/TmpRA")).entryList({"Filtru*"}).isEmpty());
}

// Goes through the refusals in the order a user meets them, each hint noted as soon as it is given
// because the next one replaces the balloon's text.
TEST(ListWindows, ListBuilderHintsAtTheirControls)
{
    ListWindows w;
    // The balloon is registered for the hints of the running code and taken out again at the end,
    // so that later tests do not reach one belonging to this window.
    TBalloonHint *balloon = hints::MakeBalloon(&w.liste);
    hints::SetRunBalloon(balloon);
    QStringList shown;
    const auto hint = [&](QWidget *at) {
        // Text and place are checked as one string: a hint that does not point at the centre of
        // the expected control gets " (elsewhere)" added and fails the final comparison.
        shown << balloon->Text() + (balloon->Tip() == at->mapToGlobal(at->rect().center()) ? "" : " (elsewhere)");
    };
    testsupport::whenShown(w.liste, [&] {
        w.liste.Button2->click();
        hint(w.liste.SMDBGrid3);
        w.liste.MemoBut->click();
        hint(w.liste.SMDBGrid3);
        testsupport::whenShown(w.filtruAdd, [&] {
            w.filtruAdd.MemoBut->click(); // no chapter
            hint(w.filtruAdd.Capitol);
            w.filtruAdd.Capitol->setCurrentIndex(14); // 9: pieces
            w.filtruAdd.MemoBut->click();
            hint(w.filtruAdd.Minim);
            // A chapter counted in pieces takes whole numbers, so 2.5 is refused at Maxim, the
            // field at fault, while the missing values before it were reported at Minim.
            w.filtruAdd.Maxim->setText("2.5");
            w.filtruAdd.MemoBut->click();
            hint(w.filtruAdd.Maxim);
            w.filtruAdd.CloseBut->click();
        });
        w.liste.Button1->click();
        // Closing the condition window after refused attempts must leave no condition behind.
        EXPECT_EQ(w.liste.SMDBGrid3->rowCount(), 0);
        w.liste.reject();
    });
    w.liste.Execute();
    hints::SetRunBalloon(nullptr);
    EXPECT_EQ(shown, QStringList({"Nu aveti ce sterge!", "Nu ati pus nicio conditie!", "Alegeti capitolul!",
                                  "Nu ati specificat nicio valoare!", "Aici trebuie o valoare intreaga!"}));
}

// Opens the window twice: the first time to make a report for type 1, the second to see that the
// choice was kept and that closing makes no report.
TEST(ListWindows, ChapterTotalsOfTheTypeChosenKeptForTheNextOpening)
{
    ListWindows w;
    testsupport::whenShown(w.totalCap, [&] {
        EXPECT_EQ(w.totalCap.Localit->currentText(), "* indiferent *");
        EXPECT_GT(w.totalCap.Localit->count(), 1);
        w.totalCap.TipRA->setCurrentIndex(1);
        w.totalCap.MemoBut->click();
    });
    w.main.RunCommand({"Rapoarte", "Totaluri pe capitole"});
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_EQ(w.shell.requests.last().path, w.totalCap.LastReport());
    EXPECT_TRUE(QFileInfo(w.totalCap.LastReport()).fileName().startsWith("Rap"));
    // Chapter 2a's first row, in hectares, over the type-1 positions not annulled.
    const double expected =
        w.db.scalar("SELECT SUM(C.TOT1) FROM " + w.table("Cap2A") + " C WHERE C.ANUL = 2021 AND C.IDID IN (SELECT I.IDID FROM "
                    + w.table("Identificare") + " I, " + w.table("Volume") + " V WHERE I.IDVOL = V.IDVOL AND V.TIPRA = 1 "
                    "AND COALESCE(I.ANULAT, '') <> 'DA')")
            .toDouble() / 10000;
    // A cell without a number reads as 0, so an expected sum of 0 would let an empty report pass.
    ASSERT_GT(expected, 0);
    const QString got = xlstest::xlrd(w.totalCap.LastReport(), "print(book.sheet_by_name('Cap.2a)').cell_value(4, 2))").trimmed();
    // The tolerance is half of the fourth decimal: 0.0001 ha is one square metre, so a cell
    // rounded to whole square metres still passes.
    EXPECT_NEAR(got.toDouble(), expected, 0.00005) << got.toStdString();
    testsupport::whenShown(w.totalCap, [&] {
        EXPECT_EQ(w.totalCap.TipRA->currentText(), "1");
        w.totalCap.CloseBut->click();
    });
    // Counted before the second opening, since the requests of the first stay recorded.
    const int requests = int(w.shell.requests.size());
    w.main.RunCommand({"Rapoarte", "Totaluri pe capitole"});
    EXPECT_EQ(w.shell.requests.size(), requests);
}

// "Anexa 2": the save dialog answered with a file name, the workbook there and opened, its
// type-1 arable land of 2021 the register's.
TEST(ListWindows, Annex2SavedWhereTheDialogSaysAndOpened)
{
    ListWindows w;
    QTemporaryDir out;
    const QString chosen = out.filePath("Anexa2 comuna.xls");
    QString title;
    QString filter;
    // Answers in place of the user: it notes the title and filter of the prepared dialog and
    // returns the path. It holds references to locals, so the command has to run within this test.
    w.anexa2.SetFileChooser([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filter = dialog->nameFilters().join(";");
        return chosen;
    });
    w.main.RunCommand({"Rapoarte", "Tabele centralizatoare - Anexa 2"});
    EXPECT_EQ(title, "Unde punem Anexa 2?");
    EXPECT_EQ(filter, "Anexa 2 EXCEL (*.xls)");
    EXPECT_EQ(w.anexa2.LastReport(), chosen);
    ASSERT_FALSE(w.shell.requests.isEmpty());
    EXPECT_EQ(w.shell.requests.last().action, "open");
    EXPECT_EQ(w.shell.requests.last().path, chosen);
    // Unlike the chapter totals query, this sum does not look at ANULAT, so cancelled positions
    // count here.
    const double expected = w.db.scalar("SELECT SUM(C.TOT1) FROM " + w.table("Cap2A") + " C, " + w.table("Identificare") + " I, "
                                        + w.table("Volume") + " V WHERE C.ANUL = 2021 AND C.IDID = I.IDID AND I.IDVOL = V.IDVOL "
                                        "AND V.TIPRA = 1").toDouble() / 10000;
    ASSERT_GT(expected, 0);
    const QString got = xlstest::xlrd(chosen, "print(book.sheet_by_index(1).cell_value(5, 7))").trimmed();
    EXPECT_NEAR(got.toDouble(), expected, 0.00005) << got.toStdString();
}
