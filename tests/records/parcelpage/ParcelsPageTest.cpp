/*
 * Works the parcels page inside a running editor over a generated commune: its buttons, filter,
 * dialogs, photos, moves between households and recalculation. Page makes the editor build a
 * TParcelsPage and runs each test's steps while that page is open. Its helpers write rows straight
 * to the database and reload or reselect, so the page picks them up. Dialogs are answered by
 * whenShown actions, which must be set before the click that opens the dialog, and message boxes
 * by TScriptedAnswers. Results are checked both in the page and in the tables.
 */
#include "records/parcelpage/ParcelsPage.h"

#include "core/controls/NumarF.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/dialogs/RecalcSelectU.h"
#include "editor/household/OmFindU.h"
#include "platform/shell/RecordingShell.h"
#include "records/parceldialogs/ParcelaAddU.h"
#include "records/parceldialogs/SmallParcelDialogs.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/WindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testsupport::whenShown;
using testsupport::LeftOpen;

// The helpers write and read rows of this year, so it must be the year the editor shows; otherwise
// the page would not display them.
constexpr int Year = 2021;

// The editor over a small generated commune, its page P5 made as the program makes it.
struct Page : CommuneEditor {
    TRecalcSelect recalc;
    // Null until the editor asks for the parcels page. Qt's parent widget owns the page, so it is
    // not deleted here.
    TParcelsPage *page = nullptr;

    Page()
        : CommuneEditor(80)
    {
        // This hook must be in place before open. For any other kind of page it returns null, and
        // only the parcels page is remembered in page.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *parent) -> TRecordPage * {
            if (kind != editor::PageKind::Parcels)
                return nullptr;
            page = new TParcelsPage(host, parent);
            return page;
        };
    }

    // Opens the editor on page P5 of the first household; act runs there, then the editor closes.
    void open(const std::function<void()> &act)
    {
        // A failed ASSERT leaves only this inner function. That is enough to keep act from running
        // with a null page, and the editor can still close.
        openOnPage(5, [this, act] {
            ASSERT_EQ(editor.CurrentPage, 5);
            ASSERT_NE(page, nullptr);
            act();
        });
    }

    // The household's parcels become those coded codes (parcel number "P<code>"), then the page reloads.
    void parcels(const QList<int> &codes, const QStringList &numbers = {})
    {
        // Only the current household's rows of this year are replaced. Photo rows in Fisiere are
        // left as they are.
        db.execute("DELETE FROM " + table("Cap2B") + " WHERE IDID = ? AND ANUL = ?", {idid(), Year});
        // Each parcel has 1000 square metres in SUPIN and none in SUPEX. A code without an entry
        // in numbers falls back to its own: codes 1 and 2 with the single number "12A" give "12A"
        // and "P2".
        for (int i = 0; i < codes.size(); ++i)
            db.execute("INSERT INTO " + table("Cap2B")
                           + " (IDID, ANUL, RAND, TARLA, NRTARLA, NRPARC, CATEG, SUPIN, SUPEX, INLOC, DATAELIB) "
                             "VALUES (?, ?, ?, 'T', '1', ?, 1, 1000, 0, 'DA', ?)",
                       {idid(), Year, codes[i], numbers.value(i, QStringLiteral("P%1").arg(codes[i])), QDate(1899, 12, 30)});
        // The rows were written without the page's knowledge, so it has to read them again.
        page->LoadPage();
    }

    // Taken from the page and not from the table, so an active filter shows in the result.
    QList<qint64> codes()
    {
        QList<qint64> out;
        for (const records::Parcel &p : page->Parcels())
            out << p.rand;
        return out;
    }

    // Looks in the current household only. Without a photo row the result is empty, which is how
    // the tests see that a photo was removed.
    QString photoOf(qint64 code)
    {
        return db.scalar("SELECT FISIER FROM " + table("Fisiere") + " WHERE IDID = ? AND ANUL = ? AND RAND = ?",
                         {idid(), Year, code})
            .toString()
            .trimmed();
    }
    // Writes only to the table. The page learns of the photo when it reloads or when the row is
    // selected afterwards.
    void addPhoto(qint64 code, const QString &path)
    {
        db.execute("INSERT INTO " + table("Fisiere") + " (IDID, ANUL, RAND, FISIER) VALUES (?, ?, ?, ?)",
                   {idid(), Year, code, path});
    }

    // The row is found by its position among the codes shown. A code hidden by the filter gives -1
    // and selects nothing, so the parcel must be visible.
    void select(qint64 code)
    {
        page->SMDBGrid2->selectRow(int(codes().indexOf(code)));
    }
};

