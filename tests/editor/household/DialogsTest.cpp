/*
 * Drives the member, identification and entity dialogs through their real modal calls, on a small
 * register built by the Dialogs fixture. Each test fills the widgets, presses the save button and
 * then looks at three things: whether the call returned true, which hint the start-up window
 * shows, and which questions were asked. Refusals arrive as hints and leave the dialog open,
 * whereas doubtful but permitted input arrives as a question answered by TScriptedAnswers. The
 * answers have to be scripted before the modal call starts, because the call blocks until the
 * dialog closes.
 */
#include "core/controls/CNPEdit.h"
#include "core/controls/NumMeu.h"
#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/siruta/SirutaU.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/household/ModiIdentif2U.h"
#include "editor/household/ModiIdentifU.h"
#include "editor/household/OmAddU.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace household;

namespace {

constexpr int Year = 2022;

// The register of the dialog tests: household 10 (type 1) with its head and a spouse, household
// 11 with a member whose code is used elsewhere, and a small code list.
struct Dialogs : HouseholdFixture {
    TForm1 form; // the start-up window whose hints the dialogs show, over the fixture's register
    TErori box;
    TSirutaF codes;
    // The two codes differ because their serials differ. headCode sits at rank 1 of household 10
    // and childCode at rank 2 of household 11, which lets a test choose between an own code and a
    // foreign one.
    QString headCode = codes::valid(1), childCode = codes::valid(2);

    Dialogs()
    {
        form.Context = context;
        addVolume(1, QStringLiteral("DEALU"), 1, 3);
        addPosition(10, 1, 7);
        addPosition(11, 1, 8);
        addMember(10, Year, 1, QStringLiteral("POP"), QStringLiteral("Ion"), QStringLiteral("1"), headCode);
        // The spouse is stored without a personal code and, by the default of addMember, as
        // living. The question about a second spouse depends on this row.
        addMember(10, Year, 2, QStringLiteral("POP"), QStringLiteral("Ana"), QStringLiteral("2"));
        addMember(11, Year, 2, QStringLiteral("RUS"), QStringLiteral("Eva"), QStringLiteral("3"), childCode);
        addCodes({{QStringLiteral("1179"), QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("ABRUD-SAT")},
                  {QStringLiteral("999"), QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("MIC")}});
    }
    // Without a hint window the result is an empty string, so a missing message shows up as a
    // failed comparison and not as a crash.
    QString hint() const { return form.Hint1 ? form.Hint1->Text() : QString(); }
};

// Runs the dialog's modal call with act inside; the dialog is closed afterwards when act left it open.
template <class Call>
bool withDialog(QDialog &dialog, Call call, std::function<void()> act)
{
    // Registered before call() runs, since the modal call gives control back only when the dialog
    // has closed.
    testsupport::whenShown(dialog, [&dialog, act] {
        act();
        // A refused save leaves the dialog visible, and the modal call would then never return. A
        // dialog that already closed by saving is not touched, so its result stays true.
        if (dialog.isVisible())
            dialog.reject();
    });
    return call();
}

void press(QPushButton *button)
{
    button->click();
}

} // namespace

