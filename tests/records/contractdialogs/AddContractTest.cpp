/*
 * Runs the contract dialog and its parcel chooser against a small register built anew for each
 * Dialog object. Control goes through run: it arms a callback, opens the dialog, lets the callback
 * fill and check the fields while the window is up, and then presses the save button itself.
 * Household searches are answered from a queue, so a callback must queue a pair before it clicks a
 * household button. Refusals come back as the hint text of the main form, while questions go to
 * scripted answers that must be in place before the click that raises them.
 */
#include "records/contractdialogs/AddContractU.h"

#include "core/startup/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "records/contractdialogs/SelParcU.h"
#include "records/contracts/ContractTerms.h"
#include "tests/records/contracts/ContractFixture.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace records;
using contractstest::Year;
using testsupport::whenShown;

namespace {

// Households 1 (the page's), 2 and 3 with their names and members; parcels of household 1 and 2.
struct Dialog : contractstest::Register {
    TForm1 form;
    TErori box;
    TSelParc chooser;
    TAddContract dialog;
    // Used up from the front, one pair for each search. A pair that no search takes stays queued
    // for the next one.
    QList<std::pair<qint64, QString>> searches; // what the next person searches choose

    Dialog()
    {
        form.Context.DataFolder = dataFolder();
        form.Context.ProgramFolder = root.path();
        form.Context.Db = &db;
        // Gives household n the name "GOSP n" and two members, so household 1 offers "POP1 I ION"
        // and "POP1 I ANA" as signing names. The household has to be added first, because its name
        // is set with an UPDATE.
        for (qint64 idid : {1, 2, 3}) {
            addHousehold(idid, idid);
            db.execute(QStringLiteral("UPDATE %1 SET NUME1 = ? WHERE IDID = ?").arg(store.table(QStringLiteral("Identificare"))),
                       {QStringLiteral("GOSP %1").arg(idid), idid});
            for (int rand : {1, 2})
                db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, NUME, INIT, PRENUME) VALUES (?, ?, ?, ?, ?, ?)")
                               .arg(store.table(QStringLiteral("Cap1"))),
                           {idid, Year, rand, QStringLiteral("POP%1").arg(idid), QStringLiteral("I"),
                            rand == 1 ? QStringLiteral("ION") : QStringLiteral("ANA")});
        }
        // The two areas of a parcel add up: 20000 and 5000 of parcel 71 are shown as 2.5000 ha.
        // Parcel 72 carries "NU" and must stay out of the chooser although its number begins with
        // 7 too.
        addParcel(1, 1, 1, 15000, 0, QStringLiteral("DA"), QStringLiteral("7"));
        addParcel(2, 1, 2, 20000, 5000, QStringLiteral("DA"), QStringLiteral("71"));
        addParcel(2, 2, 3, 9000, 0, QStringLiteral("DA"), QStringLiteral("8"));
        addParcel(2, 3, 1, 1000, 0, QStringLiteral("NU"), QStringLiteral("72"));
        chooser.Store.emplace(store);
        dialog.Store.emplace(store);
        dialog.Year = Year;
        dialog.SettingsFile = settingsFile();
        dialog.ParcelChooser = &chooser;
        // A fixed day makes the proposed dates predictable: a new contract starts on 01.03.2022
        // whatever the clock says.
        dialog.Today = [] { return QDate(2022, 3, 1); };
        // With nothing queued the search reports failure and leaves both output arguments as they
        // were.
        dialog.FindHousehold = [this](qint64 &idid, QString &name) {
            if (searches.isEmpty())
                return false;
            std::tie(idid, name) = searches.takeFirst();
            return true;
        };
    }
    // Hint1 can be null, which is read as an empty text.
    QString hint() const { return form.Hint1 ? form.Hint1->Text() : QString(); }

    // Chooses the parcel whose number begins with prefix in the chooser, with the area given.
    void chooseParcel(const QString &prefix, const QString &area = {})
    {
        // Armed before the click on ParcelaB below, since the action has to run while the chooser
        // that the click opens is up.
        whenShown(chooser, [&] {
            // The prefix goes in before the area, because the chooser fills Supraf itself from the
            // parcel it stands on. Without an area given, that proposal is kept.
            chooser.NrParcFind->setText(prefix);
            if (!area.isEmpty())
                chooser.Supraf->setText(area);
            chooser.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        dialog.ParcelaB->click();
    }

    // Opens the dialog on household 1, runs act, then saves; true when it saved.
    bool run(bool add, const std::function<void()> &act)
    {
        whenShown(dialog, [&] {
            // The end of the period keeps its date only while it has the focus.
            dialog.activateWindow();
            // setFocus in the callbacks takes effect only in an active window, so act must not
            // start before this wait ends.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            act();
            // A refused save leaves the window open. Rejecting it then lets ExecuteContractDialog
            // return, and run gives false.
            dialog.MemoBut->click();
            if (dialog.isVisible())
                dialog.reject();
        });
        // The callback armed above runs inside this call. The page is household 1, and add chooses
        // between the "Adaugare" and the "Modificare" form of the dialog.
        return dialog.ExecuteContractDialog(true, add, QStringLiteral("GOSP 1"), 1);
    }
};

} // namespace

