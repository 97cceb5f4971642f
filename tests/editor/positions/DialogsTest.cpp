/*
 * Drives the volume dialog with key presses and button clicks and checks what adding, modifying
 * and deleting a volume leave in the tables and in the log. A dialog test first hands whenShown a
 * lambda that plays the user, then makes the call that shows the dialog; the lambda has to be
 * registered first because that call returns when the dialog is closed. Message boxes are answered
 * from a TScriptedAnswers list, which also keeps their titles and texts for checking. The last
 * test leaves the dialogs aside and builds a store from the program's own context.
 */
#include "tests/editor/positions/WindowsFixture.h"

#include "core/controls/NumarF.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/positions/ProgramStore.h"
#include "platform/base/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace positions;

namespace {

using positionstest::Windows;
using positionstest::whenShown;

// A null siruta leaves the code box as it stands, while an empty but non-null string would
// overwrite it. Callers pass {} for the first case.
void fillVolume(TVolAdd &d, const QString &locality, const QString &siruta, const QString &volum, const QString &nrfile)
{
    // Changing the locality can change the code box too, as the adding test shows, so the code has
    // to be written after it.
    d.LocalitC->setEditText(locality);
    if (!siruta.isNull())
        d.SirutaC->setEditText(siruta);
    d.VolumE->setText(volum);
    d.NrFileE->setText(nrfile);
}

} // namespace

TEST(VolumeDialog, RefusesWhatIsMissingAndADuplicateAndStaysOpen)
{
    struct Case {
        const char *locality, *volum, *nrfile, *hint;
    };
    // Each row breaks one rule and keeps the others: volume number 0 counts as missing, so does an
    // empty position count, a one-letter locality is incomplete, and ARINI volume 3 is the one
    // added just below.
    const Case cases[] = {
        {"ARINI", "0", "50", "Lipseste numarul volumului!"},
        {"ARINI", "4", "", "Lipseste numarul de pozitii!"},
        {"A", "4", "50", "Numele localitatii este incomplet!"},
        {"ARINI", "3", "50", "Volumul exista deja !!"},
    };
    Windows w;
    w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hint);
        // ExecuteVolumeDialog is called directly here, so the test fills the locality list itself.
        // The tests that go through RunAddVolume do without this step.
        w.volumeDialog.FillVolumeLocalities(w.store);
        whenShown(w.volumeDialog, [&] {
            fillVolume(w.volumeDialog, QString::fromLatin1(c.locality), {}, QString::fromLatin1(c.volum),
                       QString::fromLatin1(c.nrfile));
            w.volumeDialog.MemoBut->click();
            EXPECT_EQ(w.hint(), QString::fromLatin1(c.hint));
            EXPECT_TRUE(w.volumeDialog.isVisible());
            // A refusal keeps the dialog open, so the lambda must close it, or the call below
            // would not return.
            w.volumeDialog.CloseBut->click();
        });
        EXPECT_FALSE(w.volumeDialog.ExecuteVolumeDialog(w.store, QStringLiteral("Adaugare volum nou"), {}));
        // The dialog is closed by now, so isVisible() would be false whatever the panel's state.
        // isVisibleTo tells whether the panel would show together with the dialog; it does when
        // modifying.
        EXPECT_FALSE(w.volumeDialog.Panel1->isVisibleTo(&w.volumeDialog));
    }
    EXPECT_EQ(w.count(QStringLiteral("Volume")), 1);
}