// The names come in the order of the list below, not in the order on the screen; the expected
// lists in the test depend on that order.
QStringList enabled(const TParcelsPage &p)
{
    QStringList out;
    for (const QWidget *w : std::initializer_list<const QWidget *>{p.Addparc, p.EditParc, p.DelParc, p.MoveParc, p.RecalcBut,
                                                                   p.Renum, p.Search2b, p.Button2, p.AddPoza, p.DelPoza,
                                                                   p.ViewPoza})
        if (w->isEnabled())
            out << w->objectName();
    return out;
}

TEST(ParcelsPage, ButtonsFollowTheRowsAndTheFilterStaysSwitchableWithFewRows)
{
    Page t;
    t.open([&] {
        // The page shows the household's parcels with their calculated texts, the last one current.
        const int stored = t.db.scalar("SELECT COUNT(*) FROM " + t.table("Cap2B") + " WHERE IDID = ? AND ANUL = ?",
                                       {t.idid(), Year}).toInt();
        // Compared before any helper replaces the rows, so this covers the parcels the commune was
        // generated with.
        EXPECT_EQ(t.page->SMDBGrid2->model()->rowCount(), stored);

        t.parcels({});
        // Without rows only adding, recalculating and printing stay enabled; the rest needs a
        // current parcel.
        EXPECT_EQ(enabled(*t.page), QStringList({"Addparc", "RecalcBut", "Button2"}));
        TScriptedAnswers answers(t.box);
        t.page->Button2->click(); // an empty page prints nothing
        EXPECT_TRUE(answers.shown().isEmpty());

        // With three rows Search2b is still disabled, and so are DelPoza and ViewPoza, because the
        // current parcel has no photo.
        t.parcels({1, 2, 3}, {"12A", "12B", "7"});
        EXPECT_EQ(enabled(*t.page),
                  QStringList({"Addparc", "EditParc", "DelParc", "MoveParc", "RecalcBut", "Renum", "Button2", "AddPoza"}));
        EXPECT_EQ(t.page->CurrentParcel()->rand, 3);
        // 1000 square metres shown as hectares: 1000 / 10000 = 0.1000.
        EXPECT_EQ(t.page->SMDBGrid2->model()->index(0, 2).data().toString(), "0.1000");
        EXPECT_EQ(t.page->SMDBGrid2->model()->index(0, 11).data().toString(), "-");

        // A fourth row is what enables the filter. The number "12%" is there for the wildcard
        // check further down.
        t.parcels({1, 2, 3, 5}, {"12A", "12B", "7", "12%"});
        EXPECT_TRUE(t.page->Search2b->isEnabled());
        whenShown(*t.page->SelParcela, [&] {
            t.page->SelParcela->NrParc->setText("12");
            t.page->SelParcela->MemoBut->click();
        }, LeftOpen::IsAFailure);
        t.page->Search2b->click();
        // "12" finds 12A, 12B and 12%, the codes 1, 2 and 5; number 7 with code 3 is hidden.
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 5}));
        EXPECT_TRUE(t.page->Search2b->isChecked());
        EXPECT_TRUE(t.page->Search2b->isEnabled()); // three rows, but the filter must come off

        // Adding while filtered: the hidden parcel's code is still taken.
        QString proposed;
        bool refused = false;
        whenShown(*t.page->ParcelaAdd, [&] {
            TParcelaAdd &d = *t.page->ParcelaAdd;
            proposed = d.Rand->text();
            // Code 3 belongs to the hidden parcel. The area is filled in so that the code is the
            // only thing left to refuse.
            d.Rand->setText("3");
            d.mp->setText("5");
            d.MemoBut->click();
            // Still being visible after MemoBut means the dialog refused. It is then closed by
            // hand, since leaving it open would fail the test.
            refused = d.isVisible();
            d.reject();
        }, LeftOpen::IsAFailure);
        t.page->Addparc->click();
        EXPECT_EQ(proposed, "6");
        EXPECT_TRUE(refused);
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 5}));
        // The second click removes the filter without asking for a number, so no dialog action is
        // set for it.
        t.page->Search2b->click();
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 3, 5}));
        EXPECT_FALSE(t.page->Search2b->isChecked());

        // A typed % is a character, not a wildcard; closing the page switches the filter off.
        whenShown(*t.page->SelParcela, [&] {
            // As a wildcard, "12%" would also find 12A and 12B; taken literally it finds only code
            // 5.
            t.page->SelParcela->NrParc->setText("12%");
            t.page->SelParcela->MemoBut->click();
        }, LeftOpen::IsAFailure);
        t.page->Search2b->click();
        EXPECT_EQ(t.codes(), QList<qint64>({5}));
        // Going to page 3 and back to page 5 closes and reopens the parcels page, which is
        // expected to return with all four rows.
        t.editor.But[3]->click();
        t.editor.But[5]->click();
        EXPECT_EQ(t.page->Filter(), "");
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 3, 5}));
    });
}