// No case chooses a parcel, so the first five hints also show that their checks come before the
// one for the parcel. Names and numbers made of blanks count as missing.
TEST(AddContract, TheChecksInTheirOrder)
{
    struct Case {
        const char *name;
        std::function<void(Dialog &)> act;
        const char *hint;
    };
    // Gets a case past the first check by choosing household 2 as the taker.
    const auto taker = [](Dialog &d) {
        d.searches << std::pair{qint64(2), QStringLiteral("GOSP 2")};
        d.dialog.ArendasB->click();
    };
    const Case cases[] = {
        {"no taker", [](Dialog &) {}, "Alegeti Arendasul!"},
        {"no giver name", [&](Dialog &d) { taker(d); d.dialog.ArendatorE->setEditText(QStringLiteral("   ")); },
         "Lipseste numele Arendatorului!"},
        {"no taker name", [&](Dialog &d) { taker(d); d.dialog.ArendasE->setEditText({}); }, "Lipseste numele Arendasului!"},
        {"no number", [&](Dialog &d) { taker(d); d.dialog.NrCon->setText(QStringLiteral("  ")); },
         "Lipseste numarul de contract!"},
        {"end on the start day",
         [&](Dialog &d) {
             taker(d);
             d.dialog.Per1->setFocus();
             // Both dates are now 01.03.2022; an end equal to the start is refused.
             d.dialog.Per1->setDate(d.dialog.Per0->date());
         },
         "Perioada contractului este incorecta!"},
        {"no parcel", [&](Dialog &d) { taker(d); }, "Alegeti parcela!"},
    };
    for (const Case &c : cases) {
        // A fresh register and dialog for each case, so that no hint or field value carries over
        // from the case before.
        Dialog d;
        EXPECT_FALSE(d.run(true, [&] { c.act(d); })) << c.name;
        EXPECT_EQ(d.hint(), QLatin1String(c.hint)) << c.name;
    }
}

TEST(AddContract, ANewContractOfThePageAsGiverAndTheValuesItLeavesForTheNext)
{
    Dialog d;
    d.searches << std::pair{qint64(2), QStringLiteral("GOSP 2")};
    EXPECT_TRUE(d.run(true, [&] {
        EXPECT_EQ(d.dialog.windowTitle(), u"Cap.15 a)");
        EXPECT_EQ(d.dialog.TitluF->text(), u"Adaugare Contract Arenda");
        EXPECT_EQ(d.dialog.NrCon->text(), u"1");
        EXPECT_EQ(d.dialog.Per0->date(), QDate(2022, 3, 1));
        // The proposed end is the same day one year later, not the day before it as when the
        // number of years is typed.
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2023, 3, 1));
        EXPECT_EQ(d.dialog.ArendatorL->text(), u"GOSP 1");
        EXPECT_EQ(d.dialog.ArendatorE->count(), 2);
        EXPECT_EQ(d.dialog.ArendatorE->currentText(), u"POP1 I ION");
        d.dialog.ArendasB->click();
        EXPECT_EQ(d.dialog.ArendasL->text(), u"GOSP 2");
        d.dialog.ArendasE->setCurrentIndex(1);
        d.chooseParcel(QStringLiteral("7"), QStringLiteral("1.25"));
        EXPECT_EQ(d.dialog.Supraf->text(), u"1.2500");
        EXPECT_EQ(d.dialog.Categ->text(), u"Teren arabil");
        d.dialog.NrCon->clear();
        // Typed key by key, because setText would pass by the handling of typed input. "12 / a"
        // has to come out as "12/A", without blanks and in capitals.
        QTest::keyClicks(d.dialog.NrCon, QStringLiteral("12 / a"));
        d.dialog.Redeventa->setText(QStringLiteral("300"));
    }));
    // Read after the window has closed: the dialog object keeps its values for the caller.
    const Contract c = d.dialog.ContractValues();
    EXPECT_EQ(c.giver, 1);
    EXPECT_EQ(c.taker, 2);
    EXPECT_EQ(c.giverName, u"POP1 I ION");
    EXPECT_EQ(c.takerName, u"POP2 I ANA");
    EXPECT_EQ(c.number, u"12/A");
    EXPECT_EQ(c.area.toText(), u"1.25");
    EXPECT_EQ(c.parcel.nrParc, u"7");
    EXPECT_EQ(c.rent.toText(), u"300");
    // "12/A" is no number: the next contract proposes 1, with the same dates.
    d.searches << std::pair{qint64(2), QStringLiteral("GOSP 2")};
    // run presses save here as well, but no taker has been chosen, so its result is not looked at.
    d.run(true, [&] {
        EXPECT_EQ(d.dialog.NrCon->text(), u"1");
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2023, 3, 1));
        EXPECT_EQ(d.dialog.ArendasL->text(), u"");
    });
}

