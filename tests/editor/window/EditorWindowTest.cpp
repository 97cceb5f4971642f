/*
 * Exercises the register editor window from end to end: the tests open it over a generated or an
 * empty commune, act on its widgets, and compare what it shows with what is read straight from the
 * database. Editor adds the readers for both sides, such as gridValues() for the screen and
 * expectedValues() for the tables. Since opening the editor blocks until it closes, callbacks and
 * scripted answers have to be in place before the step that raises a window or a box.
 * typeIntoCell() and typeAtFocus() send key events for the tests about saving an edit.
 */
#include "editor/window/EvidenteU.h"

#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/chapters/Chapters.h"
#include "editor/household/IdentificationPage.h"
#include "editor/household/MembersPage.h"
#include "editor/household/OmAddU.h"
#include "editor/household/OmFindU.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/HouseholdList.h"
#include "editor/logic/MemberLines.h"
#include "core/controls/NumarF.h"
#include "editor/positions/VolAddU.h"
#include "editor/grids/NiceGrid.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/WindowSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace hs = settings::halmexset;
using testsupport::whenShown;

const QDate Day = CommuneEditor::Day;

// A program folder whose data folder holds a generated commune of three localities, and the
// windows the editor reads.
struct Editor : CommuneEditor {
    explicit Editor(int households = 240)
        : CommuneEditor(households, 3)
    {
    }

    // Reads column 0 of the view's own model, in the order on screen, so a list that was not
    // reopened after a filter change differs from positionsOf().
    QStringList listPositions() const
    {
        QStringList out;
        const auto *model = editor.SMDBGrid3->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }

    // Runs the list query without the window. The year is a parameter here, while the window takes
    // it from the main form, so a caller has to pass the year selected there.
    QStringList positionsOf(const QString &loc, const QString &type, const QString &vol, int year)
    {
        editor::HouseholdListQuery q(form.Context.DataFolder, year);
        q.setFilter(loc, type, vol);
        sql::Dataset rows = q.open(db);
        QStringList out;
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value("POZ").toString();
        return out;
    }

    TNiceGrid *grid(const QString &name) const { return editor.findChild<TNiceGrid *>(name); }

    // Skips columns 0 and 1 and flattens the rest row by row. A grid of 4 columns and 2 rows gives
    // the cells (2,0), (3,0), (2,1), (3,1), which is the order expectedValues() produces too.
    QStringList gridValues(const QString &name) const
    {
        QStringList out;
        const TNiceGrid *g = grid(name);
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 2; c < g->ColCount(); ++c)
                out << g->Cells(c, r);
        return out;
    }

    // Works for tables that chapters::findByTable() knows, as its result is dereferenced
    // unchecked. The year is fixed at 2021, so compare with a grid while the main form is on 2021.
    QStringList expectedValues(const QString &table, qint64 idid)
    {
        QStringList out;
        for (const QStringList &row : editor::ReadChapterCells(db, form.Context.DataFolder, *chapters::findByTable(table), idid, 2021))
            out += row;
        return out;
    }

    qint64 currentIdid() const { return editor.HouseholdValue("IDID").toLongLong(); }
};

TEST(EditorWindow, OpensOnTheFirstLocalityTypeAndVolumeWithTheHeaderOfTheFirstRow)
{
    Editor e;
    const QStringList localities = editor::LocalityChoices(e.db, e.form.Context.DataFolder);
    // A second locality makes "the first one" a real choice; with a single locality the checks
    // below could not tell a right default from a lucky one.
    ASSERT_GE(localities.size(), 2);
    e.open([&] {
        EXPECT_EQ(e.editor.windowTitle(), "Evidenta gospodarii");
        EXPECT_EQ(e.editor.LocalitC->currentText(), localities[0]);
        const QStringList types = editor::TypeChoices(e.db, e.form.Context.DataFolder, localities[0]);
        EXPECT_EQ(e.editor.TipRAC->currentText(), types[0]);
        // The defaults depend on each other: the volume expected is the first of the first type of
        // the first locality, not the first volume of the commune.
        const QString vol = editor::VolumeChoices(e.db, e.form.Context.DataFolder, localities[0], types[0])[0];
        EXPECT_EQ(e.editor.VolumC->currentText(), vol);
        EXPECT_EQ(e.listPositions(), e.positionsOf(localities[0], types[0], vol, 2021));
        EXPECT_EQ(e.editor.PozAfis->text(), QString::number(e.listPositions().size()));
        EXPECT_EQ(e.editor.Anul->text(), "2021");
        EXPECT_EQ(e.editor.CurrentPage, 1);
        EXPECT_TRUE(e.editor.But[1]->isChecked());
        EXPECT_EQ(e.editor.PageControl1->currentWidget(), e.editor.P[1]);

        // The header and the memo follow the current row.
        EXPECT_EQ(e.editor.HeaderText(2), localities[0]);
        EXPECT_EQ(e.editor.HeaderText(3), types[0]);
        EXPECT_EQ(e.editor.HeaderText(4), vol);
        EXPECT_EQ(e.editor.HeaderText(5), e.listPositions()[0]);
        // Field 1 of the header is compared with column 1 of the list's first row, and the next
        // check keeps two empty texts from passing as a match.
        EXPECT_EQ(e.editor.HeaderText(1), e.editor.SMDBGrid3->model()->index(0, 1).data().toString());
        EXPECT_FALSE(e.editor.HeaderText(1).isEmpty());
        const QStringList members = editor::HouseholdMemberLines(e.db, e.form.Context.DataFolder, e.currentIdid(), 2021);
        EXPECT_EQ(e.editor.MemberLines(), members);
        if (!members.isEmpty()) {
            EXPECT_TRUE(members[0].startsWith("1. "));
        }
        // The name is in capitals here although the grid is called Cap2aS, so the lookup has to
        // ignore case. A grid without fixed rows gives an empty optional, as the next check
        // expects.
        EXPECT_EQ(e.editor.ChapterGridRows("CAP2AS")->captions.size(), 18);
        EXPECT_FALSE(e.editor.ChapterGridRows("Cap11S").has_value());
    });
    // Outside the editor the current household reads empty.
    EXPECT_TRUE(e.editor.HouseholdValue("NUMEAF").isNull());
    // HeaderText() and MemberLines() can still be called after closing, and have to come back
    // empty instead of keeping the last household.
    EXPECT_TRUE(e.editor.HeaderText(1).isEmpty());
    EXPECT_TRUE(e.editor.MemberLines().isEmpty());
}

