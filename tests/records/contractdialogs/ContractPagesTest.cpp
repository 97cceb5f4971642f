// The editor's contract pages with the contract windows, made as the program makes them.
#include "records/contractdialogs/ContractsPage.h"

#include "core/settings/RegisterSettings.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/logic/ContractList.h"
#include "editor/positions/ProgramStore.h"
#include "editor/window/EvidenteU.h"
#include "platform/shell/RecordingShell.h"
#include "records/contracts/Contracts.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/records/contracts/ContractFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace records;
using testsupport::whenShown;

namespace {

// A generated commune without contracts, the contract windows behind the editor's calls, and four leases of the
// first household A with household B, numbered "X1" to "X4":
//   X1 A gives 1 ha, ends 01.01.2021; X2 B gives 0.5 ha, ends 02.01.2021;
//   X3 A gives 2 ha from 31.12.2021; X4 A gives 0.25 ha from 01.01.2022.
struct Pages : CommuneEditor {
    // One set of windows serves both pages, so a test reaches the search, date and contract
    // windows here whichever page opened them.
    ContractDialogs dialogs;
    shell::RecordingShell shell;
    // Takes shell, so it is declared after it and destroyed before it.
    shell::ScopedDesktop desktop{shell};
    qint64 a = 0, b = 0;
    // In the order of creation: ids[1] is X2.
    QList<qint64> ids;
    // Filled in by the recordPage call when the editor asks for its pages.
    TContractsPage *leases = nullptr, *concessions = nullptr;

    Pages()
        : CommuneEditor(40)
    {
        // Whatever contracts the commune came with would show up in the lists and totals, so both
        // tables are emptied first.
        for (const char *t : {"Cap15A", "Cap15B"})
            db.execute("DELETE FROM " + table(QLatin1String(t)));
        // Set before the first opening below. Kinds other than the two contract pages get no page
        // from here.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *parent) -> TRecordPage * {
            if (kind != editor::PageKind::Leases && kind != editor::PageKind::Concessions)
                return nullptr;
            auto *page = new TContractsPage(host, kind == editor::PageKind::Leases, dialogs, parent);
            (page->Lease() ? leases : concessions) = page;
            return page;
        };

        // The households are read from the editor's own order, first row A and second row B, and
        // must be known before the leases are written.
        open([this] {
            a = editor.HouseholdValue("IDID").toLongLong();
            editor.MoveToRow(1);
            b = editor.HouseholdValue("IDID").toLongLong();
        });
        const positions::RegisterStore store = positions::ProgramStore(form.Context);
        // Stores a lease as if it were entered on the giver's page. The area text has to be a
        // valid number, because the parsed result is used without a check.
        const auto lease = [&](const char *number, qint64 giver, qint64 taker, const char *area, QDate per0, QDate per1) {
            Contract c;
            c.giver = giver, c.taker = taker;
            c.giverName = c.takerName = QStringLiteral("NUME");
            c.number = QLatin1String(number);
            c.signedOn = per0;
            c.per0 = per0, c.per1 = per1;
            c.area = *Currency::parse(QString::fromLatin1(area));
            c.parcel = {1, QStringLiteral("B1"), QStringLiteral("LUNCA"), QStringLiteral("3"), QStringLiteral("7")};
            // One call writes two rows under the same ID15A, one for the giver and one for the
            // taker, which is why a lease B gives also appears on A's page.
            ids << AddContract(store, ContractKind::Lease, contractstest::PageOf(giver), c);
        };
        // The dates sit on both edges of the register year 2021: X1 ends on its first day and X2 a
        // day later, X3 starts on its last day and X4 a day later.
        lease("X1", a, b, "1", QDate(2020, 1, 1), QDate(2021, 1, 1));
        lease("X2", b, a, "0.5", QDate(2020, 1, 1), QDate(2021, 1, 2));
        lease("X3", a, b, "2", QDate(2021, 12, 31), QDate(2025, 1, 1));
        lease("X4", a, b, "0.25", QDate(2022, 1, 1), QDate(2025, 1, 1));
    }

    // The contract numbers on the leases page in list order, without padding blanks, so one
    // comparison checks both filter and order.
    QStringList numbers() const
    {
        QStringList out;
        for (int r = 0; r < leases->List->rowCount(); ++r)
            out << leases->List->fieldAt(r, "NRCON").toString().trimmed();
        return out;
    }
    // Received area first, then given area. For A without a filter that is 0.5 from X2, and 1 + 2
    // + 0.25 = 3.25 from X1, X3 and X4.
    QString totals() const { return leases->TLuat->text() + u' ' + leases->TDat->text(); }
};

} // namespace

