/*
 * Drives the search window, the member page and the identification page the way a user would,
 * through their own controls. A test registers its actions with whenShown and then makes the call
 * that opens the dialog; the actions run once it is visible and have to close it, so the
 * registration must come first. Afterwards the tests check the chosen values, the stored rows, the
 * action log and the count of change signals. The pages learn the household and the current row
 * through callbacks that the tests supply.
 */
#include "core/controls/NumMeu.h"
#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/household/IdentificationPage.h"
#include "editor/household/MembersPage.h"
#include "editor/household/ModiIdentifU.h"
#include "editor/household/OmAddU.h"
#include "editor/household/OmFindU.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/support/WindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace household;

namespace {

constexpr int Year = 2023;

struct Windows : HouseholdFixture {
    TForm1 form; // the start-up window whose hints the dialogs show, over the fixture's register
    // The message box whose questions the tests answer through TScriptedAnswers.
    TErori box;
    Windows()
    {
        form.Context = context;
        addVolume(1, QStringLiteral("DEALU"), 1, 2);
        addPosition(345, 1, 12, {{QStringLiteral("ROL"), QStringLiteral("R345")}});
        // Twelve members, so that a search for "membru 12" has to get past 1, 10 and 11, and so
        // that a two-digit rank occurs.
        for (int rank = 1; rank <= 12; ++rank)
            addMember(345, Year, rank, QStringLiteral("POPESCU"), QStringLiteral("Membru %1").arg(rank),
                      rank == 1 ? QStringLiteral("1") : QStringLiteral("3"));
        addPosition(346, 1, 13, {{QStringLiteral("NUME1"), QStringLiteral("100% BIO")}});
        addMember(346, Year, 1, QStringLiteral("STAN"), QStringLiteral("100% Bio"), QStringLiteral("1"));
        // The one deceased member, which accounts for the difference between 14 and 13 rows in the
        // search tests.
        addMember(346, Year, 2, QStringLiteral("STAN"), QStringLiteral("Dan"), QStringLiteral("3"), {}, QStringLiteral("DA"));
    }
    // The locality, volume and position texts are fixed, whichever household is asked for. Log
    // entries take them from here, so 346 is logged with position 12 although its row was added as
    // number 13.
    CurrentHousehold household(qint64 idid, const QString &name = {}) const
    {
        return {idid, 1, QString::number(idid), QStringLiteral("DEALU"), QStringLiteral("2"), QStringLiteral("12"), {}, name, Year};
    }
    // Ordered by the log key, so the expected lists can follow the order in which the actions were
    // made.
    QStringList logActions()
    {
        QStringList out;
        sql::Dataset rows = db.select(QStringLiteral("SELECT ACTIUNE FROM %1 ORDER BY IDLOG").arg(reg.table(QStringLiteral("Log"))));
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value(0).toString();
        return out;
    }
};

} // namespace

TEST(SearchWindow, TypingFiltersAndEnterChoosesThePosition)
{
    Windows w;
    TOmFind find;
    find.Reg = w.reg;
    find.EditorYear = [] { return Year; };
    int shown = 0;
    testsupport::whenShown(find, [&] {
        // Read before anything is typed: twelve members of 345 and two of 346. It is kept in a
        // variable so that it can be checked after the window has closed.
        shown = find.LiniiAfisate->text().toInt();
        QTest::keyClicks(find.NumeP, QStringLiteral("membru 12"));
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("1"));
        // Return in the grid chooses the current row, which is the only one left after typing, and
        // closes the window with a result of true.
        QTest::keyClick(find.SMDBGrid3, Qt::Key_Return);
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(find.BuildSearchTable());
    EXPECT_EQ(shown, 14); // the deceased too, while nothing is typed
    EXPECT_EQ(find.ChosenIdid, 345);
    EXPECT_EQ(find.ChosenPoz, QStringLiteral("12"));
    EXPECT_EQ(find.ChosenLocalit, QStringLiteral("DEALU"));
    EXPECT_EQ(find.ChosenTipRA, QStringLiteral("1"));
    EXPECT_EQ(find.ChosenVolum, QStringLiteral("2"));
    EXPECT_EQ(find.ChosenRol, QStringLiteral("R345"));
    EXPECT_EQ(find.ChosenNumeP, QStringLiteral("POPESCU MEMBRU 12"));
    // The table built for the search must be gone once the window has closed.
    EXPECT_TRUE(QDir(w.root.filePath(QStringLiteral("Temp/TmpRA"))).entryList({QStringLiteral("FindTmp*")}).isEmpty());
}

TEST(SearchWindow, PercentFindsOnlyItsNamesAndBoxesCarryToTheNextCall)
{
    Windows w;
    TOmFind find;
    find.Reg = w.reg;
    find.EditorYear = [] { return Year; };
    // Set before the window opens: the first count is 2, one head per household, so the box is
    // honoured from the start.
    find.DoarCapi->setChecked(true); // as a parcel transfer leaves it
    testsupport::whenShown(find, [&] {
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("2"));
        find.DoarCapi->click();
        find.NumeP->setText(QStringLiteral("%"));
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("0"));
        find.NumeP->setText(QStringLiteral("100%"));
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("1"));
        find.NumeP->clear();
        // The box starts checked, so this click leaves out the deceased member, 14 down to 13. The
        // state is kept for the second opening below.
        find.SiDecedati->click();
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("13"));
        find.MemoBut->click(); // the first row is chosen
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(find.BuildSearchTable());
    EXPECT_FALSE(find.SiDecedati->isChecked());

    testsupport::whenShown(find, [&] {
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("13"));
        // Clearing the form also restores the box for the deceased, so the full 14 rows come back.
        find.ClearBClick();
        EXPECT_TRUE(find.SiDecedati->isChecked());
        EXPECT_EQ(find.LiniiAfisate->text(), QStringLiteral("14"));
        find.NumeP->setText(QStringLiteral("NIMENI"));
        // With no row to choose, the button shows a hint and the window stays open, so Escape is
        // needed to end the call. Hint1 may still be null if no hint was made, which must count as
        // a failure and not a crash.
        find.MemoBut->click();
        EXPECT_EQ(w.form.Hint1 ? w.form.Hint1->isVisible() : false, true);
        QTest::keyClick(find.NumeP, Qt::Key_Escape);
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_FALSE(find.BuildSearchTable());
    // A cancelled search resets the choice, so the caller cannot take the first call's household
    // for a new one.
    EXPECT_EQ(find.ChosenIdid, -1);
    EXPECT_EQ(find.ChosenTipRA, QStringLiteral("0"));
}