TEST(EditorWindow, FilterListsCascade)
{
    Editor e;
    const QStringList localities = editor::LocalityChoices(e.db, e.form.Context.DataFolder);
    e.open([&] {
        // Changing the index sends the same signal as a choice by the user, so the lists below are
        // refilled by the editor's own handlers, not by the test.
        e.editor.LocalitC->setCurrentIndex(1);
        const QStringList types = editor::TypeChoices(e.db, e.form.Context.DataFolder, localities[1]);
        QStringList shownTypes;
        for (int i = 0; i < e.editor.TipRAC->count(); ++i)
            shownTypes << e.editor.TipRAC->itemText(i);
        EXPECT_EQ(shownTypes, types);
        const QStringList volumes = editor::VolumeChoices(e.db, e.form.Context.DataFolder, localities[1], types[0]);
        EXPECT_EQ(e.editor.VolumC->count(), volumes.size());
        EXPECT_EQ(e.listPositions(), e.positionsOf(localities[1], types[0], volumes[0], 2021));
        EXPECT_EQ(e.editor.HeaderText(2), localities[1]);

        // Another type refills the volumes; another volume only reopens the list, on its first row.
        e.editor.TipRAC->setCurrentIndex(e.editor.TipRAC->count() - 1);
        const QStringList last = editor::VolumeChoices(e.db, e.form.Context.DataFolder, localities[1], e.editor.TipRAC->currentText());
        EXPECT_EQ(e.editor.VolumC->count(), last.size());
        // The generated type may have a single volume, and then there is no second one to switch
        // to and this step is skipped.
        if (e.editor.VolumC->count() > 1) {
            e.editor.VolumC->setCurrentIndex(1);
            EXPECT_EQ(e.listPositions(), e.positionsOf(localities[1], e.editor.TipRAC->currentText(), last[1], 2021));
        }
        EXPECT_EQ(e.editor.CurrentRow(), 0);
    });
}

TEST(EditorWindow, APositionOf2022IsHiddenIn2021AndAnAllLaterVolumeDisablesTheChapters)
{
    Editor e;
    const QString loc = editor::LocalityChoices(e.db, e.form.Context.DataFolder)[0];
    const QString type = editor::TypeChoices(e.db, e.form.Context.DataFolder, loc)[0];
    const QString vol = editor::VolumeChoices(e.db, e.form.Context.DataFolder, loc, type)[0];
    const QStringList all = e.positionsOf(loc, type, vol, 2021);
    // Position 2 entered in 2022.
    const qint64 idvol = e.db.scalar("SELECT IDVOL FROM " + e.table("Volume") + " WHERE LOCALIT = ? AND TIPRA = ? AND VOLUM = ?",
                                     {loc, type.toInt(), vol.toInt()}).toLongLong();
    // ANULIN is the year from which the position counts: with 2022 it drops out of the 2021 list,
    // which becomes one row shorter, and is back when the main form moves to 2022.
    e.db.execute("UPDATE " + e.table("Identificare") + " SET ANULIN = 2022 WHERE IDVOL = ? AND POZ = 2", {idvol});
    e.open([&] {
        EXPECT_EQ(e.listPositions().size(), all.size() - 1);
        EXPECT_FALSE(e.listPositions().contains("2"));
    });
    // Index 1 of the year box is 2021, so index 2 is 2022.
    e.main.Anul->setCurrentIndex(2);
    e.open([&] { EXPECT_TRUE(e.listPositions().contains("2")); });

    e.main.Anul->setCurrentIndex(1);
    // The volume row itself stays, so the editor still opens on this volume, but with no household
    // in it for 2021.
    e.db.execute("UPDATE " + e.table("Identificare") + " SET ANULIN = 2023 WHERE IDVOL = ?", {idvol});
    e.open([&] {
        EXPECT_TRUE(e.listPositions().isEmpty());
        EXPECT_EQ(e.editor.PozAfis->text(), "0");
        // Page 1 is left out: it needs no current household, while pages 2 to 28 have nothing to
        // load without one.
        for (int n = 2; n <= 28; ++n)
            EXPECT_FALSE(e.editor.But[n]->isEnabled()) << n;
        EXPECT_FALSE(e.editor.AdevBut->isEnabled());
        EXPECT_TRUE(e.editor.HeaderText(1).isEmpty());
        // The script has to exist before the click, because the box waits for an answer inside
        // click().
        TScriptedAnswers answers(e.box, {TErori::ResultOK});
        e.editor.Button4->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, "\rNu aveti ce lista!");
    });
}

