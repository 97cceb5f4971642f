/*
 * Drives the record pages of chapters 12 to 14 and their dialogs inside an editor window, then
 * checks the database rows and the list on the page. The fixture hooks its own page factory into
 * the editor, so the tests can reach the pages and dialogs directly. A test opens a page,
 * registers the answers for a dialog and only then clicks the button that shows it; by the time
 * the click returns, the dialog has been dealt with. Message boxes are answered in the same way,
 * by scripted replies set up beforehand.
 */
#include "records/attestationdialogs/RecordChapterPage.h"

#include "tests/editor/window/CommuneEditor.h"
#include "core/startup/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/mainwindow/Unit3.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/logic/RecordList.h"
#include "editor/window/EvidenteU.h"
#include "platform/sql/Database.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testsupport::whenShown;

// The fixed day that stands for today in the dialogs, so that the date checks do not depend on the
// clock.
const QDate Day = CommuneEditor::Day;

// The editor with the pages of chapters 12 to 14 made as the program makes them.
struct RecordPages : CommuneEditor {
    RecordDialogs dialogs;
    // Index 0 is chapter 12. The pointers are null until the editor calls the factory below, so
    // page() may only be used inside open().
    std::array<TRecordChapterPage *, 3> pages{};
    TRecordChapterPage &page(int chapter) const { return *pages[chapter - 12]; }

    RecordPages()
    {
        // The row counts in the tests start from zero.
        for (const char *t : {"Cap12", "Cap13", "Cap14"})
            db.execute("DELETE FROM " + table(t));
        // Nobody is deceased at the start; the succession test depends on it and marks one member
        // itself.
        db.execute("UPDATE " + table("Cap1") + " SET DECEDAT = 'NU'");
        for (TRecordDialog *d : std::initializer_list<TRecordDialog *>{&dialogs.attestation, &dialogs.succession, &dialogs.preEmption})
            d->Today = [] { return Day; };
        // The factory captures this fixture and has to be in place before the editor is opened.
        // Page kinds other than the three give chapter 0 and a null page.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *parent) -> TRecordPage * {
            using editor::PageKind;
            const int chapter = kind == PageKind::Attestations ? 12 : kind == PageKind::Successions ? 13
                                : kind == PageKind::Preemptions                                     ? 14
                                                                                                    : 0;
            if (!chapter)
                return nullptr;
            return pages[chapter - 12] = new TRecordChapterPage(host, chapter, dialogs, parent);
        };
    }

    QString table(const char *name) const { return CommuneEditor::table(QLatin1String(name)); }
    int rows(const char *name) { return db.scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE IDID = ?", {idid()}).toInt(); }
    int logRows() { return db.scalar("SELECT COUNT(*) FROM " + sql::table(form.LogTableFile())).toInt(); }

    void open(int page, const std::function<void()> &act) { openOnPage(page, act); }

    // Answers a dialog: fill, then "&Memoreaza" until it closes (each press counted).
    void answer(TRecordDialog &dialog, const std::function<void(int press)> &fill, int presses = 1)
    {
        // fill is copied because this function returns before the dialog is shown; a reference to
        // it would be dangling by then.
        whenShown(dialog, [&dialog, fill, presses] {
            // A refused press leaves the dialog open and the next turn fills it again; an accepted
            // one closes it and ends the loop early.
            for (int press = 0; press < presses && dialog.isVisible(); ++press) {
                fill(press);
                dialog.MemoBut->click();
            }
            // Closes a dialog that is still refusing after the last press, so that the click that
            // opened it can return.
            if (dialog.isVisible())
                dialog.CloseBut->click();
        }, testsupport::LeftOpen::IsAFailure);
    }
};