TEST(VolumeDialog, AddingShowsTheNewVolumeAndSaysSo)
{
    Windows w;
    w.addVolume(QStringLiteral("ARINI"), 1, 3, 100, QStringLiteral("111"));
    TScriptedAnswers answers(w.box, {TErori::ResultOK});
    whenShown(w.volumeDialog, [&] {
        // The first locality stands in the list with its code; a new one typed in small letters.
        EXPECT_EQ(w.volumeDialog.LocalitC->currentText(), QStringLiteral("ARINI"));
        EXPECT_EQ(w.volumeDialog.SirutaC->currentText(), QStringLiteral("111"));
        // Real key events are used instead of setEditText, so the box reacts as it does to a user.
        // The typed "bogdanesti" must come out as BOGDANESTI in the selection and in the table.
        w.volumeDialog.LocalitC->lineEdit()->clear();
        QTest::keyClicks(w.volumeDialog.LocalitC->lineEdit(), QStringLiteral("bogdanesti"));
        EXPECT_EQ(w.volumeDialog.SirutaC->currentText(), QString()); // not in the list: no code
        fillVolume(w.volumeDialog, w.volumeDialog.LocalitC->currentText(), QStringLiteral("222"), QStringLiteral("3"),
                   QStringLiteral("50"));
        w.volumeDialog.MemoBut->click();
    });
    EXPECT_TRUE(RunAddVolume(w.store, w.volumeDialog, w.hooks));
    // The selection reads locality/type/volume. Number 3 is accepted although ARINI already has a
    // volume 3, because the duplicate check goes by locality.
    EXPECT_EQ(w.selected, QStringList{QStringLiteral("BOGDANESTI/1/3")});
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown().first().Title, QStringLiteral("Adaugare volum"));
    EXPECT_EQ(answers.shown().first().Text, QStringLiteral("Volumul a fost adaugat cu succes!"));
    const std::optional<VolumeRow> added = FindVolume(w.store, QStringLiteral("BOGDANESTI"), 1, 3);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->fields.siruta, QStringLiteral("222"));
    EXPECT_EQ(added->fields.nrfile, 50);
}

// The volume is saved under its unchanged number 3, so the duplicate check must not count the
// volume itself. With the renumber box ticked, its positions 1 and 7 become 1 and 2.
TEST(VolumeDialog, ModifyingKeepsItsOwnNumberAndRenumbersWhenAsked)
{
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100, QStringLiteral("111"));
    w.addPosition(volume, 7);
    whenShown(w.volumeDialog, [&] {
        EXPECT_TRUE(w.volumeDialog.Panel1->isVisible());
        EXPECT_EQ(w.volumeDialog.LocalitC->currentText(), QStringLiteral("ARINI"));
        EXPECT_EQ(w.volumeDialog.SirutaC->currentText(), QStringLiteral("111"));
        EXPECT_EQ(w.volumeDialog.VolumE->text(), QStringLiteral("3"));
        w.volumeDialog.SirutaC->setEditText(QString()); // an empty code keeps the stored one
        w.volumeDialog.NrFileE->setText(QStringLiteral("120"));
        w.volumeDialog.RenumC->setChecked(true);
        w.volumeDialog.MemoBut->click();
    });
    EXPECT_TRUE(RunModifyVolume(w.store, w.volumeDialog, w.page(volume, w.firstPosition(volume), 2), w.hooks));
    EXPECT_EQ(w.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ")), (QList<qint64>{1, 2}));
    const std::optional<VolumeRow> changed = FindVolume(w.store, QStringLiteral("ARINI"), 1, 3);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->fields.nrfile, 120);
    EXPECT_EQ(changed->fields.siruta, QStringLiteral("111"));
}

TEST(VolumeDialog, DeletingAsksTwiceAndANoWritesNothing)
{
    // The three ways to back out: no to the first question, yes and then no to the second, and
    // cancel at the first.
    const QList<QList<int>> refusals = {{TErori::ResultNu}, {TErori::ResultDa, TErori::ResultNu}, {TErori::ResultRenunt}};
    for (const QList<int> &answersGiven : refusals) {
        // A new register for each refusal, so a write caused by one cannot show up in, or be
        // hidden by, the next.
        Windows w;
        const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
        const auto before = w.snapshot();
        const QStringList logBefore = w.logRows();
        TScriptedAnswers answers(w.box, answersGiven);
        EXPECT_FALSE(RunDeleteVolume(w.store, w.page(volume, w.firstPosition(volume), 1), w.hooks));
        EXPECT_EQ(w.snapshot(), before);
        EXPECT_EQ(w.logRows(), logBefore);
    }
    Windows w;
    const VolumeRow volume = w.addVolume(QStringLiteral("ARINI"), 1, 3, 100);
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultDa});
    EXPECT_TRUE(RunDeleteVolume(w.store, w.page(volume, w.firstPosition(volume), 1), w.hooks));
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown().at(0).Text, QStringLiteral("Doriti sa stergeti Volumul 3 din ARINI ??"));
    EXPECT_EQ(answers.shown().at(1).Text, QStringLiteral("ATENTIE !\rIl stergem de tot de tot !!\rSigur continuam ?"));
    EXPECT_EQ(w.count(QStringLiteral("Volume")), 0);
    // The new volume came with a first position, so an empty Cap1 shows that the delete also
    // reached the rows of the positions.
    EXPECT_EQ(w.count(QStringLiteral("Cap1")), 0);
}