TEST(MembersPage, AddDeleteAndRenumberThroughTheDialog)
{
    Windows w;
    // Household 10 has neither members nor a name, so the first member added must become its head
    // and also supply NUME1.
    w.addPosition(10, 1, 1);
    TOmAdd dialog;
    TMembersPage page;
    page.Reg = w.reg;
    page.Dialog = &dialog;
    // A callback, so the page asks for the household and does not hold a copy that the test would
    // have to refresh.
    page.Current = [&] { return w.household(10); };
    int changes = 0;
    QObject::connect(&page, &TMembersPage::HouseholdChanged, [&] { ++changes; });
    page.Load();
    EXPECT_FALSE(page.RenOm->isEnabled());

    // The first member: rank 1 proposed, two presses make the head.
    testsupport::whenShown(dialog, [&] {
        EXPECT_EQ(dialog.NrRand->text(), QStringLiteral("1"));
        dialog.Nume->setText(QStringLiteral("IONESCU"));
        dialog.Prenume->setText(QStringLiteral("Ion"));
        // Typed without a leading zero; it must be read as 0.5 and show as 0.5000 hectares.
        dialog.SUP[0]->setText(QStringLiteral(".5"));
        dialog.MemoBut->click();
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    page.AddOmBClick();
    // Stops the test here if the member was not added, since the next line reads the first
    // element.
    ASSERT_EQ(page.Members().size(), 1);
    EXPECT_EQ(page.Members().at(0).cod, QStringLiteral("1"));
    EXPECT_EQ(page.SupsMemo->toPlainText(), QStringLiteral("0.5000 ha arabil"));
    EXPECT_EQ(w.identification(10, QStringLiteral("NUME1")).toString(), QStringLiteral("IONESCU Ion"));

    // A child at rank 2, its surname proposed from the selected member.
    testsupport::whenShown(dialog, [&] {
        EXPECT_EQ(dialog.Nume->text(), QStringLiteral("IONESCU"));
        EXPECT_EQ(dialog.NrRand->text(), QStringLiteral("2"));
        dialog.Prenume->setText(QStringLiteral("Dan"));
        TForm1::SelectComboText(dialog.Denum, QStringLiteral("fiu/fiica"));
        // A child is stored at the first press, unlike the head above.
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    page.AddOmBClick();
    EXPECT_EQ(w.members(10, Year), (QStringList{"1:IONESCU:1", "2:IONESCU:3"}));
    EXPECT_TRUE(page.RenOm->isEnabled());
    // After adding, the new member is the selected one, not the first row.
    EXPECT_EQ(page.SelectedRank(), 2);

    // The head cannot be deleted; the child can, after the question.
    page.SelectRank(1);
    {
        // The scripted answers last for this block alone, so a question asked outside it cannot
        // use up an answer meant for this one.
        TScriptedAnswers answers(w.box, {TErori::ResultOK});
        page.DelOmBClick();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown().at(0).Text, QStringLiteral("Nu puteti sterge Capul de gospodarie!"));
    }
    page.SelectRank(2);
    {
        TScriptedAnswers answers(w.box, {TErori::ResultDa});
        page.DelOmBClick();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown().at(0).Text, QStringLiteral("Doriti sa stergeti pe IONESCU Dan?"));
    }
    EXPECT_EQ(w.members(10, Year), (QStringList{"1:IONESCU:1"}));
    EXPECT_EQ(page.SelectedRank(), 1);
    // Two additions and one deletion. The refused deletion of the head neither signals a change
    // nor reaches the log.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(w.logActions(), (QStringList{"Adaugare persoana Cap.1: IONESCU Ion, loc.DEALU TIP 1 vol.2 poz.12",
                                           "Adaugare persoana Cap.1: IONESCU Dan, loc.DEALU TIP 1 vol.2 poz.12",
                                           "Stergere persoana Cap.1: IONESCU Dan, loc.DEALU TIP 1 vol.2 poz.12"}));
}