TEST(MemberDialog, FirstMemberNeedsTwoPressesToBecomeHead)
{
    Dialogs d;
    TOmAdd dialog;
    dialog.Reg = d.reg;
    dialog.Year = Year;
    dialog.ClearMemberDialog();
    // Household 20 has no rows in the register, so the person entered at rank 1 is its first
    // member. Rank and relation are locked in that case.
    const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog(QStringLiteral("Adaugare persoana"), "20", "1"); }, [&] {
        EXPECT_FALSE(dialog.NrRand->isEnabled());
        EXPECT_FALSE(dialog.Denum->isEnabled());
        dialog.Nume->setText(QStringLiteral("NOU"));
        dialog.Prenume->setText(QStringLiteral("  ion-vasile  maria"));
        // The first press is refused but sets the relation to head by itself, which is why the
        // second press passes with no further input.
        press(dialog.MemoBut);
        EXPECT_EQ(d.hint(), QStringLiteral("La randul 1 NU puteti avea decat Cap de gospodarie!"));
        EXPECT_EQ(dialog.Denum->currentText(), QStringLiteral("cap de gospodarie"));
        EXPECT_TRUE(dialog.isVisible());
        press(dialog.MemoBut);
    });
    EXPECT_TRUE(ok);
    // Outer and doubled spaces are gone, and the parts after a space or a hyphen start with a
    // capital.
    EXPECT_EQ(dialog.Prenume->text(), QStringLiteral("Ion-Vasile Maria"));
    EXPECT_EQ(dialog.MemberValues().cod, QStringLiteral("1"));
}

TEST(MemberDialog, RefusalsLeaveTheDialogOpen)
{
    struct Case {
        QString rank, nume, prenume, cnp, message;
    };
    // Each row spoils one field and keeps the others acceptable, so the message can be tied to
    // that field. The blank first name shows that spaces count as missing, and the last code has
    // the full thirteen digits, so length alone is not enough.
    const QList<Case> cases{
        {"0", "POP", "Ion", "", "Numar rand incorect!"},
        {"3", "", "Ion", "", "Nume incorect!"},
        {"3", "POP", " ", "", "Prenume incorect!"},
        {"3", "POP", "Ion", "1234567890123", "CNP incorect!"},
    };
    for (const Case &c : cases) {
        // A new fixture for each case keeps the hint of the previous case from satisfying this
        // one.
        Dialogs d;
        TOmAdd dialog;
        dialog.Reg = d.reg;
        dialog.Year = Year;
        dialog.ClearMemberDialog();
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog("Adaugare persoana", "10", "3"); }, [&] {
            dialog.NrRand->setText(c.rank);
            dialog.Nume->setText(c.nume);
            dialog.Prenume->setText(c.prenume);
            dialog.CNP->setText(c.cnp);
            // A child relation keeps the rules for heads and spouses out of these cases.
            TForm1::SelectComboText(dialog.Denum, QStringLiteral("fiu/fiica"));
            press(dialog.MemoBut);
            EXPECT_TRUE(dialog.isVisible()) << c.message.toStdString();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(d.hint(), c.message);
    }
}

TEST(MemberDialog, HeadChosenAtAnotherRankIsMovedToRankOneThenAsked)
{
    Dialogs d;
    TOmAdd dialog;
    dialog.Reg = d.reg;
    dialog.Year = Year;
    dialog.ClearMemberDialog();
    // One answer is enough for two presses: the first only moves the rank and shows a hint, the
    // second asks.
    TScriptedAnswers answers(d.box, {TErori::ResultDa});
    const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog("Modificare date", "10", "2"); }, [&] {
        dialog.Nume->setText(QStringLiteral("POP"));
        dialog.Prenume->setText(QStringLiteral("Ana"));
        // Rank 2 with the relation of head is a contradiction. The dialog settles it by writing 1
        // into NrRand and staying open, and since household 10 already has a head at rank 1, going
        // on means changing that head.
        TForm1::SelectComboText(dialog.Denum, QStringLiteral("cap de gospodarie"));
        press(dialog.MemoBut);
        EXPECT_EQ(d.hint(), QStringLiteral("Capul de gospodarie are Numar Rand = 1"));
        EXPECT_EQ(dialog.NrRand->text(), QStringLiteral("1"));
        press(dialog.MemoBut);
    });
    EXPECT_TRUE(ok);
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown().at(0).Title, QStringLiteral("Modificare Cap gospodarie"));
    EXPECT_EQ(answers.shown().at(0).Text, QStringLiteral("\rDoriti sa modificati Capul de gospodarie?"));
}