TEST(AddContract, AnotherGiverTakesThePageAsTakerAndEveryGiverChangeClearsTheParcel)
{
    Dialog d;
    // One answer for one message. The later household changes in this test have to go through
    // without asking.
    TScriptedAnswers answers(d.box, {TErori::ResultOK});
    d.run(true, [&] {
        d.chooseParcel(QStringLiteral("7"));
        // The page's own household is refused as the other party; nothing changes.
        d.searches << std::pair{qint64(1), QStringLiteral("GOSP 1")};
        d.dialog.ArendatorB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, u"Sunteti deja pe Gospodaria aleasa!");
        EXPECT_EQ(d.dialog.Giver, 1);
        EXPECT_EQ(d.dialog.NrParc->text(), u"7");

        d.searches << std::pair{qint64(2), QStringLiteral("GOSP 2")};
        d.dialog.ArendatorB->click();
        // Household 2 is not the page's, so it becomes the giver and the page's household 1 moves
        // to the taker's side. The parcel belonged to the old giver, hence the area of 0 below.
        EXPECT_EQ(d.dialog.Giver, 2);
        EXPECT_EQ(d.dialog.Taker, 1);
        EXPECT_EQ(d.dialog.ArendasL->text(), u"GOSP 1");
        EXPECT_EQ(d.dialog.ArendatorE->currentText(), u"POP2 I ION");
        EXPECT_EQ(d.dialog.Supraf->text(), u"0");
        // The chooser lists the giver's parcels in the locality, by number prefix.
        whenShown(d.chooser, [&] {
            EXPECT_EQ(d.chooser.NumeGosp->text(), u"GOSP 2");
            // The prefix filter hides rows in the view and leaves them in the model, so hidden
            // rows are skipped here. Column 5 holds the parcel number.
            const auto shown = [&] {
                QStringList numbers;
                for (int r = 0; r < d.chooser.Grid->model()->rowCount(); ++r)
                    if (!d.chooser.Grid->isRowHidden(r))
                        numbers << d.chooser.Grid->model()->index(r, 5).data().toString();
                return numbers;
            };
            EXPECT_EQ(shown(), (QStringList{QStringLiteral("71"), QStringLiteral("8")}));
            d.chooser.NrParcFind->setText(QStringLiteral("7"));
            EXPECT_EQ(shown(), QStringList{QStringLiteral("71")});
            EXPECT_EQ(d.chooser.Supraf->text(), u"2.5000");
            d.chooser.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        d.dialog.ParcelaB->click();
        EXPECT_EQ(d.dialog.NrParc->text(), u"71");
        EXPECT_EQ(d.dialog.Categ->text(), u"Pasuni naturale");

        // A taker chosen while another household gives: the page gives again, without that parcel.
        d.searches << std::pair{qint64(3), QStringLiteral("GOSP 3")};
        d.dialog.ArendasB->click();
        EXPECT_EQ(d.dialog.Giver, 1);
        EXPECT_EQ(d.dialog.Taker, 3);
        EXPECT_EQ(d.dialog.ArendatorL->text(), u"GOSP 1");
        EXPECT_EQ(d.dialog.NrParc->text(), u"");
    });
}

TEST(AddContract, TheYearsFollowThePeriodAndSetItsEnd)
{
    Dialog d;
    d.run(true, [&] {
        // The start of the period follows the signing date.
        d.dialog.DataCon->setDate(QDate(2024, 3, 1));
        EXPECT_EQ(d.dialog.Per0->date(), QDate(2024, 3, 1));
        d.dialog.NrAni->setFocus();
        d.dialog.NrAni->setText(QStringLiteral("3"));
        // The end day is part of the period: three years from 01.03.2024 end on the day before
        // 01.03.2027.
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2027, 2, 28));
        d.dialog.Per0->setFocus();
        // From 01.02.2024 to 28.02.2027 there are still three whole years. The count does not
        // change, so the end stays too.
        d.dialog.Per0->setDate(QDate(2024, 2, 1));
        EXPECT_EQ(d.dialog.NrAni->text(), u"3");
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2027, 2, 28));
        // From 01.04.2024 the old end gives only two whole years. The count drops to 2 and the end
        // moves to 31.03.2026, the day before two years are up.
        d.dialog.Per0->setDate(QDate(2024, 4, 1));
        EXPECT_EQ(d.dialog.NrAni->text(), u"2");
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2026, 3, 31));
        // Editing the end only recomputes the years.
        d.dialog.Per1->setFocus();
        d.dialog.Per1->setDate(QDate(2024, 4, 2));
        EXPECT_EQ(d.dialog.NrAni->text(), u"0");
        EXPECT_EQ(d.dialog.Per1->date(), QDate(2024, 4, 2));
    });
}