// The parcel dialog filled and accepted once it shows.
void acceptParcel(TParcelaAdd &dialog, const std::function<void()> &fill)
{
    // Only sets up the action, so it must be called before the step that opens the dialog. fill is
    // copied because it runs after this function has returned; the dialog is held by reference and
    // has to live until then.
    whenShown(dialog, [&dialog, fill] {
        fill();
        dialog.MemoBut->click();
    }, LeftOpen::IsAFailure);
}

TEST(ParcelsPage, AddModifyRenumberAndDeleteWithThePhotosFollowing)
{
    Page t;
    t.open([&] {
        t.parcels({1, 2, 5});
        t.addPhoto(5, "/poze/cinci.jpg");
        // The photo was added behind the page, and code 5 is already the current row, so a reload
        // is needed to show it.
        t.page->LoadPage();

        // Adding proposes the largest code + 1; the filter does not hide a code from the check.
        QString proposed;
        acceptParcel(*t.page->ParcelaAdd, [&] {
            proposed = t.page->ParcelaAdd->Rand->text();
            t.page->ParcelaAdd->NrParc->setText("NOU");
            t.page->ParcelaAdd->Ha->setText("2.5");
        });
        t.page->Addparc->click();
        EXPECT_EQ(proposed, "6");
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 5, 6}));
        // The new parcel becomes current, with 2.5 hectares stored as 25000 square metres.
        EXPECT_EQ(t.page->CurrentParcel()->rand, 6);
        EXPECT_EQ(t.page->CurrentParcel()->supIn, 25000);
        // The row index is 3 because the grid goes by code and 6 comes last.
        EXPECT_EQ(t.page->SMDBGrid2->model()->index(3, 2).data().toString(), "2.5000");

        // Modifying code 5 to 4 takes its photo along.
        t.select(5);
        EXPECT_TRUE(t.page->ViewPoza->isEnabled());
        EXPECT_EQ(t.page->FisD->text(), "/poze/cinci.jpg");
        acceptParcel(*t.page->ParcelaAdd, [&] { t.page->ParcelaAdd->Rand->setText("4"); });
        // The Return key in the grid opens the dialog for the current parcel, which the action set
        // just above then accepts.
        QTest::keyClick(t.page->SMDBGrid2, Qt::Key_Return);
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 4, 6}));
        EXPECT_EQ(t.photoOf(4), "/poze/cinci.jpg");
        EXPECT_EQ(t.page->CurrentParcel()->rand, 4);

        // Renumbering: 1, 2, 3, 4 with the photo on its parcel.
        TScriptedAnswers answers(t.box, {TErori::ResultDa, TErori::ResultDa, TErori::ResultOK});
        // The codes 1, 2, 4, 6 close up: 4 becomes 3 and its photo row follows, 6 becomes 4. The
        // first scripted answer confirms this; the other two serve the deletion below, one for the
        // question and one for the closing message.
        t.page->Renum->click();
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 3, 4}));
        EXPECT_EQ(t.photoOf(3), "/poze/cinci.jpg");
        // This is the parcel that had code 6, now in the last row. The one that was current
        // before, with the photo, is now code 3.
        EXPECT_EQ(t.page->CurrentParcel()->rand, 4);

        // Deleting the last parcel makes the previous one current and takes the photo row away.
        t.select(3);
        // Deleting does not renumber: 1, 2 and 4 remain with a gap at 3, and the current parcel is
        // 4.
        t.page->DelParc->click();
        ASSERT_EQ(answers.shown().size(), 3);
        EXPECT_EQ(answers.shown()[1].Text, "Doriti sa stergeti parcela de la randul 3?");
        EXPECT_EQ(answers.shown()[2].Text, "\rParcela a fost stearsa!");
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2, 4}));
        EXPECT_EQ(t.page->CurrentParcel()->rand, 4);
        // The count has no condition on year or code, so no photo row of this household may be
        // left anywhere in the table.
        EXPECT_EQ(t.db.scalar("SELECT COUNT(*) FROM " + t.table("Fisiere") + " WHERE IDID = ?", {t.idid()}).toInt(), 0);
    });
}