TEST(RecordPages, ASuccessionNeedsADeceasedMemberAndADeathBeforeToday)
{
    RecordPages r;
    r.open(22, [&] {
        const int logBefore = r.logRows();
        {
            TScriptedAnswers answers(r.box, {}, TErori::ResultOK);
            bool dialogShown = false;
            // The dialog must not appear here. If it did, it would wait for input and hang the
            // test, so the timer looks every 100 ms, notes it and rejects it.
            QTimer guard;
            QObject::connect(&guard, &QTimer::timeout, [&] {
                if (r.dialogs.succession.isVisible()) {
                    dialogShown = true;
                    r.dialogs.succession.reject();
                }
            });
            guard.start(100);
            r.page(13).AddB->click();
            ASSERT_EQ(answers.shown().size(), 1);
            EXPECT_EQ(answers.shown()[0].Title, "Mentiuni succesorale");
            EXPECT_EQ(answers.shown()[0].Text, "Nu este nimeni decedat la aceasta gospodarie!\rMergeti la Cap.1 si marcati decedatul!");
            EXPECT_FALSE(dialogShown);
        }
        // The empty initial is deliberate: the name in the list must then not contain a lone " .",
        // which is checked below.
        r.db.execute("UPDATE " + r.table("Cap1") + " SET DECEDAT = 'DA', INIT = '' WHERE IDID = ? AND ANUL = 2021 AND RAND = 1", {r.idid()});
        QStringList problems;
        // Press 0 leaves today as the date of death and is refused. Press 1 first notes that
        // outcome, then sets the day before, which is accepted.
        r.answer(r.dialogs.succession, [&](int press) {
            TAddCap13 &d = r.dialogs.succession;
            if (press == 0) {
                EXPECT_EQ(d.DataD->date(), Day.addDays(-1));
                EXPECT_EQ(d.NumeD->count(), 1);
                EXPECT_FALSE(d.NumeD->currentText().contains(" ."));
                d.DataD->setDate(Day); // today: refused
                QTest::keyClicks(d.NumeS->lineEdit(), "mostenitor");
                d.NrInreg->setText("n7");
                EXPECT_EQ(d.NumeS->lineEdit()->maxLength(), 68);
                EXPECT_EQ(d.SPN->lineEdit()->maxLength(), 60);
            } else {
                problems << (d.Ok ? "ok" : "refused");
                d.DataD->setDate(Day.addDays(-1));
            }
        }, 2);
        r.page(13).AddB->click();
        // A single entry shows that the second fill ran once and that the first press had been
        // refused.
        EXPECT_EQ(problems, QStringList({"refused"}));
        ASSERT_EQ(r.rows("Cap13"), 1);
        // The typed name is stored in capitals, while the registration number keeps its small
        // letter.
        EXPECT_EQ(r.db.scalar("SELECT NUMES FROM " + r.table("Cap13") + " WHERE IDID = ?", {r.idid()}).toString(), "MOSTENITOR");
        EXPECT_EQ(r.db.scalar("SELECT NRINREG FROM " + r.table("Cap13") + " WHERE IDID = ?", {r.idid()}).toString(), "n7");
        EXPECT_EQ(r.page(13).List->rowCount(), 1);
        EXPECT_TRUE(r.page(13).EditB->isEnabled());
        // Adding a succession writes no line to the log table.
        EXPECT_EQ(r.logRows(), logBefore);
    });
}

TEST(RecordPages, APreEmptionNeedsAnAreaAndTakesAPriceOfZero)
{
    RecordPages r;
    r.open(26, [&] {
        // With no row in the list there is nothing to modify.
        EXPECT_FALSE(r.page(14).EditB->isEnabled());
        int presses = 0;
        // The first press leaves the area at 0 and is refused; the second, with .5, goes through
        // although the price is still 0.
        r.answer(r.dialogs.preEmption, [&](int press) {
            TAddCap14 &d = r.dialogs.preEmption;
            ++presses;
            if (press == 0) {
                EXPECT_EQ(d.Supraf->text(), "0");
                EXPECT_EQ(d.Pret->text(), "0");
                QTest::keyClicks(d.NrO, "o1");
            } else {
                d.Supraf->setText(".5");
            }
        }, 2);
        r.page(14).AddB->click();
        // Two presses prove the refusal: had the first been accepted, the dialog would have closed
        // after one.
        EXPECT_EQ(presses, 2);
        ASSERT_EQ(r.rows("Cap14"), 1);
        EXPECT_EQ(r.db.scalar("SELECT SUPRAF FROM " + r.table("Cap14") + " WHERE IDID = ?", {r.idid()}).toDouble(), 0.5);
        EXPECT_EQ(r.db.scalar("SELECT PRET FROM " + r.table("Cap14") + " WHERE IDID = ?", {r.idid()}).toDouble(), 0.0);
        EXPECT_EQ(r.page(14).List->textAt(0, "DATAAVIZS"), "-");
        EXPECT_EQ(r.page(14).List->textAt(0, "NRO"), "O1");
        // The field shows the number in its normal form, with the zero before the point that was
        // not typed.
        EXPECT_EQ(r.dialogs.preEmption.Supraf->text(), "0.5");
    });
}