TEST(EditorWindow, MovingInTheListReloadsTheChapterPageButNotTheList)
{
    Editor e;
    e.open([&] {
        // On P1 a move loads nothing.
        e.editor.NavNext->click();
        EXPECT_EQ(e.editor.CurrentRow(), 1);
        EXPECT_EQ(e.editor.CurrentPage, 1);

        e.editor.But[7]->click(); // chapter 3
        EXPECT_EQ(e.editor.CurrentPage, 7);
        EXPECT_EQ(e.editor.PageControl1->currentWidget(), e.editor.P[7]);
        // The household is read after the move, so the grid is compared with the row now current
        // and not with the one the editor opened on.
        const qint64 second = e.currentIdid();
        EXPECT_EQ(e.gridValues("Cap3S"), e.expectedValues("Cap3", second));

        e.editor.NavNext->click();
        const qint64 third = e.currentIdid();
        // Without two different households the comparison after this move would prove nothing
        // about a reload.
        ASSERT_NE(third, second);
        EXPECT_EQ(e.editor.CurrentPage, 7);
        EXPECT_EQ(e.gridValues("Cap3S"), e.expectedValues("Cap3", third));
        EXPECT_EQ(e.editor.MemberLines(), editor::HouseholdMemberLines(e.db, e.form.Context.DataFolder, third, 2021));

        // The button of the page already loaded reloads nothing.
        e.db.execute("UPDATE " + e.table("Cap3") + " SET S3 = 12345 WHERE IDID = ? AND ANUL = 2021", {third});
        e.editor.But[7]->click();
        EXPECT_NE(e.grid("Cap3S")->Cells(2, 2), "1");
        // Going one row back and then forward returns to the same household, but through two
        // moves, and a move does reload the page.
        e.editor.NavPrior->click();
        e.editor.NavNext->click();
        EXPECT_EQ(e.grid("Cap3S")->Cells(2, 2), "1");
        EXPECT_EQ(e.grid("Cap3S")->Cells(3, 2), "23.45");

        // A move that arrives while a page loads never leaves it showing the other household.
        e.editor.But[1]->click();
        e.editor.MoveToRow(0);
        // The timer is armed before the click, so the move to row 3 comes at the first pass of the
        // event loop: during the page load if that handles events, otherwise in processEvents()
        // below. In both cases the grid has to end on the household of row 3, with the editor
        // enabled again.
        QTimer::singleShot(0, &e.editor, [&e] { e.editor.MoveToRow(3); });
        e.editor.But[16]->click(); // chapter 7
        QCoreApplication::processEvents();
        EXPECT_EQ(e.editor.CurrentRow(), 3);
        EXPECT_EQ(e.editor.CurrentPage, 16);
        EXPECT_EQ(e.gridValues("Cap7S"), e.expectedValues("Cap7", e.currentIdid()));
        EXPECT_FALSE(e.editor.IsBusy());
        EXPECT_TRUE(e.editor.isEnabled());
    });
}

TEST(EditorWindow, ShowRegisterEditorPositionsTheList)
{
    Editor e;
    const QString loc = editor::LocalityChoices(e.db, e.form.Context.DataFolder)[1];
    const QString type = editor::TypeChoices(e.db, e.form.Context.DataFolder, loc)[0];
    const QString vol = editor::VolumeChoices(e.db, e.form.Context.DataFolder, loc, type)[0];
    e.open(
        [&] {
            EXPECT_EQ(e.editor.LocalitC->currentText(), loc);
            EXPECT_EQ(e.editor.HeaderText(5), "5");
            // Positions count from 1 and rows from 0, so with no gap before it position 5 stands
            // on row 4.
            EXPECT_EQ(e.editor.CurrentRow(), 4);
        },
        loc, type, vol, "5");
    // The volumes are generated with 40 positions, so 999 does not exist; the filter is kept and
    // the list falls back to its first row.
    e.open([&] { EXPECT_EQ(e.editor.CurrentRow(), 0); }, loc, type, vol, "999");
    e.open(
        [&] {
            // An unknown locality does not fall back to the first one: the box stays without a
            // choice and the list stays empty.
            EXPECT_EQ(e.editor.LocalitC->currentIndex(), -1);
            EXPECT_TRUE(e.listPositions().isEmpty());
        },
        "NOWHERE", "1", "1", "1");
}

