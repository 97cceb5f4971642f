/*
 * Runs the position dialog and the list's delete and renumber commands from the question asked to
 * the rows stored. The user's part in the dialog is a lambda given to whenShown before the run
 * starts, and the message boxes take their answers in order from TScriptedAnswers. The page passed
 * to a run stands for the list on screen: the volume, the selected position, how many rows are
 * listed and, where given, the year in work. Several tests depend on that page differing from the
 * table, since positions entered in a later year exist but are not listed. Refusals are checked by
 * comparing a snapshot taken before with one taken after.
 */
#include "tests/editor/positions/WindowsFixture.h"

#include "core/controls/NumarF.h"
#include "core/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace positions;
using positionstest::Windows;
using positionstest::whenShown;

namespace {

// Types a position's number (and role number) and presses "Memoreaza" once.
void typeAndAccept(TModiROL &d, const QString &poz, const QString &rol = QStringLiteral("0"))
{
    // With the default role "0" the runs below ask no question about the role, so their scripted
    // answers cover the number alone.
    d.PozitiaE->setText(poz);
    d.ROLE->setText(rol);
    d.MemoBut->click();
}

} // namespace

// Number 101 in a volume of 100 brings up the question twice: the first press is answered no and
// leaves the dialog open with its input, the second sends the same 101 and is answered yes.
TEST(PositionDialog, AddingPastTheVolumesSizeAsksAndTheNextNumberIsProposed)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    TScriptedAnswers answers(w.box, {TErori::ResultNu, TErori::ResultDa});
    whenShown(w.positionDialog, [&] {
        EXPECT_FALSE(w.positionDialog.VolumC->isEnabled()); // a new position goes to the list's volume
        EXPECT_EQ(w.positionDialog.VolumC->currentText(), QStringLiteral("3"));
        typeAndAccept(w.positionDialog, QStringLiteral("101"));
        EXPECT_TRUE(w.positionDialog.isVisible()); // "Nu": the dialog stays
        w.positionDialog.MemoBut->click();
    });
    const std::optional<QString> added =
        RunAddPosition(w.store, w.positionDialog, w.page(volume, w.firstPosition(volume), 1), w.hooks);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown().first().Title, QStringLiteral("Adaugare Pozitie"));
    EXPECT_EQ(answers.shown().first().Text, QStringLiteral("\rNumarul de pozitie depaseste 100 !\rContinuam asa?"));
    EXPECT_EQ(w.position(*added).poz, 101);
    // The new-position box was left unticked, so the entry year is 2019 and not the year in work.
    EXPECT_EQ(w.position(*added).anulIn, 2019);
    // The setting holds the added number plus one, 101 + 1 = 102, and the next dialog opens with
    // it. Closing that dialog without accepting must leave the setting alone, which the last line
    // checks.
    EXPECT_EQ(w.form.ReadMachineSetting(QStringLiteral("ULTIMAPOZ")), QStringLiteral("102"));

    whenShown(w.positionDialog, [&] {
        EXPECT_EQ(w.positionDialog.PozitiaE->text(), QStringLiteral("102"));
        w.positionDialog.CloseBut->click();
    });
    EXPECT_FALSE(RunAddPosition(w.store, w.positionDialog, w.page(volume, *added, 2), w.hooks).has_value());
    EXPECT_EQ(w.form.ReadMachineSetting(QStringLiteral("ULTIMAPOZ")), QStringLiteral("102"));
}

// Two questions in a fixed order: first the role already used in the locality, then the taken
// number. Yes to both puts the new position at 5 and pushes the old one to 6.
TEST(PositionDialog, ARoleNumberUsedInTheLocalityAndATakenNumberAreAskedFor)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    const QString five = w.addPosition(volume, 5, 0, QStringLiteral("R12"));
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultDa});
    whenShown(w.positionDialog, [&] {
        // The ticked box makes the entry year the page's year, 2022.
        w.positionDialog.PozNoua->setChecked(true);
        // The role is typed as r12 but is matched against, and stored as, R12.
        typeAndAccept(w.positionDialog, QStringLiteral("5"), QStringLiteral("r12"));
    });
    const std::optional<QString> added =
        RunAddPosition(w.store, w.positionDialog, w.page(volume, five, 2, 2022), w.hooks);
    ASSERT_TRUE(added.has_value());
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown().at(0).Title, QStringLiteral("Verificare ROL"));
    EXPECT_EQ(answers.shown().at(0).Text,
              QStringLiteral("ROLUL R12 exista in ARINI la Volumul 3\r pozitia 5 TIP 1!\rContinuam asa?"));
    EXPECT_EQ(answers.shown().at(1).Text, QStringLiteral("Pozitia 5 exista deja!\rDoriti sa inseram pozitia in acel loc ?"));
    EXPECT_EQ(w.position(*added).poz, 5);
    EXPECT_EQ(w.position(*added).rol, QStringLiteral("R12"));
    EXPECT_EQ(w.position(*added).anulIn, 2022);
    EXPECT_EQ(w.position(five).poz, 6);
}

