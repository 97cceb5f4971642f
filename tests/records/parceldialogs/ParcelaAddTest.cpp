/*
 * Runs the TParcelaAdd dialog over a register with two households and checks which input it
 * refuses, how its fields turn into a parcel and back, and when it asks about a duplicate.
 * Dialog::add is the common path: it opens the dialog, lets the test fill the fields, clicks
 * MemoBut and returns whether the parcel was accepted. Refusals are read from the form's balloon,
 * while questions go to box, where TScriptedAnswers replies.
 */
#include "records/parceldialogs/ParcelaAddU.h"

#include "core/startup/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "records/parcels/ParcelRules.h"
#include "tests/records/parcels/ParcelFixture.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using parcelstest::Year;

namespace {

// Joins the fixture's register to the form's context and to the dialog's store, which must be done
// before the dialog opens. Household 2, at position 9 in DEAL, owns the parcel that the duplicate
// test runs into.
struct Dialog : parcelstest::Register {
    TForm1 form;
    TErori box;
    TParcelaAdd dialog;

    Dialog()
    {
        form.Context.DataFolder = dataFolder();
        form.Context.ProgramFolder = root.path();
        form.Context.Db = &db;
        dialog.Store.emplace(store);
        dialog.Year = Year;
        addHousehold(1, 4);
        addHousehold(2, 9, QStringLiteral("DEAL"));
    }
    // Without a balloon Hint1 may be null, which reads as an empty text.
    QString hint() const { return form.Hint1 ? form.Hint1->Text() : QString(); }

    // Opens the dialog for adding to household 1 with codes 1, 2 and 5, runs act, and memorises.
    bool add(const std::function<void()> &act)
    {
        // The action has to be registered first, because ExecuteParcelDialog returns only once the
        // dialog has closed.
        testsupport::whenShown(dialog, [&] {
            act();
            dialog.MemoBut->click();
            // After a refusal the dialog is still open. Rejecting it lets the call below end with
            // false, so the test does not hang.
            if (dialog.isVisible())
                dialog.reject();
        });
        // For the codes 1, 2 and 5 the proposal is 6, one above the largest; the gap at 3 is not
        // filled.
        return dialog.ExecuteParcelDialog(true, 1, QString::number(records::ProposedCode({1, 2, 5})),
                                          records::CodesText({1, 2, 5}), {QStringLiteral("1. POPESCU . ION")});
    }
};

} // namespace

TEST(ParcelaAdd, RefusalsLeaveTheDialogOpenWithTheirBalloon)
{
    struct Case {
        const char *name;
        std::function<void(TParcelaAdd &)> act;
        const char *hint;
    };
    // The cases after the first give an area, so that the missing area is not what gets refused.
    const Case cases[] = {
        {"no area", [](TParcelaAdd &) {}, "Nu ati scris suprafata!"},
        {"code taken", [](TParcelaAdd &d) { d.mp->setText(QStringLiteral("1")); d.Rand->setText(QStringLiteral("5")); },
         "Acest Cod Rand exista deja !"},
        {"no code", [](TParcelaAdd &d) { d.mp->setText(QStringLiteral("1")); d.Rand->setText(QStringLiteral("0")); },
         "Codul Rand lipseste!"},
        {"holders too long",
         [](TParcelaAdd &d) {
             d.mp->setText(QStringLiteral("1"));
             // Stored holders each end in a semicolon, so a single name of HoldersWidth letters
             // already comes out one character too long.
             d.Titulari->setPlainText(QString(records::HoldersWidth, u'A'));
         },
         "Titularii depasesc 240 de caractere!"},
    };
    for (const Case &c : cases) {
        // A new dialog for each case keeps the balloon of one case from satisfying the next.
        Dialog d;
        EXPECT_FALSE(d.add([&] { c.act(d.dialog); })) << c.name;
        EXPECT_EQ(d.hint(), QLatin1String(c.hint)) << c.name;
    }
}

TEST(ParcelaAdd, OneSquareMetreIsAcceptedAndTheFieldsMakeTheParcel)
{
    Dialog d;
    d.dialog.ClearFields(false);
    EXPECT_TRUE(d.add([&] {
        EXPECT_EQ(d.dialog.Rand->text(), u"6");
        // The holder came in as "1. POPESCU . ION"; the number and the lone dot are gone.
        EXPECT_EQ(d.dialog.Titulari->toPlainText(), u"POPESCU ION");
        // 2.5 hectares give 2.5 x 10000 = 25000 square metres in supIn.
        d.dialog.Ha->setText(QStringLiteral("2.5"));
        // The blank line between the names makes no holder: the result is "A; B;".
        d.dialog.Titulari->setPlainText(QStringLiteral("A\n\nB"));
    }));
    const records::Parcel p = d.dialog.ParcelValues();
    EXPECT_EQ(p.rand, 6);
    EXPECT_EQ(p.supIn, 25000);
    EXPECT_EQ(p.supEx, 0);
    EXPECT_EQ(p.titulari, u"A; B;");
    EXPECT_EQ(p.dataElib, records::NoDocumentDate());

    // The way back splits the area instead of restoring what was typed: 25000 square metres become
    // 2 in Ha and 5000 / 100 = 50 in Ari.
    d.dialog.FillFrom(p);
    EXPECT_EQ(d.dialog.Ha->text(), u"2");
    EXPECT_EQ(d.dialog.Ari->text(), u"50");
    EXPECT_EQ(d.dialog.Titulari->toPlainText(), u"A\nB");
}

TEST(ParcelaAdd, DuplicateParcelAsksAndNoKeepsTheDialogOpen)
{
    // The same duplicate is tried with No and then with Yes; one question appears each time, and
    // only Yes lets the dialog accept.
    for (int answer : {int(TErori::ResultNu), int(TErori::ResultDa)}) {
        Dialog d;
        // Number 7 in household 2 is the one typed below for household 1. Its code 3 and its
        // owner's position and place must appear in the question.
        d.addParcel(2, 3, 1, 100, 0, QStringLiteral("DA"), QStringLiteral("7"));
        TScriptedAnswers answers(d.box, {answer});
        const bool accepted = d.add([&] {
            d.dialog.mp->setText(QStringLiteral("1"));
            d.dialog.NrParc->setText(QStringLiteral("7"));
        });
        EXPECT_EQ(accepted, answer == TErori::ResultDa);
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_TRUE(answers.shown()[0].Text.contains(u"la Poz. 9 Vol.1 Tip 1 Loc.DEAL, Cap.2b cod rand 3 !!"));
    }
}