TEST(EditorWindow, ReadOnlyUserSeesNoEditingControlAndTheHandlerRefusesAWrite)
{
    Editor e;
    e.form.Context.ReadOnlyUser = 1;
    e.open([&] {
        QStringList visible;
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // for a button whose parent is not on screen, and would mix up the two cases.
        for (QPushButton *b : {e.editor.AddVolB, e.editor.ModiVolB, e.editor.DelVolB, e.editor.AddPozB, e.editor.ModiPozB,
                               e.editor.DelPozB, e.editor.RenumB, e.editor.SearchB, e.editor.AdevBut, e.editor.ExportB,
                               e.editor.Button4})
            if (!b->isHidden())
                visible << b->objectName();
        EXPECT_EQ(visible, QStringList({"SearchB", "AdevBut", "Button4"}));
        for (QWidget *w : {static_cast<QWidget *>(e.editor.Panel5), static_cast<QWidget *>(e.editor.Panel6),
                           static_cast<QWidget *>(e.editor.ModiDeclB)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        for (const TNiceGrid *g : e.editor.ChapterGrids)
            EXPECT_TRUE(g->ReadOnly()) << g->objectName().toStdString();

        // The Delete key and a double click reach no hidden button.
        TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(e.editor.SMDBGrid3, &del);
        // The signal is emitted directly, so the handler runs whatever the mouse handling of the
        // grid would have done.
        Q_EMIT e.editor.SMDBGrid3->doubleClicked(e.editor.SMDBGrid3->model()->index(0, 0));
        EXPECT_TRUE(answers.shown().isEmpty());

        // A handler that writes refuses by itself, whatever is visible.
        const QString idvol = e.editor.HouseholdValue("IDVOL").toString();
        // Called directly, past the hidden button. The row count below proves that the refusal
        // came before the delete and not just along with it.
        EXPECT_FALSE(e.editor.DeleteVolumeRow(idvol));
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, "\rNu aveti dreptul sa modificati datele!");
        EXPECT_EQ(e.db.scalar("SELECT COUNT(*) FROM " + e.table("Volume") + " WHERE IDVOL = ?", {idvol.toLongLong()}).toInt(), 1);
        // click() works on a hidden button as long as it is enabled, so this reaches the handler
        // too and raises the second refusal.
        e.editor.DelVolB->click();
        EXPECT_EQ(answers.shown().size(), 2);
    });
    // The same window is opened again with the right to write, so what the first opening hid and
    // locked has to be undone at the next one.
    e.form.Context.ReadOnlyUser = 0;
    e.open([&] {
        EXPECT_FALSE(e.editor.AddVolB->isHidden());
        EXPECT_FALSE(e.editor.ChapterGrids[0]->ReadOnly());
    });
}

TEST(EditorWindow, AddVolumeButtonWritesTheVolumeAndTheListShowsIt)
{
    Editor e;
    e.open([&] {
        const QString locality = e.editor.LocalitC->currentText();
        TVolAdd &dialog = *e.editor.VolAdd;
        // The dialog holds up the click on AddVolB until it closes, so the code that fills it in
        // is registered beforehand.
        whenShown(
            dialog,
            [&] {
                dialog.LocalitC->setCurrentIndex(dialog.LocalitC->findText(locality));
                dialog.TipRAC->setCurrentIndex(dialog.TipRAC->findText("1"));
                dialog.VolumE->setText("99");
                dialog.NrFileE->setText("10");
                dialog.MemoBut->click();
            },
            testsupport::LeftOpen::IsAFailure);
        TScriptedAnswers answers(e.box, {TErori::ResultOK});
        e.editor.AddVolB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, "Volumul a fost adaugat cu succes!");
        // The count is exactly 1, so the volume must not have existed before and the button must
        // not have written it twice.
        EXPECT_EQ(e.db.scalar("SELECT COUNT(*) FROM " + e.table("Volume") + " WHERE LOCALIT = ? AND TIPRA = 1 AND VOLUM = 99",
                              {locality})
                      .toInt(),
                  1);
        // After the dialog the editor's filter has moved to the new volume. The list is not empty
        // there: the volume comes with position 1 already in it.
        EXPECT_EQ(e.editor.LocalitC->currentText(), locality);
        EXPECT_EQ(e.editor.TipRAC->currentText(), "1");
        EXPECT_EQ(e.editor.VolumC->currentText(), "99");
        EXPECT_EQ(e.listPositions(), QStringList{"1"});
        EXPECT_FALSE(e.editor.IsBusy());
        EXPECT_TRUE(e.editor.isEnabled());
    });
}