TEST(MemberDialog, DuplicateCodeAndSecondSpouseAreQuestions)
{
    Dialogs d;
    TOmAdd dialog;
    dialog.Reg = d.reg;
    dialog.Year = Year;
    // A code of another household's member: asked, and Nu leaves the dialog open.
    {
        // The dialog object is shared by all the blocks of this test, so what the previous block
        // typed has to be cleared first.
        dialog.ClearMemberDialog();
        TScriptedAnswers answers(d.box, {TErori::ResultNu});
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog("Adaugare persoana", "10", "3"); }, [&] {
            dialog.Nume->setText(QStringLiteral("POP"));
            dialog.Prenume->setText(QStringLiteral("Dan"));
            // The code belongs to Eva of household 11, while the dialog is working on household
            // 10.
            dialog.CNP->setText(d.childCode);
            TForm1::SelectComboText(dialog.Denum, QStringLiteral("fiu/fiica"));
            press(dialog.MemoBut);
            EXPECT_TRUE(dialog.isVisible());
        });
        // After Nu nothing is saved; the false result comes from withDialog rejecting the dialog
        // that stayed open.
        EXPECT_FALSE(ok);
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown().at(0).Title, QStringLiteral("Adaugare membru"));
    }
    // The head itself (rank 1) is not searched.
    {
        dialog.ClearMemberDialog();
        // No answers are scripted, because no question is expected.
        TScriptedAnswers answers(d.box, {});
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog("Modificare date", "11", "1"); }, [&] {
            dialog.Nume->setText(QStringLiteral("RUS"));
            dialog.Prenume->setText(QStringLiteral("Eva"));
            // The same code that raised a question above is stored at rank 2 of this household,
            // yet at rank 1 it passes without one.
            dialog.CNP->setText(d.childCode);
            TForm1::SelectComboText(dialog.Denum, QStringLiteral("cap de gospodarie"));
            press(dialog.MemoBut);
        });
        EXPECT_TRUE(ok);
        EXPECT_TRUE(answers.shown().isEmpty());
    }
    // A second living spouse is asked about and saved on Da; a deceased one is not asked about.
    for (const QString &deceased : {QStringLiteral("NU"), QStringLiteral("DA")}) {
        dialog.ClearMemberDialog();
        TScriptedAnswers answers(d.box, {TErori::ResultDa});
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteMemberDialog("Adaugare persoana", "10", "3"); }, [&] {
            // The relation is not set here: the test relies on the one the dialog opens with
            // counting as a spouse.
            dialog.Nume->setText(QStringLiteral("POP"));
            dialog.Prenume->setText(QStringLiteral("Maria"));
            TForm1::SelectComboText(dialog.Decedat, deceased);
            press(dialog.MemoBut);
        });
        EXPECT_TRUE(ok);
        // Ana already stands in household 10 as a living spouse, so Maria is a second one unless
        // she is marked as deceased. In the DA round the scripted answer stays unused.
        ASSERT_EQ(answers.shown().size(), deceased == u"NU" ? 1 : 0);
        if (deceased == u"NU") {
            EXPECT_EQ(answers.shown().at(0).Text,
                      QStringLiteral("Legile Romaniei nu permit mai multe sotii vii!!\rSunteti sigur ca e bine asa?"));
        }
    }
}