TEST(ParcelsPage, AReadOnlyUserSeesNoParcelButtonAndTheGridOpensNoDialog)
{
    Page t;
    // Set before the editor opens, so that the page is already built for a user who may not change
    // data.
    t.form.Context.ReadOnlyUser = 1;
    t.open([&] {
        t.parcels({1, 2});
        for (QWidget *w : std::initializer_list<QWidget *>{t.page->Panel11, t.page->Renum, t.page->Button2, t.page->AddPoza,
                                                           t.page->DelPoza})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        // Filtering and viewing a photo change no data and therefore stay available.
        EXPECT_FALSE(t.page->Search2b->isHidden());
        EXPECT_FALSE(t.page->ViewPoza->isHidden());

        // No answers are scripted; ResultOK serves as the reply to whatever message appears.
        TScriptedAnswers answers(t.box, {}, TErori::ResultOK);
        bool dialogShown = false;
        // This action only records that the dialog appeared. If it does, it is rejected so that
        // the test can go on and report the failure.
        whenShown(*t.page->ParcelaAdd, [&] {
            dialogShown = true;
            t.page->ParcelaAdd->reject();
        });
        Q_EMIT t.page->SMDBGrid2->doubleClicked(t.page->SMDBGrid2->model()->index(0, 0));
        QTest::keyClick(t.page->SMDBGrid2, Qt::Key_Return);
        // Lets pending events run, so that a dialog opened with a delay would be noticed before
        // the check.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialogShown);
        t.page->ParcelaAdd->hide();

        // A handler reached anyway refuses before it writes.
        t.page->DelParcClick();
        t.page->RenumClick();
        // The buttons are hidden, so the handlers were called directly. Each gives one refusal,
        // and the codes stay unchanged.
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[0].Text, "\rNu aveti dreptul sa modificati datele!");
        EXPECT_EQ(t.codes(), QList<qint64>({1, 2}));
    });
    t.form.Context.ReadOnlyUser = 0;
}