TEST(PositionDialog, ANewPositionGoesToTheChosenVolumeEvenWhenTheListIsEmpty)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    // Moves all positions to 2024, so the list is empty although the volume still has its first
    // position. With no row to take the volume from, it has to come from the page's filter.
    w.db.execute(QStringLiteral("UPDATE %1 SET ANULIN = 2024").arg(w.store.table(QStringLiteral("Identificare"))));
    whenShown(w.positionDialog, [&] { typeAndAccept(w.positionDialog, QStringLiteral("2")); });
    const std::optional<QString> added = RunAddPosition(w.store, w.positionDialog, w.page(volume, {}, 0), w.hooks);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(w.position(*added).volume.idVol, volume.idVol);

    // A volume that the filter names but that does not exist: said, nothing written.
    ListPage missing = w.page(volume, {}, 0);
    // No lambda is registered for this run, so nothing would close the dialog: the message must
    // come, and the run end, without it being opened.
    missing.volume = QStringLiteral("4");
    const auto before = w.snapshot();
    TScriptedAnswers answers(w.box, {TErori::ResultOK});
    EXPECT_FALSE(RunAddPosition(w.store, w.positionDialog, missing, w.hooks).has_value());
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown().first().Text, QStringLiteral("Volumul 4 loc.ARINI TIP 1 nu exista!"));
    EXPECT_EQ(w.snapshot(), before);
}

TEST(PositionDialog, ModifyingKeepsTheStoredEntryYearUnlessTheBoxIsChanged)
{
    struct Case {
        const char *name;
        int stored;
        bool untick; // the box is clicked once (ticked <-> unticked)
        int expected;
    };
    // The year in work is 2023. An untouched box keeps the stored year, even 2021, which neither
    // state of the box would produce; ticking it gives 2023, and unticking it gives 2019.
    const Case cases[] = {
        {"2021 edited in 2023", 2021, false, 2021},
        {"2021 edited in 2023, box ticked", 2021, true, 2023},
        {"2023 edited in 2023, box unticked", 2023, true, 2019},
        {"2023 edited in 2023", 2023, false, 2023},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Windows w;
        const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
        const QString idId = w.addPosition(volume, 2, c.stored);
        whenShown(w.positionDialog, [&] {
            // The box opens ticked exactly when the stored year equals the year in work.
            EXPECT_EQ(w.positionDialog.PozNoua->isChecked(), c.stored == 2023);
            if (c.untick)
                w.positionDialog.PozNoua->click();
            w.positionDialog.MemoBut->click();
        });
        EXPECT_TRUE(RunModifyPosition(w.store, w.positionDialog, w.page(volume, idId, 2, 2023), w.hooks));
        EXPECT_EQ(w.position(idId).anulIn, c.expected);
    }
}