TEST(IdentificationDialog, RequiredFieldsAndCodes)
{
    struct Case {
        // Decides which fields are required: an empty locality is accepted for kind 1 and refused
        // for kind 2.
        int kind;
        QString name, code, locality, email;
        // Index in the TipExploat combo box; -1 means that nothing is selected, while 0 is already
        // a valid choice.
        int holding;
        QString message; // empty: saved
    };
    // The code may be empty, a personal code, or a company code with or without the RO prefix.
    // RO14399840 passes and RO14399841 fails, although they differ only in the last digit, so the
    // check digit is really computed.
    const QList<Case> cases{
        {1, "POP ION", "", "", "", 0, ""},
        {1, "", "", "", "", 0, "Lipseste Numele!"},
        {1, "POP ION", "", "", "", -1, "Lipseste Tipul exploatatiei!"},
        {2, "POP ION", "", "", "", 1, "Lipseste Localitatea domiciliului fiscal!"},
        {2, "POP ION", "", "ABRUD", "", 1, ""},
        {1, "POP ION", "", "", "ion@sat", 0, "Email incorect!"},
        {1, "POP ION", "", "", "ion@primaria.ro", 0, ""},
        {1, "SC AGRO", "RO14399840", "", "", 0, ""},
        {1, "SC AGRO", "14399840", "", "", 0, ""},
        {1, "SC AGRO", "RO14399841", "", "", 0, "Asta nu e nici CNP, nici CUI!"},
        {1, "POP ION", "1234567890123", "", "", 0, "Asta nu e nici CNP, nici CUI!"},
        {1, "POP ION", codes::valid(7), "", "", 0, ""},
    };
    for (const Case &c : cases) {
        Dialogs d;
        TModiIdentif dialog;
        dialog.Reg = d.reg;
        dialog.Year = Year;
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteIdentification("10", c.kind); }, [&] {
            dialog.Nume1->setText(c.name);
            dialog.CNP1->setText(c.code);
            // The text is typed into the editable combo box, so the locality need not be among its
            // entries.
            dialog.Loc2->setEditText(c.locality);
            dialog.Email->setText(c.email);
            dialog.TipExploat->setCurrentIndex(c.holding);
            press(dialog.MemoBut);
        });
        // An empty expected message means that the dialog must save; any other text means that it
        // must refuse.
        EXPECT_EQ(ok, c.message.isEmpty()) << c.message.toStdString() << " " << c.code.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(d.hint(), c.message);
        }
        EXPECT_EQ(dialog.CNP1->text(), c.code); // the code is kept as typed
    }
    TModiIdentif dialog;
    // Kind 3 is turned down without a window, so the call needs no withDialog to close it.
    // Entities have their own dialog.
    EXPECT_FALSE(dialog.ExecuteIdentification("10", 3));
}

TEST(IdentificationDialog, DuplicateCodeAskedForAnotherHouseholdNeverForTheOwnHead)
{
    Dialogs d;
    TModiIdentif dialog;
    dialog.Reg = d.reg;
    dialog.Year = Year;
    // The same code is entered for both households. It belongs to the head of 10, so there it is
    // the household's own, while for 11 it is a duplicate.
    for (const auto &[idid, asked] : {std::pair{"10", false}, std::pair{"11", true}}) {
        TScriptedAnswers answers(d.box, {TErori::ResultNu});
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteIdentification(idid, 1); }, [&] {
            dialog.Nume1->setText(QStringLiteral("POP ION"));
            dialog.CNP1->setText(d.headCode);
            dialog.TipExploat->setCurrentIndex(0);
            press(dialog.MemoBut);
        });
        // The question is answered with Nu, so being asked and being saved exclude each other
        // here.
        EXPECT_EQ(ok, !asked) << idid;
        ASSERT_EQ(answers.shown().size(), asked ? 1 : 0) << idid;
        if (asked) {
            EXPECT_EQ(answers.shown().at(0).Title, QStringLiteral("Verificare CNP/CUI"));
            // The fixture stores no INIT for the head, which leaves a bare dot between surname and
            // first name. DEALU is the locality of the volume that holds household 10.
            EXPECT_TRUE(answers.shown().at(0).Text.startsWith(QStringLiteral("CNP/CUI mai exista la POP . Ion loc. DEALU")));
        }
    }
}