TEST(ContractPages, TheListAndItsTotalsFollowTheActiveFilterAndTheSearch)
{
    Pages p;
    p.open([&] {
        p.editor.But[24]->click();
        ASSERT_EQ(p.editor.CurrentPage, 24);
        EXPECT_EQ(p.numbers(), (QStringList{"X1", "X2", "X3", "X4"}));
        EXPECT_EQ(p.totals(), u"0.5000 3.2500");
        EXPECT_EQ(p.leases->Grid->model()->headerData(1, Qt::Horizontal).toString(), u"Nume si prenume arendas/arendator");
        // Column 0 numbers the rows from 1, so the row at index 2 shows 3.
        EXPECT_EQ(p.leases->Grid->model()->index(2, 0).data().toString(), u"3");
        EXPECT_EQ(p.leases->Grid->model()->index(2, 8).data().toString(), u"Teren arabil");
        // The copy is offered on a lease the household receives only.
        EXPECT_FALSE(p.leases->CopyPC15A->isEnabled());
        // Row 1 is X2, the lease in which B gives and A receives; the page opened on X1, which A
        // gives.
        p.leases->Grid->selectRow(1);
        EXPECT_TRUE(p.leases->CopyPC15A->isEnabled());

        // In the register year 2021: not the one ending 01.01.2021 nor the one starting in 2022.
        p.leases->Neexpirate->click();
        EXPECT_EQ(p.numbers(), (QStringList{"X2", "X3"}));
        // Without X1 and X4 the given area falls from 3.25 to the 2 ha of X3.
        EXPECT_EQ(p.totals(), u"0.5000 2.0000");

        // A search keeps the active filter; ending it restores the filter alone.
        whenShown(p.dialogs.search, [&] {
            p.dialogs.search.NrCon->setText("X3");
            p.dialogs.search.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        p.leases->Search->click();
        EXPECT_EQ(p.numbers(), QStringList{"X3"});
        EXPECT_EQ(p.totals(), u"0.0000 2.0000");
        EXPECT_EQ(p.leases->Search->text(), u"*");
        // While the button shows "*", a click ends the search and does not open the window again.
        p.leases->Search->click();
        EXPECT_TRUE(p.leases->IsSearchOff());
        EXPECT_EQ(p.numbers(), (QStringList{"X2", "X3"}));

        // Today, 15.06.2021, none is active: the buttons that need a row are off.
        p.leases->NeAzi->click();
        // X2 ended on 02.01.2021 and X3 starts on 31.12.2021, so neither covers that day.
        EXPECT_TRUE(p.numbers().isEmpty());
        EXPECT_EQ(p.totals(), u"0.0000 0.0000");
        EXPECT_FALSE(p.leases->EditPC->isEnabled());
        EXPECT_FALSE(p.leases->DelPC->isEnabled());
        EXPECT_FALSE(p.leases->PrintC->isEnabled());
        // Back to the filter by year before closing, since the state at closing is what the next
        // opening shows.
        p.leases->NeAn->click();
        p.editor.CloseBut->click();
    });
    // The filter stays for the next opening.
    p.open([&] {
        p.editor.But[24]->click();
        EXPECT_TRUE(p.leases->Neexpirate->isChecked());
        EXPECT_EQ(p.numbers(), (QStringList{"X2", "X3"}));
    });
}

TEST(ContractPages, AReadOnlyUserSeesTheTotalsTheRemarksAndTheSearchButNoButtons)
{
    Pages p;
    // Chosen by contract number alone, so the giver's and the taker's row of X2 both get the
    // remark.
    p.db.execute("UPDATE " + p.table("Cap15A") + " SET MENTIUNI = ? WHERE NRCON = ?", QVariantList{"PLATA ANUALA", "X2"});
    // Set before the editor opens, so that the pages are shown for such a user from the start.
    p.form.Context.ReadOnlyUser = 1;
    p.open([&] {
        // Leases come last, so that page 24 is the current one for the checks after the loop.
        for (int page : {25, 24}) {
            p.editor.But[page]->click();
            ASSERT_EQ(p.editor.CurrentPage, page);
            TContractsPage *shown = page == 24 ? p.leases : p.concessions;
            ASSERT_TRUE(shown);
            // The buttons are hidden through their panel. What a read-only user may still see must
            // therefore not lie inside it, and isVisibleTo finds that out: it is false if a parent
            // below the page is hidden.
            EXPECT_TRUE(shown->Panel->isHidden());
            QList<QWidget *> seen{shown->TLuat, shown->TDat, shown->Search};
            if (page == 24)
                seen << shown->MentiuniC15A;
            for (QWidget *w : seen)
                EXPECT_TRUE(w->isVisibleTo(shown)) << w->objectName().toStdString();
        }
        EXPECT_EQ(p.totals(), u"0.5000 3.2500");
        // The remark shown belongs to the selected row, here X2.
        p.leases->Grid->selectRow(1);
        EXPECT_EQ(p.leases->MentiuniC15A->text(), u"PLATA ANUALA");
    });
}

TEST(ContractPages, TheExportHoldsTheRowsShownAndTheSelectionStays)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Pages p;
    // No answers are scripted; a message that appears all the same is reported as a failure after
    // the editor closes.
    TScriptedAnswers answers(p.box);
    p.open([&] {
        p.editor.But[24]->click();
        // Leaves X2 and X3 in the list, so the report can be told apart from one that holds all
        // four leases.
        p.leases->Neexpirate->click();
        p.leases->Grid->selectRow(1);
        p.leases->PrintC->click();
        EXPECT_EQ(p.leases->Grid->currentIndex().row(), 1);
    });
    for (const auto &m : answers.shown())
        ADD_FAILURE() << m.Text.toStdString();
    // The report the window's filler saved is the one it opened.
    ASSERT_FALSE(p.shell.requests.isEmpty());
    const QString report = p.shell.requests.last().path;
    EXPECT_TRUE(QFileInfo(report).fileName().startsWith(QStringLiteral("Rap"))) << report.toStdString();
    // Reads the saved file back from its fifth row on. Column 6 holds the given and column 7 the
    // received area, so X3 fills the former, X2 the latter, and the blank one leaves a double
    // space. The total row carries its sums as text with four decimals.
    EXPECT_EQ(xlstest::xlrd(report, QStringLiteral(R"(
s = book.sheet_by_index(0)
for r in range(4, s.nrows):
    print(s.cell_value(r, 0), s.cell_value(r, 2), s.cell_value(r, 6), s.cell_value(r, 7), s.cell_value(r, 8))
)"))
                  .toStdString(),
              QStringLiteral("1.0 X2  0.5 Teren arabil\n"
                             "2.0 X3 2.0  Teren arabil\n"
                             "TOTAL (ha)  2.0000 0.5000")
                  .toStdString());
}

TEST(ContractPages, ADeleteOnOnePageTakesBothRowsAndOffersChapter3)
{
    Pages p;
    // Marks both values first, so that the zeros at the end can come only from the recalculation.
    p.db.execute("UPDATE " + p.table("Cap3") + " SET S3 = 777, S10 = 888 WHERE ANUL = 2021");
    // Used in the order of the messages: yes to the first, yes to recalculating chapter 3, and OK
    // to the report of success.
    TScriptedAnswers answers(p.box, {TErori::ResultDa, TErori::ResultDa, TErori::ResultOK});
    p.open([&] {
        p.editor.But[24]->click();
        p.leases->Grid->selectRow(1); // X2, which B gives
        // Awaited before the click on DelPC, because the date is asked for within that same click.
        whenShown(p.dialogs.date, [&] {
            // On this day X1 has already ended and X3 has not begun. With X2 deleted, no lease
            // between A and B is left to count.
            p.dialogs.date.LaData->setDate(QDate(2021, 1, 2));
            p.dialogs.date.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        p.leases->DelPC->click();
        EXPECT_EQ(p.numbers(), (QStringList{"X1", "X3", "X4"}));
        EXPECT_EQ(p.leases->Grid->currentIndex().row(), 1); // the row that followed
    });
    // Both rows of a lease share ID15A, so a count of 0 covers the giver's and the taker's side.
    EXPECT_EQ(p.db.scalar("SELECT COUNT(*) FROM " + p.table("Cap15A") + " WHERE ID15A = ?", {p.ids[1]}).toInt(), 0);
    ASSERT_EQ(answers.shown().size(), 3);
    EXPECT_EQ(answers.shown()[1].Text, u"\rDoriti recalcularea Cap.3 ?");
    EXPECT_EQ(answers.shown()[2].Text, u"\rRecalcularea s-a facut cu succes!");
    // At 02.01.2021 nothing is leased between them any more: both rows of both are 0.
    for (qint64 idid : {p.a, p.b})
        EXPECT_EQ(p.db.scalar("SELECT S3 + S10 FROM " + p.table("Cap3") + " WHERE ANUL = 2021 AND IDID = ?", {idid}).toInt(), 0)
            << idid;
}

TEST(ContractPages, AModifyFromTheTakersPageRewritesBothRowsAndLogsIt)
{
    Pages p;
    p.open([&] {
        p.editor.But[24]->click();
        p.leases->Grid->selectRow(1); // X2, which B gives to A
        whenShown(p.dialogs.add, [&] {
            // The window opens from A's page, yet it must keep the roles of the contract: B gives
            // and A takes, although the page's household is normally proposed as the giver.
            EXPECT_EQ(p.dialogs.add.TitluF->text(), u"Modificare Contract Arenda");
            EXPECT_EQ(p.dialogs.add.Giver, p.b);
            EXPECT_EQ(p.dialogs.add.Taker, p.a);
            p.dialogs.add.NrCon->setText("X2B");
            p.dialogs.add.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        p.leases->EditPC->click();
        EXPECT_EQ(p.numbers(), (QStringList{"X1", "X2B", "X3", "X4"}));
        // The changed lease stays selected after the list is read again.
        EXPECT_EQ(p.leases->Grid->currentIndex().row(), 1);
    });
    // Sorting by the received area puts the giver's row first, as it received nothing; the taker's
    // row holds 0.5.
    sql::Dataset rows = p.db.select("SELECT IDID, NRCON, SUPDATA, SUPPRIM FROM " + p.table("Cap15A") + " WHERE ID15A = ? ORDER BY SUPPRIM",
                                    {p.ids[1]});
    // Still two rows under the old ID15A: the change neither added a row nor left one behind.
    ASSERT_EQ(rows.recordCount(), 2);
    rows.first();
    EXPECT_EQ(rows.value("IDID").toLongLong(), p.b);
    EXPECT_EQ(rows.value("NRCON").toString(), u"X2B");
    rows.next();
    EXPECT_EQ(rows.value("IDID").toLongLong(), p.a);
    EXPECT_EQ(rows.value("NRCON").toString(), u"X2B");
    EXPECT_DOUBLE_EQ(rows.value("SUPPRIM").toDouble(), 0.5);
    // Exactly one log entry is expected for the change, although it touches two rows. The % skips
    // the text between the chapter and the contract number.
    EXPECT_EQ(p.db.scalar("SELECT COUNT(*) FROM " + sql::table(p.form.LogTableFile()) + " WHERE ACTIUNE LIKE ?",
                          {"Modificare Contract Cap.15 a) %Nr.contract X2B"})
                  .toInt(),
              1);
}

TEST(ContractPages, TheirFiltersAreReadAtOpeningAndWrittenAtClosing)
{
    Pages e;
    // Written before the editor opens, as the filters are read at that moment. The first setting
    // is the active filter, the second chooses today over the register year. Those of the leases
    // are not set here and start as off.
    e.form.WriteSetting(settings::halmexset::Const, settings::halmexset::Cap15BFiltru1, "DA");
    e.form.WriteSetting(settings::halmexset::Const, settings::halmexset::Cap15BFiltru2, "DA");
    e.open([&] {
        EXPECT_FALSE(e.leases->Neexpirate->isChecked());
        // The choice between year and today is hidden as long as the active filter is off.
        EXPECT_TRUE(e.leases->NeAn->isHidden());
        EXPECT_TRUE(e.concessions->Neexpirate->isChecked());
        EXPECT_TRUE(e.concessions->NeAzi->isChecked());
        EXPECT_FALSE(e.concessions->NeAzi->isHidden());
        e.leases->Neexpirate->click();
        EXPECT_FALSE(e.leases->NeAn->isHidden());
        e.leases->NeAn->click();
        // Turns off the active filter alone. The choice of today must survive, so the second
        // setting of this page is still "DA" below.
        e.concessions->Neexpirate->click();
        e.editor.CloseBut->click();
        EXPECT_FALSE(e.editor.isVisible());
    });
    EXPECT_EQ(e.form.ReadSetting(settings::halmexset::Const, settings::halmexset::Cap15AFiltru1), "DA");
    EXPECT_EQ(e.form.ReadSetting(settings::halmexset::Const, settings::halmexset::Cap15AFiltru2), "NU");
    EXPECT_EQ(e.form.ReadSetting(settings::halmexset::Const, settings::halmexset::Cap15BFiltru1), "NU");
    EXPECT_EQ(e.form.ReadSetting(settings::halmexset::Const, settings::halmexset::Cap15BFiltru2), "DA");

    // Esc closes the editor the same way.
    e.open([&] {
        // The first closing stored "DA" for this filter, so this click turns it off and "NU" is
        // expected after Esc.
        e.leases->Neexpirate->click();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the window can be checked on the next
        // line.
        QCoreApplication::sendEvent(&e.editor, &esc);
        EXPECT_FALSE(e.editor.isVisible());
    });
    EXPECT_EQ(e.form.ReadSetting(settings::halmexset::Const, settings::halmexset::Cap15AFiltru1), "NU");
}

TEST(ContractPages, AReadOnlyUserSeesNoContractButton)
{
    Pages p;
    p.form.Context.ReadOnlyUser = 1;
    // No page button is clicked: both panels have to be hidden as soon as the editor is open, not
    // just once a page is visited.
    p.open([&] {
        EXPECT_TRUE(p.leases->Panel->isHidden());
        EXPECT_TRUE(p.concessions->Panel->isHidden());
    });
}