// The move is checked against the volume chosen in the dialog, not the one the position comes
// from. A target that does not exist gives a hint and keeps the dialog open; a number above the
// target's size gives a question.
TEST(PositionDialog, MovingChecksTheTargetVolumeAndItsSize)
{
    Windows w;
    const VolumeRow from = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    const VolumeRow small = w.addVolume(QStringLiteral("ARINI"), 1, 4, 5);
    const QString moved = w.addPosition(from, 2);
    TScriptedAnswers answers(w.box, {TErori::ResultDa});
    whenShown(w.positionDialog, [&] {
        TModiROL &d = w.positionDialog;
        EXPECT_TRUE(d.VolumC->isEnabled());
        // Only the type is changed, so the dialog looks for volume 3 of type 2, while the volume 3
        // that exists has type 1.
        d.TipRAC->setCurrentText(QStringLiteral("2"));
        d.MemoBut->click(); // no volume 3 of type 2
        EXPECT_EQ(w.hint(), QStringLiteral("Volumul 3 loc.ARINI TIP 2 nu exista!"));
        d.TipRAC->setCurrentText(QStringLiteral("1"));
        d.VolumC->setCurrentText(QStringLiteral("4"));
        typeAndAccept(d, QStringLiteral("6")); // above the 5 of volume 4, below the 100 of volume 3
    });
    EXPECT_TRUE(RunModifyPosition(w.store, w.positionDialog, w.page(from, moved, 2), w.hooks));
    // One question in all: the missing volume was reported by the hint and used up no answer.
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown().first().Text, QStringLiteral("\rNumarul de pozitie depaseste 5 !\rContinuam asa?"));
    EXPECT_EQ(w.position(moved).volume.idVol, small.idVol);
    EXPECT_EQ(w.position(moved).poz, 6);
    // After the move the list is sent to the target volume, in the same locality/type/volume form.
    EXPECT_EQ(w.selected, QStringList{QStringLiteral("ARINI/1/4")});
}

// The page lists one row, so deleting it becomes deleting the whole volume, with that command's
// two questions. The position of 2024, which the list does not show, goes as well.
TEST(PositionList, DeletingTheOnlyRowAsksTheVolumesQuestions)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    const QString later = w.addPosition(volume, 2, 2024); // not in the list of 2021
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultDa});
    EXPECT_EQ(RunDeletePosition(w.store, w.page(volume, w.firstPosition(volume), 1), w.hooks), Deleted::Volume);
    EXPECT_EQ(answers.shown().first().Title, QStringLiteral("Stergere volum"));
    EXPECT_EQ(w.count(QStringLiteral("Identificare")), 0);
    EXPECT_EQ(w.count(QStringLiteral("Cap1"), QStringLiteral("WHERE IDID = ?"), {later.toLongLong()}), 0);
}

TEST(PositionList, DeletingAPositionAsksAndANoWritesNothing)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    const QString two = w.addPosition(volume, 2);
    w.addPosition(volume, 3);
    const auto before = w.snapshot();
    {
        // The inner block ends this set of answers before the next set is put on the same box.
        TScriptedAnswers answers(w.box, {TErori::ResultNu});
        EXPECT_EQ(RunDeletePosition(w.store, w.page(volume, two, 3), w.hooks), Deleted::Nothing);
        EXPECT_EQ(answers.shown().first().Text, QStringLiteral("Doriti sa stergeti Pozitia 2 din Volumul 3 loc.ARINI ??"));
        EXPECT_EQ(w.snapshot(), before);
    }
    // The first yes deletes position 2, the second renumbers the later ones, so 1 and 3 become 1
    // and 2.
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultDa});
    EXPECT_EQ(RunDeletePosition(w.store, w.page(volume, two, 3), w.hooks), Deleted::Position);
    EXPECT_EQ(answers.shown().at(1).Text, QStringLiteral("Dupa stergere, renumerotam pozitiile urmatoare?"));
    EXPECT_EQ(w.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ")), (QList<qint64>{1, 2}));
}

// The volume has room for 2 and holds 3 positions, its first one and the two added here, so 3 - 2
// = 1 is missing. The user agrees to renumber, is told the shortfall, and nothing is written.
TEST(PositionList, RenumberingThatCannotFitSaysHowManyPositionsAreMissing)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 1, 2);
    w.addBarePosition(volume, 2);
    w.addBarePosition(volume, 3);
    const auto before = w.snapshot();
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultOK});
    EXPECT_FALSE(RunRenumberLocality(w.store, w.page(volume, w.firstPosition(volume), 3), w.hooks));
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown().at(0).Text,
              QStringLiteral("Doriti sa renumerotati localitatea ARINI TIP 1\rincepand cu volumul 1?"));
    EXPECT_EQ(answers.shown().at(1).Text, QStringLiteral("Nu aveti pozitii sufiecente in volume pentru renumerotare!\r"
                                                         "Mai adaugati volume pentru 1 pozitii!"));
    EXPECT_EQ(w.snapshot(), before);
}