TEST(ParcelsPage, PhotosAreChosenRemovedShownOnlyAsPicturesAndFoundAgainWhenTheirFolderMoved)
{
    Page t;
    shell::RecordingShell desktop;
    const shell::ScopedDesktop scoped(desktop);
    const QString pictures = t.root.filePath("poze");
    QDir().mkpath(pictures + "/sub");
    const QString picture = pictures + "/casa.png";
    // A real picture, small but decodable, which the page must agree to open.
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    // A shell script under a .png name: telling it from a picture requires looking at the content
    // and not at the extension.
    const QString script = pictures + "/poza.png";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho hi\n");
    }

    t.open([&] {
        t.parcels({1, 2, 3});
        QStringList picked;
        // Replaces the file chooser. Each call hands out the next name in picked; an empty list
        // gives an empty name.
        t.page->PickFile = [&](const QString &, const QString &) { return picked.isEmpty() ? QString() : picked.takeFirst(); };

        // Choosing twice keeps one row, the second file; showing opens the picture.
        t.select(1);
        // The script is chosen first and the picture second. One row holding the picture shows
        // that the second choice replaced the first instead of adding to it.
        picked = {script, picture};
        t.page->AddPoza->click();
        t.page->AddPoza->click();
        EXPECT_EQ(t.db.scalar("SELECT COUNT(*) FROM " + t.table("Fisiere") + " WHERE IDID = ?", {t.idid()}).toInt(), 1);
        EXPECT_EQ(t.photoOf(1), picture);
        t.page->ViewPoza->click();
        ASSERT_EQ(desktop.requests.size(), 1);
        EXPECT_EQ(desktop.requests[0].path, picture);

        // A file that is no picture, whatever its name says, is not opened; a missing one is reported.
        TScriptedAnswers answers(t.box, {}, TErori::ResultOK);
        // Both rows are added while parcel 1 is current; selecting 2 and then 3 makes the page
        // read them.
        t.addPhoto(2, script);
        t.addPhoto(3, pictures + "/lipsa.png");
        t.select(2);
        t.page->ViewPoza->click();
        t.select(3);
        t.page->ViewPoza->click();
        // The count is still 1 from the picture opened earlier: neither the script nor the missing
        // file reached the desktop.
        EXPECT_EQ(desktop.requests.size(), 1);
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[0].Text, "Fisierul poza.png nu este o poza!");
        EXPECT_EQ(answers.shown()[1].Text, "Fisierul lipsa.png nu exista!");
        desktop.answer = false; // a picture the desktop cannot open is reported too
        t.select(1);
        t.page->ViewPoza->click();
        ASSERT_EQ(answers.shown().size(), 3);
        EXPECT_EQ(answers.shown()[2].Text, "Nu pot deschide poza casa.png!");

        // Removing leaves the file on disk.
        {
            // Removing a photo asks first, and this Yes answers the question.
            TScriptedAnswers yes(t.box, {TErori::ResultDa});
            t.select(1);
            t.page->DelPoza->click();
        }
        EXPECT_EQ(t.photoOf(1), "");
        // With the photo row gone there is nothing left to remove, and the button follows at once
        // without a reload.
        EXPECT_FALSE(t.page->DelPoza->isEnabled());
        EXPECT_TRUE(QFile::exists(picture));
    });
}

TEST(ParcelsPage, AMovedPhotoFolderIsCorrectedForOnePhotoOrUnderTheWholeFolder)
{
    Page t;
    const QString moved = t.root.filePath("mutat");
    QDir().mkpath(moved);
    QImage(4, 4, QImage::Format_RGB32).save(moved + "/casa.png");
    // This folder is never created in the test, and its absence is what makes the page ask where
    // the photos are.
    const QString old = t.root.filePath("poze");
    t.open([&] {
        t.parcels({1, 2, 3});
        t.addPhoto(1, old + "/casa.png");
        t.addPhoto(2, old + "/sub/gard.png");
        // The name "poze2" begins with "poze". Replacing the bare text of the path would turn it
        // into "mutat2/x.png", so the comparison must respect whole folder names.
        t.addPhoto(3, t.root.filePath("poze2") + "/x.png");
        t.select(1);
        QString offered;
        t.page->PickFile = [&](const QString &, const QString &start) {
            offered = start;
            return moved + "/CASA.png";
        };

        // Another file's name changes nothing.
        {
            // Yes agrees to point out the file, and OK closes the message about the wrong one.
            TScriptedAnswers answers(t.box, {TErori::ResultDa, TErori::ResultOK});
            // "alta.png" is not the stored name "casa.png", so the choice is turned down and the
            // stored path stays as it was.
            t.page->PickFile = [&](const QString &, const QString &) { return moved + "/alta.png"; };
            t.page->ViewPoza->click();
            ASSERT_EQ(answers.shown().size(), 2);
            EXPECT_EQ(answers.shown()[0].Text, "Nu exista directorul " + QDir::toNativeSeparators(old)
                                                   + "!\rMi-l aratati dumneavoastra?");
            EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
            EXPECT_EQ(answers.shown()[1].Text, "Mi-ati aratat alta poza!\rMa cam aburiti...");
            EXPECT_EQ(t.photoOf(1), old + "/casa.png");
        }
        // "No": this photo only.
        t.page->PickFile = [&](const QString &, const QString &start) {
            offered = start;
            // Differs from the stored name only in letter case and is accepted.
            return moved + "/CASA.png";
        };
        {
            // The first answer agrees to look for the file; the second declines the change for the
            // rest of the folder.
            TScriptedAnswers answers(t.box, {TErori::ResultDa, TErori::ResultNu});
            t.page->ViewPoza->click();
            // The chooser is started with the bare file name, without the folder that no longer
            // exists.
            EXPECT_EQ(offered, "casa.png");
            EXPECT_EQ(answers.shown().size(), 2);
        }
        // For a single photo the path is stored exactly as picked, capitals included.
        EXPECT_EQ(t.photoOf(1), moved + "/CASA.png");
        EXPECT_EQ(t.photoOf(2), old + "/sub/gard.png");

        // "Yes": every path under the old folder, the subfolder kept; poze2 is another folder.
        t.db.execute("UPDATE " + t.table("Fisiere") + " SET FISIER = ? WHERE IDID = ? AND RAND = 1", {old + "/casa.png", t.idid()});
        // The first photo was set back to its old path directly in the table, so the page must
        // read it again before it is viewed.
        t.page->LoadPage();
        t.select(1);
        {
            TScriptedAnswers answers(t.box, {TErori::ResultDa, TErori::ResultDa, TErori::ResultOK});
            t.page->ViewPoza->click();
            ASSERT_EQ(answers.shown().size(), 3);
            EXPECT_EQ(answers.shown()[2].Text, "\rPozele cu pricina au fost redirectionate.");
        }
        // For the whole folder only the folder part is exchanged: the stored name "casa.png"
        // stays, although "CASA.png" was picked.
        EXPECT_EQ(t.photoOf(1), moved + "/casa.png");
        // Nothing was created at this new path in the test, so the rows are rewritten without the
        // other photos having to exist.
        EXPECT_EQ(t.photoOf(2), moved + "/sub/gard.png");
        EXPECT_EQ(t.photoOf(3), t.root.filePath("poze2") + "/x.png");
    });
}