TEST(EditorWindow, TheCheckReminderAfterMoreThanNinetyDaysAndItsPostponing)
{
    Editor e;
    int checks = 0;
    // Replaces the real check with a counter, so the test sees how often the reminder starts one
    // without running it.
    e.editor.Calls.startIntegrityCheck = [&checks] { ++checks; };
    // A reminder that shows where it must not, or that its answer leaves open, is closed and
    // fails the test, so a broken reminder never blocks the run on its modal box.
    bool shown = false;
    const auto expectReminder = [&](const std::function<void()> &answer) {
        shown = false;
        // answer is captured by value: the callback runs later, inside e.open(), when the
        // temporary function passed to expectReminder() is already gone. shown belongs to the test
        // and outlives both, so a reference is enough.
        whenShown(e.reminder, [&shown, answer] {
            shown = true;
            answer();
        }, testsupport::LeftOpen::IsAFailure);
    };
    const auto openWithoutReminder = [&] {
        // Looks every 5 ms while the editor's event loop runs. The timer is a local, so it stops
        // when the lambda returns and cannot close a reminder that a later step expects.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&e] {
            if (!e.reminder.isVisible())
                return;
            ADD_FAILURE() << "the check reminder showed";
            e.reminder.reject();
        });
        guard.start(5);
        e.open([] {});
    };

    // The two sides of the limit: 90 days is still quiet, 91 is the first count that asks.
    e.checkedDaysAgo(90);
    openWithoutReminder();
    EXPECT_EQ(checks, 0);

    e.checkedDaysAgo(91);
    // Accepting the reminder starts the check once. The replaced check writes no new date, so the
    // setting is still 91 days old for the next step.
    expectReminder([&] { e.reminder.MemoBut->click(); });
    e.open([] {});
    EXPECT_TRUE(shown);
    EXPECT_EQ(checks, 1);

    // Escape writes nothing and asks again at the next opening.
    expectReminder([&] { e.reminder.reject(); });
    e.open([] {});
    EXPECT_TRUE(shown);
    // The stored day is unchanged, which is why the opening after this one shows the reminder
    // again.
    EXPECT_EQ(e.form.ReadSettingNumber(hs::Const, hs::LastCheck).whole(), editor::DayNumber(Day) - 91);

    expectReminder([&] {
        e.reminder.AmanaB->setCurrentIndex(1);
        e.reminder.CloseBut->click();
    });
    e.open([] {});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(e.reminder.Postponed());
    // With choice 1 the setting moves from Day - 91 to Day - 90. That is within the limit today
    // and one past it tomorrow, when the same day number is 91 days old.
    EXPECT_EQ(e.form.ReadSettingNumber(hs::Const, hs::LastCheck).whole(), editor::DayNumber(Day) - 90);
    EXPECT_EQ(checks, 1);

    // Postponed for the rest of the run, even when the key says otherwise.
    e.form.WriteSetting(hs::Const, hs::LastCheck, "");
    openWithoutReminder();
    EXPECT_EQ(checks, 1);
}

TEST(EditorWindow, ANeverCheckedDatabaseShowsTheReminderAndUnbuiltChecksSaySo)
{
    Editor e;
    // An empty setting stands for a database that was never checked, and counts as overdue.
    e.form.WriteSetting(hs::Const, hs::LastCheck, "");
    bool shown = false;
    whenShown(e.reminder, [&] {
        shown = true;
        e.reminder.MemoBut->click();
    });
    // startIntegrityCheck is left unset in this test, so accepting the reminder leads to a message
    // box, which needs an answer for the opening to go on.
    TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
    e.open([] {});
    EXPECT_TRUE(shown);
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].Text.contains("nu este inca disponibil"));
}

TEST(EditorWindow, AnEmptyRegisterOffersTheImportAndOpensEmpty)
{
    // Zero households takes the other branch of the CommuneEditor constructor: the tables exist
    // but hold no rows.
    Editor e(0);
    int offered = 0;
    e.editor.Calls.importPreviousGeneration = [&offered] {
        ++offered;
        // Returning false stands for an import that did not take place, so the editor goes on and
        // opens over the empty register.
        return false;
    };
    e.open([&] {
        EXPECT_EQ(e.editor.LocalitC->count(), 0);
        EXPECT_TRUE(e.listPositions().isEmpty());
        EXPECT_FALSE(e.editor.But[4]->isEnabled());
    });
    EXPECT_EQ(offered, 1);

    // The import replaces every table: a read-only user is not offered it at all.
    e.form.Context.ReadOnlyUser = 1;
    // The counter stays at 1: this opening must not reach the import at all, and not merely ignore
    // its result.
    e.open([] {});
    EXPECT_EQ(offered, 1);
    e.form.Context.ReadOnlyUser = 0;

    // With no import connected the editor says so in a box, and that box needs an answer before
    // the opening can finish.
    e.editor.Calls.importPreviousGeneration = nullptr;
    TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
    e.open([] {});
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].Text.contains("nu este inca disponibil"));
}

TEST(EditorWindow, RecordPagesLoadTheirHouseholdsRows)
{
    Editor e;
    e.open([&] {
        // Without the parcels' and buildings' folders, pages P5 and P21 say so.
        e.editor.But[21]->click();
        EXPECT_EQ(e.editor.CurrentPage, 21);
        // The notice is checked before it is used, since a page without one would otherwise end
        // the whole run on a null pointer.
        ASSERT_TRUE(e.editor.PageNotice[21]);
        EXPECT_TRUE(e.editor.PageNotice[21]->text().contains("disponibil"));
        e.editor.But[5]->click();
        EXPECT_EQ(e.editor.CurrentPage, 5);
        ASSERT_TRUE(e.editor.PageNotice[5]);
        EXPECT_TRUE(e.editor.PageNotice[5]->text().contains("disponibila"));
        e.editor.But[3]->click();
        EXPECT_EQ(e.editor.SMDBGrid1->model()->rowCount(), e.editor.MemberLines().size());
    });
}