TEST(RecordPages, AttestationsAreAddedModifiedAndDeleted)
{
    RecordPages r;
    r.open(6, [&] {
        EXPECT_EQ(r.dialogs.attestation.AvizNr->maxLength(), 16);
        EXPECT_EQ(r.dialogs.attestation.CARNr->maxLength(), 32);
        for (const char *number : {"av1", "av2"}) {
            // number is captured by reference, so the click that shows the dialog has to come
            // within the same turn of the loop.
            r.answer(r.dialogs.attestation, [&](int) {
                QTest::keyClicks(r.dialogs.attestation.AvizNr, number);
                QTest::keyClicks(r.dialogs.attestation.Prod1, "lapte \"bio\"");
            });
            r.page(12).AddB->click();
        }
        ASSERT_EQ(r.page(12).List->rowCount(), 2);
        EXPECT_EQ(r.page(12).Grid->currentIndex().row(), 1); // on the row added
        // Typed text is stored in capitals and with single quotes in place of double ones.
        EXPECT_EQ(r.page(12).List->textAt(0, "PROD1"), "LAPTE 'BIO'");
        EXPECT_EQ(r.page(12).List->textAt(0, "ATESTDATAS"), ""); // no attestation number

        // an empty advisory number is refused; modify the first row
        r.page(12).Grid->setCurrentIndex(r.page(12).List->index(0, 0));
        QStringList seen;
        // Press 0 notes the values loaded from the row and then empties the number. Press 1 notes
        // that the dialog stayed open and enters valid values.
        r.answer(r.dialogs.attestation, [&](int press) {
            TAddAtestat &d = r.dialogs.attestation;
            if (press == 0) {
                seen << d.AvizNr->text() << d.TitluF->text();
                d.AvizNr->clear();
            } else {
                seen << (d.isVisible() ? "still open" : "closed");
                d.AvizNr->setText("AV1-M");
                d.AtestNr->setText("AT9");
            }
        }, 2);
        r.page(12).EditB->click();
        EXPECT_EQ(seen, QStringList({"AV1", "Modificare Atestat de producator", "still open"}));
        EXPECT_EQ(r.page(12).List->textAt(0, "AVIZNR"), "AV1-M");
        // The date shows in the list now that the record has an attestation number; it was blank
        // for the same row before.
        EXPECT_EQ(r.page(12).List->textAt(0, "ATESTDATAS"), Day.toString("dd.MM.yyyy"));
        // Modifying keeps the selection on the same row, unlike adding, which moves it to the new
        // one.
        EXPECT_EQ(r.page(12).Grid->currentIndex().row(), 0);

        // delete: "Nu" keeps it, "Da" deletes it and the last row is selected
        TScriptedAnswers answers(r.box, {TErori::ResultNu, TErori::ResultDa});
        // The replies are used in order: this click gets "Nu" and leaves both rows, the next gets
        // "Da".
        r.page(12).DelB->click();
        EXPECT_EQ(r.rows("Cap12"), 2);
        r.page(12).DelB->click();
        EXPECT_EQ(answers.shown()[0].Title, "Stergere Atestat");
        EXPECT_EQ(answers.shown()[0].Text, "Doriti sa stergeti atestatul selectat ?");
        EXPECT_EQ(r.rows("Cap12"), 1);
        ASSERT_EQ(r.page(12).List->rowCount(), 1);
        EXPECT_EQ(r.page(12).List->textAt(0, "AVIZNR"), "AV2");
        EXPECT_EQ(r.page(12).Grid->currentIndex().row(), 0);
    });
}

TEST(RecordPages, EveryCaptionFitsItsControl)
{
    RecordDialogs dialogs;
    for (QDialog *d : std::initializer_list<QDialog *>{&dialogs.attestation, &dialogs.succession, &dialogs.preEmption}) {
        // The title is set at run time, so it is measured with the text used for modifying.
        dynamic_cast<TRecordDialog *>(d)->TitluF->setText("Modificare Atestat de producator");
        // The text width in the label's own font, in pixels, must not exceed the label.
        for (const QLabel *label : d->findChildren<QLabel *>())
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        for (const QPushButton *b : d->findChildren<QPushButton *>())
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
        // Equal limits mean a fixed size, so a user could not widen the dialog to read a caption
        // that was cut.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
    }
}

} // namespace

TEST(RecordPages, AReadOnlyUserSeesNoRecordButton)
{
    RecordPages r;
    // Set before the editor opens, so that the flag already holds when the pages are made.
    r.form.Context.ReadOnlyUser = 1;
    r.open(6, [&] {
        for (int chapter : {12, 13, 14})
            EXPECT_TRUE(r.page(chapter).Panel->isHidden()) << chapter;
    });
}