TEST(ParcelsPage, AParcelMovesToTheChosenHouseholdUnderItsNextCode)
{
    Page t;
    t.open([&] {
        // Two households whose ROL (their IDID) begins no other one's, so the search finds each alone.
        QList<int> rows;
        // idid and HouseholdValue speak of the current household, so the editor has to move to
        // each row before judging it. The loop stops at two matches.
        for (int r = 0; r < t.editor.SMDBGrid3->model()->rowCount() && rows.size() < 2; ++r) {
            t.editor.MoveToRow(r);
            if (t.idid() >= 10 && t.editor.HouseholdValue("TIPRA").toInt() <= 2)
                rows << r;
        }
        ASSERT_EQ(rows.size(), 2);
        t.editor.MoveToRow(rows[1]);
        const qint64 target = t.idid();
        // The target's largest code is 7, so the parcel that arrives must get 8. These rows are
        // written while the target is the current household.
        t.parcels({1, 2, 7});
        t.editor.MoveToRow(rows[0]);
        const qint64 from = t.idid();
        // Built from the header of the household the parcel leaves, and therefore read before
        // anything moves.
        const QString reason = "Mutat de la Tip " + t.editor.HeaderText(3) + " Vol." + t.editor.HeaderText(4) + " Poz."
                               + t.editor.HeaderText(5) + "-" + t.editor.HeaderText(1);
        t.parcels({3, 4});
        t.db.execute("UPDATE " + t.table("Cap2B") + " SET MENTIUNI = 'X' WHERE IDID = ? AND ANUL = ? AND RAND = 4",
                     {from, Year});
        t.addPhoto(4, "/poze/p4.jpg");
        t.page->LoadPage();
        // The move takes the current parcel, which after loading is the last one, code 4, with
        // both a mention and a photo.
        ASSERT_EQ(t.page->CurrentParcel()->rand, 4);

        // The same household is refused before the reason is asked.
        const auto choose = [&](qint64 idid) {
            // Sets up the household search to pick one by its number. The number is captured by
            // value because the action runs after choose has returned.
            whenShown(*OmFind, [idid] {
                OmFind->ROL->setText(QString::number(idid));
                OmFind->MemoBut->click();
            }, LeftOpen::IsAFailure);
        };
        {
            // Two messages are answered with OK: one that comes first, and then the refusal
            // checked below.
            TScriptedAnswers answers(t.box, {TErori::ResultOK, TErori::ResultOK});
            choose(from);
            t.page->MoveParc->click();
            ASSERT_EQ(answers.shown().size(), 2);
            EXPECT_EQ(answers.shown()[1].Text, "Alegeti o alta gospodarie, nu tot asta!");
            EXPECT_FALSE(t.page->MutaParc->isVisible());
        }
        // The valid move brings up only one message, so a further one would find no scripted
        // answer.
        TScriptedAnswers answers(t.box, {TErori::ResultOK});
        choose(target);
        QString proposed;
        whenShown(*t.page->MutaParc, [&] {
            proposed = t.page->MutaParc->Motiv->text();
            t.page->MutaParc->Motiv->setText("vandut lui \"Ion\"");
            t.page->MutaParc->MemoBut->click();
        }, LeftOpen::IsAFailure);
        t.page->MoveParc->click();
        EXPECT_EQ(proposed, reason);
        // The parcel has left its old household, and the remaining code 3 becomes current.
        EXPECT_EQ(t.codes(), QList<qint64>({3}));
        EXPECT_EQ(t.page->CurrentParcel()->rand, 3);
        // The reason is added after the mention already there, separated by a blank, with its
        // double quotes turned into single ones.
        EXPECT_EQ(t.db.scalar("SELECT MENTIUNI FROM " + t.table("Cap2B") + " WHERE IDID = ? AND ANUL = ? AND RAND = 8",
                              {target, Year}).toString().trimmed(),
                  "X vandut lui 'Ion'");
        // The photo row now carries the target household and the new code, so the photo is still
        // found from the parcel.
        EXPECT_EQ(t.db.scalar("SELECT FISIER FROM " + t.table("Fisiere") + " WHERE IDID = ? AND ANUL = ? AND RAND = 8",
                              {target, Year}).toString().trimmed(),
                  "/poze/p4.jpg");
    });
}