TEST(MembersPage, ChangeOfAMemberIsLoggedByItsOwnName)
{
    Windows w;
    TOmAdd dialog;
    TMembersPage page;
    page.Reg = w.reg;
    page.Dialog = &dialog;
    // The household's name differs from the member's, so a log entry that used the wrong one would
    // show.
    page.Current = [&] { return w.household(346, QStringLiteral("100% BIO")); };
    page.Load();
    page.SelectRank(2);
    testsupport::whenShown(dialog, [&] {
        EXPECT_EQ(dialog.Prenume->text(), QStringLiteral("Dan"));
        EXPECT_EQ(dialog.Decedat->currentText(), QStringLiteral("DA"));
        dialog.Prenume->setText(QStringLiteral("Dana"));
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    page.ModiOmBClick();
    // The log carries the name as saved, Dana, and not the earlier Dan.
    EXPECT_EQ(w.logActions(), (QStringList{"Modificare persoana Cap.1: STAN Dana, loc.DEALU TIP 1 vol.2 poz.12"}));
    EXPECT_EQ(page.Members().at(1).prenume, QStringLiteral("Dana"));
}

TEST(IdentificationPage, HouseholdWithoutANameOpensWithItsHeadAndSaves)
{
    Windows w;
    TModiIdentif dialog;
    TIdentificationPage page;
    page.Reg = w.reg;
    page.Dialog = &dialog;
    page.Current = [&] { return w.household(345); };
    page.CurrentRow = [&] {
        // The row set is held by a shared pointer that the returned lambda copies, so it stays
        // alive as long as the page keeps the reader, after this callback has returned.
        auto rows = std::make_shared<sql::Dataset>(
            w.db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = 345").arg(w.reg.table(QStringLiteral("Identificare")))));
        return RowValue([rows](const QString &column) { return rows->value(column); });
    };
    int changes = 0;
    QObject::connect(&page, &TIdentificationPage::HouseholdChanged, [&] { ++changes; });
    testsupport::whenShown(dialog, [&] {
        // NUME1 is null in the register, so the dialog proposes the head's name, and saving
        // without touching the field stores it.
        EXPECT_EQ(dialog.Nume1->text(), QStringLiteral("POPESCU Membru 1"));
        EXPECT_EQ(dialog.Nume2->text(), QStringLiteral("POPESCU Membru 1"));
        EXPECT_EQ(dialog.TipExploat->currentIndex(), -1);
        EXPECT_EQ(dialog.Siruta2->text(), QStringLiteral("0")); // no code given yet
        // The list index is stored plus one: index 1 becomes 2 in TIPEXPLOAT. An index of -1, as
        // on opening, means nothing is chosen.
        dialog.TipExploat->setCurrentIndex(1);
        dialog.TipGosp->setChecked(true);
        dialog.Nr1->setText(QStringLiteral("5B"));
        dialog.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    page.ModiDateIP();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.identification(345, QStringLiteral("NUME1")).toString(), QStringLiteral("POPESCU Membru 1"));
    EXPECT_EQ(w.identification(345, QStringLiteral("TIPEXPLOAT")).toInt(), 2);
    EXPECT_EQ(w.identification(345, QStringLiteral("TIPGOSP")).toString(), QStringLiteral("X"));
    EXPECT_EQ(w.identification(345, QStringLiteral("NR1")).toString(), QStringLiteral("5B"));
    // Saving the identification data signals a change but writes no entry to the action log.
    EXPECT_TRUE(w.logActions().isEmpty());
}

TEST(IdentificationPage, EachRegisterTypeShowsItsOwnPanels)
{
    Windows w;
    // The same values go to each register type, so differences between the panels come from the
    // type alone and not from missing data.
    const QVariantMap values{{QStringLiteral("NUME1"), QStringLiteral("ION")},      {QStringLiteral("STRADA1"), QStringLiteral("MORII")},
                             {QStringLiteral("LOC2"), QStringLiteral("DEALU MARE")}, {QStringLiteral("SIRUTA2"), QStringLiteral("1234")},
                             {QStringLiteral("NUME3"), QStringLiteral("AGRO SRL")},  {QStringLiteral("LOC3"), QStringLiteral("VALEA")},
                             {QStringLiteral("NUMER"), QStringLiteral("POP ANA")},   {QStringLiteral("NUME4"), QStringLiteral("FERMA 2")},
                             {QStringLiteral("LOC4"), QStringLiteral("COASTA")}};
    struct Case {
        int type;
        int firstHeight;
        QList<QStringList> lines; // of Tabel1 to Tabel4, none for a hidden panel
    };
    const QStringList holder{"Denumire: ION", "Adresa: str.MORII"};
    const QStringList fiscal{"Localitatea: DEALU MARE", "Cod SIRUTA: 1234"};
    const QStringList entity{"Denumire: AGRO SRL", "Sediul: loc.VALEA", "Reprezentant: POP ANA"};
    // One page runs through all four types in turn. Going from 1 to 4 and 3 and back to 2 shows
    // that panels hidden for one type return for another, with the first height of 252 restored.
    const Case cases[] = {
        {1, 252, {holder, fiscal, {}, {}}},
        {4, 376, {{}, {}, entity, {"Denumire: FERMA 2", "Adresa: loc.COASTA"}}},
        {3, 264, {{}, {}, entity, {}}},
        {2, 252, {holder, fiscal, {}, {}}},
    };
    TIdentificationPage page;
    CurrentHousehold current;
    // The callback reads the variable by reference, so assigning it in the loop is enough for the
    // next Load to see the new household.
    page.Current = [&] { return current; };
    page.CurrentRow = [&] {
        auto rows = std::make_shared<sql::Dataset>(w.db.select(
            QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(w.reg.table(QStringLiteral("Identificare"))), {current.idid}));
        return RowValue([rows](const QString &column) { return rows->value(column); });
    };
    page.resize(600, 900);
    // A child widget counts as visible only when its window is shown, so without this the panel
    // checks would fail for all types.
    page.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The type is added to the keys, giving volumes 11 to 14 and positions 501 to 504, which
        // stay clear of the fixture's volume 1 and positions 345 and 346.
        w.addVolume(10 + c.type, QStringLiteral("DEALU"), c.type, c.type);
        w.addPosition(500 + c.type, 10 + c.type, 1, values);
        current = {500 + c.type, c.type, {}, QStringLiteral("DEALU"), QString::number(c.type), QStringLiteral("1"), {}, {}, Year};
        page.Load();
        QWidget *first = nullptr;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_EQ(page.Tabel[i]->isVisible(), !c.lines[i].isEmpty());
            if (!first && page.Tabel[i]->isVisible())
                first = page.Tabel[i];
            const QStringList shown = page.TabelText[i]->text().split(u'\n');
            // Looks for the expected lines and accepts further ones, so a panel may show more than
            // is listed in the case.
            for (const QString &line : c.lines[i])
                EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " in " << page.TabelText[i]->text().toStdString();
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->height(), c.firstHeight);
    }
}

TEST(MembersPage, ARefusedUserChangesNothingWhateverButtonIsReached)
{
    Windows w;
    TOmAdd dialog;
    TModiIdentif identDialog;
    TMembersPage page;
    page.Reg = w.reg;
    page.Dialog = &dialog;
    page.Current = [&] { return w.household(346, QStringLiteral("100% BIO")); };
    QStringList asked;
    // Returning true refuses the write. The titles are collected to count how often the page
    // asked.
    page.RefuseWrite = [&](const QString &title) { asked << title; return true; };
    page.Load();
    const QStringList before = w.members(346, Year);
    page.SelectRank(2);
    // No dialog may open: one that did would be left open and fail the test.
    testsupport::whenShown(dialog, [&] { ADD_FAILURE() << "the member dialog opened"; dialog.close(); });
    page.AddOmBClick();
    page.ModiOmBClick();
    page.DelOmBClick();
    page.RenOmClick();
    // One question for each of the four buttons, including the one that renumbers without opening
    // a dialog.
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(w.members(346, Year), before);
    EXPECT_TRUE(w.logActions().isEmpty());

    TIdentificationPage ident;
    ident.Reg = w.reg;
    ident.Dialog = &identDialog;
    ident.Current = page.Current;
    ident.CurrentRow = [] { return household::RowValue{}; };
    // The copied callback still appends to the same list, so the identification page brings the
    // count from four to five.
    ident.RefuseWrite = page.RefuseWrite;
    testsupport::whenShown(identDialog, [&] { ADD_FAILURE() << "the identification dialog opened"; identDialog.close(); });
    ident.ModiDateIP();
    EXPECT_EQ(asked.size(), 5);
}