TEST(AddContract, AnOverlapOnTheSameParcelAsksAndAModifyLeavesItsOwnContractOut)
{
    Dialog d;
    // Takes 0.5 ha of parcel 7 up to and including 31.12.2022; the periods below are placed around
    // that last day.
    Contract first = d.contract(1, 2, QStringLiteral("0.5"), QStringLiteral("7"), QDate(2022, 1, 1), QDate(2022, 12, 31));
    first.parcel = {1, {}, {}, {}, QStringLiteral("7")}; // household 1's parcel 7 as Cap2B holds it
    const qint64 id = AddContract(d.store, ContractKind::Lease, contractstest::PageOf(1), first);
    const auto fill = [&](QDate per0, QDate per1) {
        d.searches << std::pair{qint64(3), QStringLiteral("GOSP 3")};
        d.dialog.ArendasB->click();
        d.chooseParcel(QStringLiteral("7"), QStringLiteral("0.3"));
        d.dialog.Per0->setDate(per0);
        // The end is set last and with the focus on it, since a change of the start can move it.
        d.dialog.Per1->setFocus();
        d.dialog.Per1->setDate(per1);
    };
    {
        TScriptedAnswers answers(d.box, {TErori::ResultNu});
        // The new lease starts on the last day of the first one, and that single shared day is
        // enough for the question. Answering no keeps the dialog from saving.
        EXPECT_FALSE(d.run(true, [&] { fill(QDate(2022, 12, 31), QDate(2023, 12, 31)); }));
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, u"Verificare Parcela");
        EXPECT_EQ(answers.shown()[0].Text,
                  u"\rDin aceasta parcela mai este contractata o suprafata de 0.5000 ha.\rContinuam asa?");
    }
    {
        TScriptedAnswers answers(d.box, {});
        // One day later the periods no longer touch, so no question may come; none is scripted.
        EXPECT_TRUE(d.run(true, [&] { fill(QDate(2023, 1, 1), QDate(2023, 12, 31)); }));
        EXPECT_TRUE(answers.shown().isEmpty());
    }
    {
        TScriptedAnswers answers(d.box, {});
        // Must come before the window opens. The callback changes nothing, so the period and
        // parcel saved are those of the stored contract itself, and a question here would mean it
        // was compared with itself.
        d.dialog.LoadContract(true, id);
        EXPECT_TRUE(d.run(false, [&] {
            EXPECT_EQ(d.dialog.TitluF->text(), u"Modificare Contract Arenda");
            EXPECT_EQ(d.dialog.ArendasL->text(), u"GOSP 2");
            // The name stored in the contract is shown, though it is neither of the two member
            // names of household 1.
            EXPECT_EQ(d.dialog.ArendatorE->currentText(), u"DAT 1");
            EXPECT_EQ(d.dialog.Supraf->text(), u"0.5000");
            EXPECT_EQ(d.dialog.Per1->date(), QDate(2022, 12, 31));
            EXPECT_EQ(d.dialog.NrAni->text(), u"1");
        }));
        EXPECT_TRUE(answers.shown().isEmpty());
    }
}