TEST(EditorWindow, TheSearchFindsAPositionElsewhereAndTheHouseholdPagesWorkOnIt)
{
    Editor e;
    // A household of another locality with at least two living members; a three-digit ROL is
    // the start of no other one.
    const QStringList localities = editor::LocalityChoices(e.db, e.form.Context.DataFolder);
    QString loc, type, vol, pos;
    qint64 idid = 0;
    // Runs from the last locality down to index 1 and leaves out index 0, where the editor opens,
    // so that the search has to change the filter. The first match stands: once idid is set, the
    // row loop is not entered again although the type and volume loops run on.
    for (int l = int(localities.size()) - 1; l >= 1 && !idid; --l)
        for (const QString &t : editor::TypeChoices(e.db, e.form.Context.DataFolder, localities[l]))
            for (const QString &v : editor::VolumeChoices(e.db, e.form.Context.DataFolder, localities[l], t)) {
                editor::HouseholdListQuery q(e.form.Context.DataFolder, 2021);
                q.setFilter(localities[l], t, v);
                sql::Dataset rows = q.open(e.db);
                for (rows.first(); !rows.eof() && !idid; rows.next()) {
                    const qint64 id = rows.value("IDID").toLongLong();
                    // Two living members are asked for because one of them is deleted further down
                    // and the household must still have somebody afterwards.
                    const int living = e.db.scalar("SELECT COUNT(*) FROM " + e.table("Cap1")
                                                       + " WHERE IDID = ? AND ANUL = 2021 AND DECEDAT <> 'DA'", {id})
                                           .toInt();
                    if (id >= 100 && id <= 999 && living >= 2 && t.toInt() <= 2) {
                        idid = id;
                        loc = localities[l], type = t, vol = v, pos = rows.value("POZ").toString();
                    }
                }
            }
    ASSERT_NE(idid, 0);
    ASSERT_NE(OmFind, nullptr);

    e.open([&] {
        // The search is worth testing only if the editor starts somewhere else; otherwise the
        // checks on the filter would pass without it.
        ASSERT_NE(e.editor.LocalitC->currentText(), loc);
        whenShown(*OmFind, [&] {
            OmFind->ROL->setText(QString::number(idid));
            OmFind->MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        e.editor.SearchB->click();
        EXPECT_EQ(e.editor.LocalitC->currentText(), loc);
        EXPECT_EQ(e.editor.VolumC->currentText(), vol);
        EXPECT_EQ(e.editor.HeaderText(5), pos);
        // Fatal, because everything below edits and counts the members of this household.
        ASSERT_EQ(e.currentIdid(), idid);

        e.editor.But[2]->click();
        EXPECT_EQ(e.editor.CurrentPage, 2);
        EXPECT_TRUE(e.editor.IdentificationPage->Tabel[0]->isVisible());
        EXPECT_TRUE(e.editor.IdentificationPage->TabelText[0]->text().startsWith("Denumire: " + e.editor.HeaderText(1)));

        e.editor.But[3]->click();
        EXPECT_EQ(e.editor.CurrentPage, 3);
        const QList<household::Member> members = e.editor.MembersPage->Members();
        EXPECT_EQ(e.editor.SMDBGrid1->model()->rowCount(), members.size());
        const QStringList linesBefore = e.editor.MemberLines();
        EXPECT_EQ(linesBefore.size(), members.size());
        int victim = 0;
        // There is no break, so this keeps the rank of the last living member whose cod is not 1.
        // Ranks start above 0, which lets 0 mean that none was found.
        for (const household::Member &m : members)
            if (m.cod != "1" && m.decedat != "DA")
                victim = m.rank;
        ASSERT_NE(victim, 0);

        // A member deleted on the page: the editor reopens its list on the same household.
        e.editor.MembersPage->SelectRank(victim);
        // The deletion asks for confirmation; a different answer would leave the member in place.
        TScriptedAnswers answers(e.box, {TErori::ResultDa});
        e.editor.MembersPage->DelOmB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        // The row count shows that the delete reached the table, and the checks after it that the
        // page and the member lines were read again.
        EXPECT_EQ(e.db.scalar("SELECT COUNT(*) FROM " + e.table("Cap1") + " WHERE IDID = ? AND ANUL = 2021", {idid}).toInt(),
                  members.size() - 1);
        // Reopening the list could land on its first row, so the household and the page are both
        // checked to be the ones from before.
        EXPECT_EQ(e.currentIdid(), idid);
        EXPECT_EQ(e.editor.CurrentPage, 3);
        EXPECT_EQ(e.editor.MembersPage->Members().size(), members.size() - 1);
        EXPECT_EQ(e.editor.MemberLines().size(), linesBefore.size() - 1);
    });
}

} // namespace

namespace {

// Types text into a chapter cell as the user does and leaves the cell.
void typeIntoCell(TNiceGrid &grid, int col, int row, const QString &text)
{
    // The focus and the current cell come first, because the first key goes to the grid itself and
    // the grid opens its cell editor from there.
    grid.setFocus();
    grid.setCurrentIndex(grid.CellModel().index(row, col));
    for (QChar ch : text) {
        // Worked out again for each key: in "12" the 1 goes to the grid, which opens the editor,
        // and the 2 goes to that editor.
        QWidget *target = grid.ActiveEditor() ? static_cast<QWidget *>(grid.ActiveEditor()) : static_cast<QWidget *>(&grid);
        QTest::keyClick(target, ch.toLatin1());
    }
    // Enter is sent only while a cell editor is open; without one it would act on the grid.
    if (grid.ActiveEditor())
        QTest::keyClick(grid.ActiveEditor(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits on a queued call
}

} // namespace

TEST(EditorWindow, AnEditReachesItsHouseholdAndChapterWhenThePageOrHouseholdChangesAtOnce)
{
    Editor e;
    e.open([&e] {
        e.editor.MoveToRow(1);
        const qint64 first = e.currentIdid();
        e.editor.But[7]->click(); // chapter 3
        typeIntoCell(*e.grid("Cap3S"), 2, 2, "5");
        // The running timer is the sign that the edit is still waiting to be stored, which is the
        // state the move below has to deal with.
        EXPECT_TRUE(e.editor.SaveTime->isActive());
        e.editor.NavNext->click(); // within the 50 ms
        const qint64 second = e.currentIdid();
        ASSERT_NE(second, first);
        EXPECT_FALSE(e.editor.SaveTime->isActive());
        // 5 hectares are 5 * 10000 = 50000 square metres. The row is looked up by the household
        // that was current while typing, not by the one the move led to.
        EXPECT_EQ(e.db.scalar("SELECT S3 FROM " + e.table("Cap3") + " WHERE IDID = ? AND ANUL = 2021", {first}).toLongLong(), 50000);
        EXPECT_EQ(e.editor.EditedRow, 2);
        // Sorted with the newest entry first, so the single value returned is the text logged for
        // the last save.
        const QString logged = e.db.scalar("SELECT ACTIUNE FROM " + e.table("Log") + " ORDER BY IDLOG DESC").toString();
        EXPECT_TRUE(logged.endsWith(" CAP.3, randul 2")) << logged.toStdString();

        // A chapter-9 edit and a page change at once: chapter 9 is stored, for this household.
        e.editor.But[18]->click();
        // Grid row 0 is field N1, and this chapter stores the number as typed: 4 stays 4, without
        // the factor of chapter 3.
        typeIntoCell(*e.grid("Cap9S"), 2, 0, "4");
        e.editor.But[4]->click();
        EXPECT_EQ(e.editor.CurrentPage, 4);
        EXPECT_EQ(e.db.scalar("SELECT N1 FROM " + e.table("Cap9") + " WHERE IDID = ? AND ANUL = 2021", {second}).toLongLong(), 4);
    });
}

TEST(EditorWindow, AFailedSaveShowsItsBoxAndLeavesTheEditorUsableWithTheTypedValue)
{
    Editor e;
    e.open([&e] {
        e.editor.But[18]->click(); // chapter 9
        // The database lets go of its tables before the file is removed, since Windows normally
        // refuses to delete a file that is still open. The page was loaded before that, so what
        // fails is the save and not the load.
        e.db.releaseAll();
        ASSERT_TRUE(QFile::remove(schema::tableFile(e.form.Context.DataFolder, "Cap9")));
        TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
        typeIntoCell(*e.grid("Cap9S"), 2, 3, "7");
        // Saves at once instead of waiting for the timer, so the box has been shown and answered
        // by the time of the next line.
        e.editor.FlushPendingSave();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, "Memorare modificari");
        EXPECT_EQ(answers.shown()[0].Text, "Eroare la memorarea datelor!\rNu s-a memorat modificarea.");
        EXPECT_TRUE(e.editor.isEnabled());
        EXPECT_FALSE(e.editor.IsBusy());
        // The page is not reloaded after the failure, so the user can see what was typed and has
        // not been stored.
        EXPECT_EQ(e.grid("Cap9S")->Cells(2, 3), "7");
    });
}

namespace {

// Keys as the keyboard gives them: each goes to the control that has the focus at that moment;
// '\n' is Enter. After an Enter the cell's save runs before the next key.
void typeAtFocus(Editor &e, const QString &keys)
{
    for (QChar ch : keys) {
        // Asked for again before each key, because a key can open a cell editor and Enter can hand
        // the focus back to the grid.
        QWidget *target = QApplication::focusWidget();
        // A fatal assertion in a helper returns from the helper alone; the test that called it
        // goes on and fails at its own checks.
        ASSERT_NE(target, nullptr) << "no control has the focus before '" << QString(ch).toStdString() << "'";
        if (ch != u'\n') {
            QTest::keyClick(target, ch.toLatin1());
            continue;
        }
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid commits on a queued call
        // Waiting also runs the event loop, which the save timer needs in order to fire. The timer
        // stops before the save is over, so IsBusy() is checked as well; 5000 ms is the limit, not
        // a fixed delay.
        ASSERT_TRUE(QTest::qWaitFor([&e] { return !e.editor.SaveTime->isActive() && !e.editor.IsBusy(); }, 5000));
    }
}

} // namespace

TEST(EditorWindow, AColumnTypedDownWithEnterIsStoredWholeAndTheGridKeepsTheFocus)
{
    // One column to type into: the page button, the grid and its table, the cell to start at, and
    // the fields with the values expected in them. Rows count from 0 and fields from 1, so
    // firstRow 9 begins at SEMI10.
    struct Case {
        int button;
        const char *grid, *table;
        int column, firstRow;
        QStringList fields;
        QVariantList stored;
    };
    const Case cases[] = {
        {4, "Cap2aS", "Cap2A", 4, 0, {"LOC1", "LOC2", "LOC3"}, {10000, 20000, 30000}}, // hectares, stored in m2
        {16, "Cap7S", "Cap7", 2, 9, {"SEMI10", "SEMI11", "SEMI12"}, {1, 2, 3}},
    };
    Editor e(12);
    e.open([&] {
        e.editor.activateWindow();
        // Keyboard focus exists only in an active window; without this wait focusWidget() could
        // still be null when the first key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e.editor));
        const qint64 idid = e.currentIdid();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.grid);
            e.editor.But[c.button]->click();
            TNiceGrid &grid = *e.grid(c.grid);
            // Scrolled into view before its rectangle is taken, otherwise the click could fall
            // outside the viewport and miss the cell.
            grid.scrollTo(grid.CellModel().index(c.firstRow, c.column)); // the window fits the test's small screen
            const QRect cell = grid.visualRect(grid.CellModel().index(c.firstRow, c.column));
            // The click goes to the viewport, which is where an item view receives its mouse
            // events and what visualRect() is measured in.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            ASSERT_EQ(grid.currentIndex().row(), c.firstRow);
            // Each Enter stores the cell and moves one row down: from row 0 the values land in
            // rows 0, 1 and 2 and the current cell ends on row 3; from row 9 it ends on row 12.
            typeAtFocus(e, "1\n2\n3\n");
            EXPECT_EQ(QApplication::focusWidget(), &grid);
            EXPECT_EQ(grid.currentIndex(), grid.CellModel().index(c.firstRow + 3, c.column));
            sql::Dataset row = e.db.select("SELECT " + c.fields.join(", ") + " FROM " + e.table(c.table) + " WHERE IDID = ? AND ANUL = 2021",
                                           {idid});
            ASSERT_FALSE(row.eof());
            for (int i = 0; i < c.fields.size(); ++i)
                EXPECT_EQ(row.value(i).toLongLong(), c.stored[i].toLongLong()) << c.fields[i].toStdString();
        }
    });
}