TEST(VolumeDialog, EnterMovesToTheNextFieldAndEscapeClosesWithoutAccepting)
{
    Windows w;
    w.volumeDialog.FillVolumeLocalities(w.store);
    whenShown(w.volumeDialog, [&] {
        // The window's own focus, which does not wait for the window to become active.
        w.volumeDialog.VolumE->setFocus();
        QTest::keyClick(w.volumeDialog.VolumE, Qt::Key_Return);
        EXPECT_EQ(w.volumeDialog.focusWidget(), w.volumeDialog.NrFileE);
        // The editable lists move on as well, and the next key lands in the next field.
        const std::pair<QComboBox *, QWidget *> lists[] = {{w.volumeDialog.LocalitC, w.volumeDialog.TipRAC},
                                                           {w.volumeDialog.SirutaC, w.volumeDialog.VolumE}};
        // The key goes to whichever widget holds the focus, as it would from a keyboard, so a list
        // that passes its focus on to an inner widget is covered too.
        for (const auto &[list, next] : lists) {
            list->setFocus();
            QTest::keyClick(w.volumeDialog.focusWidget(), Qt::Key_Return);
            EXPECT_EQ(w.volumeDialog.focusWidget(), next) << list->objectName().toStdString();
        }
        // If Enter left the focus in the code box, the 7 would change its "12" and the cleared
        // volume box would stay empty.
        w.volumeDialog.SirutaC->setEditText(QStringLiteral("12"));
        w.volumeDialog.VolumE->clear();
        w.volumeDialog.SirutaC->setFocus();
        QTest::keyClick(w.volumeDialog.focusWidget(), Qt::Key_Return);
        QTest::keyClick(w.volumeDialog.focusWidget(), Qt::Key_7);
        EXPECT_EQ(w.volumeDialog.SirutaC->currentText(), QStringLiteral("12"));
        EXPECT_EQ(w.volumeDialog.VolumE->text(), QStringLiteral("7"));
        // The fields hold a complete, acceptable volume before Escape is pressed, so the missing
        // row below is due to Escape and not to a failed check.
        fillVolume(w.volumeDialog, QStringLiteral("ARINI"), {}, QStringLiteral("1"), QStringLiteral("10"));
        QTest::keyClick(w.volumeDialog.NrFileE, Qt::Key_Escape);
    });
    EXPECT_FALSE(w.volumeDialog.ExecuteVolumeDialog(w.store, QStringLiteral("Adaugare volum nou"), {}));
    EXPECT_EQ(w.count(QStringLiteral("Volume")), 0);
}

TEST(ProgramStore, WorksOnTheProgramsDatabaseAndWritesItsLog)
{
    Windows w;
    // The context must have its database set before a store is made from it; without one the call
    // throws instead of returning an unusable store.
    EXPECT_THROW(ProgramStore(w.form.Context), platform::Error); // no database open yet
    w.form.Context.Db = &w.db;
    w.form.Context.DataFolder = w.dataFolder();
    const RegisterStore store = ProgramStore(w.form.Context);
    EXPECT_EQ(store.dataFolder(), w.dataFolder());
    EXPECT_EQ(store.years.first(), 2020);
    // The entry year 2019 is one before the store's first year, 2020.
    AddVolume(store, {QStringLiteral("ARINI"), 1, {}, 1, 10}, 2019);
    // The filter compares the whole sentence, so the number, type, locality and position count in
    // the log text are all fixed by this check.
    EXPECT_EQ(w.count(QStringLiteral("Log"), QStringLiteral("WHERE ACTIUNE = 'Adaugare volum 1 tip 1 loc.ARINI, 10 pozitii.'")),
              1);
}