TEST(ParcelsPage, TheRecalculationAsksOnlyForMoreThanOneHousehold)
{
    Page t;
    t.open([&] {
        t.parcels({1});
        const qint64 idid = t.idid();
        // Reads one column of a household's row in Cap2A. The column name is joined into the
        // statement because a bound parameter can only stand for a value.
        const auto cap2a = [&](const char *column, qint64 id) {
            return t.db.scalar("SELECT " + QString(column) + " FROM " + t.table("Cap2A") + " WHERE IDID = ? AND ANUL = ?",
                               {id, Year}).toLongLong();
        };
        // Sets up the next opening of the recalculation dialog: choose adjusts the selection, then
        // MemoBut accepts it. It must come before the click on RecalcBut.
        const auto accept = [&](const std::function<void()> &choose) {
            whenShown(t.recalc, [&t, choose] {
                choose();
                t.recalc.MemoBut->click();
            }, LeftOpen::IsAFailure);
        };

        // By default only the current household, without a question.
        {
            TScriptedAnswers answers(t.box, {TErori::ResultOK});
            accept([] {});
            t.page->RecalcBut->click();
            // The single message is the final report; a question beforehand would have made it
            // two.
            ASSERT_EQ(answers.shown().size(), 1);
            EXPECT_EQ(answers.shown()[0].Text, "Recalcularea s-a incheiat cu succes!");
        }
        // The household has one parcel of 1000 square metres with INLOC 'DA', and both columns
        // must receive that area.
        EXPECT_EQ(cap2a("LOC1", idid), 1000);
        EXPECT_EQ(cap2a("INTRA1", idid), 1000);

        // Any position of the volume: the question names its households; No writes nothing.
        t.editor.MoveToRow(1);
        const qint64 other = t.idid();
        const qint64 before = cap2a("TOT18", other);
        // With its parcels gone, a recalculation of this household would start from nothing. TOT18
        // keeping its earlier value therefore shows that No stopped the work before it wrote.
        t.db.execute("DELETE FROM " + t.table("Cap2B") + " WHERE IDID = ? AND ANUL = ?", {other, Year});
        TScriptedAnswers answers(t.box, {TErori::ResultNu});
        accept([&] { t.recalc.Poz->setCurrentIndex(0); });
        // Back to the first household and to page 5, where RecalcBut is; the other household is
        // still covered by the wider selection.
        t.editor.MoveToRow(0);
        t.editor.But[5]->click();
        t.page->RecalcBut->click();
        ASSERT_EQ(answers.shown().size(), 1);
        // The 40 comes from the commune that CommuneEditor generates, so a change to that data
        // also changes this text.
        EXPECT_EQ(answers.shown()[0].Text, "Exista 40 gospodarii cu aceste conditii.\rLe recalculam ?");
        EXPECT_EQ(cap2a("TOT18", other), before);
    });
}

} // namespace