TEST(EditorWindow, ANewHeadNamesOnlyAHouseholdThatHasNone)
{
    Editor e(12);
    const QString loc = editor::LocalityChoices(e.db, e.form.Context.DataFolder)[0];
    const QString type = editor::TypeChoices(e.db, e.form.Context.DataFolder, loc)[0];
    const QString vol = editor::VolumeChoices(e.db, e.form.Context.DataFolder, loc, type)[0];
    qint64 named = 0, unnamed = 0; // the first two households the editor lists
    {
        // The block ends the life of the open result set before the table it reads is updated
        // below.
        editor::HouseholdListQuery q(e.form.Context.DataFolder, 2021);
        q.setFilter(loc, type, vol);
        sql::Dataset rows = q.open(e.db);
        rows.first();
        named = rows.value("IDID").toLongLong();
        rows.next();
        unnamed = rows.value("IDID").toLongLong();
    }
    const auto nameOf = [&e](qint64 idid) {
        // The name is trimmed, so a field padded with blanks counts as empty; the plain string is
        // what a failed check can print.
        return e.db.scalar("SELECT NUME1 FROM " + e.table("Identificare") + " WHERE IDID = ?", {idid}).toString().trimmed().toStdString();
    };
    const std::string name = nameOf(named);
    ASSERT_FALSE(name.empty());
    // The second household loses its name while the first keeps it, so the two go through the same
    // steps and differ in this field alone.
    e.db.execute("UPDATE " + e.table("Identificare") + " SET NUME1 = '' WHERE IDID = ?", {unnamed});

    e.open([&] {
        ASSERT_TRUE(type == "1" || type == "2") << type.toStdString();
        // Rows 0 and 1 are the named and the unnamed household, in the order the query above
        // returned them.
        for (int row : {0, 1}) {
            e.editor.MoveToRow(row);
            e.editor.But[3]->click(); // the members
            TOmAdd &dialog = *e.editor.MembersPage->Dialog;
            testsupport::whenShown(dialog, [&dialog] {
                dialog.NrRand->setText("1");
                dialog.Nume->setText("NOU");
                dialog.Prenume->setText("Cap");
                TForm1::SelectComboText(dialog.Denum, "cap de gospodarie");
                // If the first click leaves the dialog open, the second one confirms the same
                // data; if it closed the dialog, no second click is sent.
                dialog.MemoBut->click();
                if (dialog.isVisible())
                    dialog.MemoBut->click();
            }, testsupport::LeftOpen::IsAFailure);
            // The empty list makes Da the answer to whatever is asked, so the test does not depend
            // on how many questions come up for either household.
            TScriptedAnswers answers(e.box, {}, TErori::ResultDa);
            e.editor.MembersPage->AddOmB->click();
            // Both households get the new member in first place; the difference shows up only in
            // NUME1, which is checked after the editor has closed.
            EXPECT_EQ(e.editor.MembersPage->Members().at(0).name().toStdString(), "NOU Cap");
        }
    });
    EXPECT_EQ(nameOf(named), name);
    EXPECT_EQ(nameOf(unnamed), "NOU Cap");
}