TEST(IdentificationDialog, TypedLocalityTakesItsStoredCode)
{
    Dialogs d;
    // Gives the register a row in which ABRUD is stored together with code 1179.
    d.addPosition(12, 1, 9, {{QStringLiteral("LOC2"), QStringLiteral("ABRUD")}, {QStringLiteral("SIRUTA2"), QStringLiteral("1179")}});
    TModiIdentif dialog;
    dialog.Reg = d.reg;
    // The result is ignored: nothing is saved, and withDialog closes the dialog after the checks.
    withDialog(dialog, [&] { return dialog.ExecuteIdentification("10", 2); }, [&] {
        dialog.Loc2->setEditText(QStringLiteral("ABRUD"));
        EXPECT_EQ(dialog.Siruta2->text(), QStringLiteral("1179"));
        // One more syllable makes it an unknown locality. The code has to be emptied, or 1179
        // would stay beside a place it does not belong to.
        dialog.Loc2->setEditText(QStringLiteral("ABRUDEL"));
        EXPECT_EQ(dialog.Siruta2->text(), QString());
    });
}

TEST(EntityDialog, SirutaCodesAndTheTwoPressSaveOfASubunit)
{
    Dialogs d;
    TModiIdentif2 dialog;
    dialog.Reg = d.reg;
    struct Case {
        QString seat, representative, message;
    };
    // Seat and representative are checked separately: in the third row the seat is valid and the
    // representative alone causes the refusal.
    const QList<Case> cases{
        {"999", "1179", "Cod SIRUTA lipsa sau inexistent pe Pamant!"},  // in the list but below 1000
        {"0", "1179", "Cod SIRUTA lipsa sau inexistent pe Pamant!"},
        {"1179", "1180", "Cod SIRUTA lipsa sau inexistent pe Pamant!"}, // not in the list
        {"1179", "1179", ""},
    };
    for (const Case &c : cases) {
        const bool ok = withDialog(dialog, [&] { return dialog.ExecuteEntityIdentification(3); }, [&] {
            // The subunit fields are shown for kind 4 and hidden for kind 3.
            EXPECT_FALSE(dialog.Tip4P->isVisible());
            dialog.Nume3->setText(QStringLiteral("AGRO SRL"));
            dialog.TipExploat->setCurrentIndex(0);
            dialog.Siruta3->setText(c.seat);
            dialog.SirutaR->setText(c.representative);
            press(dialog.MemoBut);
        });
        EXPECT_EQ(ok, c.message.isEmpty()) << c.seat.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(d.hint(), c.message);
        }
    }

    const bool ok = withDialog(dialog, [&] { return dialog.ExecuteEntityIdentification(4); }, [&] {
        EXPECT_TRUE(dialog.Tip4P->isVisible());
        dialog.Nume3->setText(QStringLiteral("AGRO SRL"));
        dialog.Jud3->setEditText(QStringLiteral("ALBA"));
        dialog.Loc3->setEditText(QStringLiteral("ABRUD"));
        dialog.TipExploat->setCurrentIndex(1);
        dialog.Siruta3->setText(QStringLiteral("1179"));
        dialog.SirutaR->setText(QStringLiteral("1179"));
        // The subunit name and locality must be empty for the first press to fill them from the
        // seat.
        dialog.Nume4->clear();
        dialog.Loc4->clear();
        // This press copies name, county and locality of the seat into the subunit and leaves the
        // dialog open, so that the copied values can be seen before the second attempt saves them.
        press(dialog.MemoBut);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Nume4->text(), QStringLiteral("AGRO SRL"));
        EXPECT_EQ(dialog.Jud4->currentText(), QStringLiteral("ALBA"));
        EXPECT_EQ(dialog.Loc4->text(), QStringLiteral("ABRUD"));
        // Enter on the last field of the form saves.
        dialog.CodExpl4->setFocus();
        QTest::keyClick(dialog.CodExpl4, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    // Kinds 1 and 2 belong to the identification dialog, so this one returns false for 2 without
    // opening.
    EXPECT_FALSE(dialog.ExecuteEntityIdentification(2));
}
