// The buildings page on the real editor, made as the program makes it.
#include "records/buildingdialogs/BuildingsPage.h"

#include "core/controls/NumarF.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/household/OmFindU.h"
#include "editor/positions/ProgramStore.h"
#include "records/buildingdialogs/AddCap11U.h"
#include "editor/window/EvidenteU.h"
#include "records/buildingdialogs/MutaConU.h"
#include "records/buildings/Buildings.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The editor over a generated commune, its page P21 made as the program makes it.
struct Page : CommuneEditor {
    // The page receives both dialogs and the photo picker through its constructor, so a test can
    // prepare an answer here before it presses the page's button.
    TAddCap11 addCap11;
    TMutaCon mutaCon;
    QString picked;
    // Stays null until the editor asks for the buildings page, so the tests touch it only inside
    // open().
    TBuildingsPage *page = nullptr;

    Page()
        : CommuneEditor(40)
    {
        // Set in the constructor, before open() clicks button 21, because that click is what makes
        // the editor ask for the page. Any other kind of page gets null from here.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *parent) -> TRecordPage * {
            if (kind != editor::PageKind::Buildings)
                return nullptr;
            // The picker lambda reads picked when it is called, not when the page is made, so a
            // test may set the path at any time before the photo button is pressed.
            page = new TBuildingsPage(host,
                                      {addCap11, mutaCon, [this](QWidget *, const QString &, const QString &) { return picked; }},
                                      parent);
            return page;
        };
    }

    // Reads the table again on each call, so comparing counts before and after a click tests what
    // was stored and not what the grid shows.
    int buildings() { return int(records::ReadBuildings(positions::ProgramStore(form.Context), idid()).size()); }

    // Opens the editor on the first household with at least one building and its P21.
    void open(const std::function<void()> &act)
    {
        // The search stops at the first household with a building and goes no further than the 40
        // rows the constructor asked for. A failed ASSERT leaves only this lambda, so act is then
        // skipped while the outer test goes on.
        CommuneEditor::open([this, act] {
            for (int row = 0; row < 40 && buildings() == 0; ++row)
                editor.MoveToRow(row);
            editor.But[21]->click();
            ASSERT_EQ(editor.CurrentPage, 21);
            act();
        });
    }
    // Counts from 0 and in display rows, three to a building: rows 0 to 2 belong to the first
    // building and 3 to 5 to the second.
    void selectRow(int row) { page->Grid11->selectRow(row); }
};

} // namespace

TEST(BuildingsPage, AddingShowsTheNewBuildingsThreeRowsFromTheTable)
{
    Page p;
    p.open([&] {
        const auto *title = qobject_cast<QLabel *>(p.page->layout()->itemAt(0)->widget());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), u"Cap. 11 - Constructii existente la inceputul anului pe raza localitatii");
        const int before = p.buildings();
        ASSERT_GT(before, 0);
        EXPECT_EQ(p.page->Grid11->model()->rowCount(), 3 * before);
        EXPECT_TRUE(p.page->EditConB->isEnabled());
        // Arranged before AddConB is clicked, since the checks right after the click expect the
        // dialog to have been filled in and stored already.
        testsupport::whenShown(p.addCap11, [&] {
            p.addCap11.Supraf->setText(QStringLiteral("75"));
            p.addCap11.MemoBut->click();
        });
        p.page->AddConB->click();
        EXPECT_EQ(p.buildings(), before + 1);
        EXPECT_EQ(p.page->Grid11->model()->rowCount(), 3 * (before + 1));
        // Building rows count from 1 while the grid counts from 0. With two buildings before, the
        // new one is building row 7 and its first line is grid row 6.
        EXPECT_EQ(p.page->CurrentBuildingRow(), 3 * before + 1);
        EXPECT_EQ(p.page->Grid11->model()->index(3 * before, 6).data().toString(), u"75"); // 2021's column
        // The rows shown are in a temporary table, gone once the page closes.
        const QString temp = p.page->TempTable();
        EXPECT_TRUE(QFileInfo::exists(temp));
        p.editor.But[3]->click();
        EXPECT_FALSE(QFileInfo::exists(temp));
    });
}

TEST(BuildingsPage, APhotoChosenOnTheSecondRowShowsOnAllThreeAndDeletingFollowsTheTable)
{
    Page p;
    const QString picture = p.root.filePath("casa.png");
    ASSERT_TRUE(testsupport::writeFile(picture, QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")));
    p.picked = picture;
    p.open([&] {
        // The photo is added from the middle line of the first building; the loop then shows that
        // it belongs to the building and not to the line selected.
        p.selectRow(1);
        EXPECT_FALSE(p.page->ShowPozaCap11->isEnabled());
        p.page->AddPozaCap11->click();
        for (int row : {0, 1, 2}) {
            p.selectRow(row);
            EXPECT_EQ(p.page->Cap11Fis->text(), picture) << row;
            EXPECT_TRUE(p.page->DelPozaCap11->isEnabled()) << row;
        }
        // In 2021 a building with a 2020 area is only annulled, and the page shows it so.
        const int before = p.buildings();
        TScriptedAnswers answers(p.box, {TErori::ResultDa});
        // Deleting from the third line must still find the building that starts at row 1, which is
        // the row current again after the grid is refilled.
        p.selectRow(2);
        p.page->DelConB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, u"Doriti sa stergeti constructia selectata?");
        EXPECT_EQ(p.buildings(), before);
        EXPECT_EQ(p.page->Grid11->model()->rowCount(), 3 * before);
        EXPECT_EQ(p.page->CurrentBuildingRow(), 1);
        EXPECT_EQ(p.page->Grid11->model()->index(0, 6).data().toString(), u"0");
        EXPECT_NE(p.page->Grid11->model()->index(0, 5).data().toString(), u"0");
    });
}

TEST(BuildingsPage, AReadOnlyUserSeesNoChangingButtonAndMayStillPrint)
{
    Page p;
    // Must be set before open(), as the page is made there and its panel is expected to be hidden
    // from the start.
    p.form.Context.ReadOnlyUser = 1;
    p.open([&] {
        EXPECT_FALSE(p.page->Panel14->isVisible());
        EXPECT_TRUE(p.page->Button3->isVisible());
        TScriptedAnswers answers(p.box, {TErori::ResultOK});
        // Calls the handler directly, as the button's panel is hidden. This shows that the handler
        // refuses by itself and does not rely on the button being out of reach.
        p.page->AddConBClick();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, u"\rNu aveti dreptul sa modificati datele!");
    });
}

TEST(BuildingsPage, AMoveTakesTheBuildingToTheChosenHousehold)
{
    Page p;
    // A fixed day makes the date at the head of the moved building's remarks predictable.
    p.mutaCon.Today = [] { return QDate(2021, 5, 1); };
    p.open([&] {
        const qint64 from = p.idid();
        const qint64 to = from == 12 ? 13 : 12; // a ROL that begins no other one
        const auto codesOf = [&](qint64 idid) {
            QList<qint64> codes;
            for (const records::Building &b : records::ReadBuildings(positions::ProgramStore(p.form.Context), idid))
                codes << b.rand;
            return codes;
        };
        const QList<qint64> targetBefore = codesOf(to);
        // A building's code is the number of its first display row, so codes go up in steps of
        // three: after {1, 4} comes 7, and an empty household starts at 1.
        const qint64 expected = targetBefore.isEmpty() ? 1 : targetBefore.last() + 3;
        ASSERT_NE(OmFind, nullptr);
        // Both dialog answers are set up before MutaConB is clicked, because the household search
        // and the move dialog open one after the other within that single click.
        testsupport::whenShown(*OmFind, [&] {
            OmFind->ROL->setText(QString::number(to));
            OmFind->MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        QString proposed;
        testsupport::whenShown(p.mutaCon, [&] {
            // Read before MemoBut is pressed, to catch the reason the dialog proposes by itself.
            proposed = p.mutaCon.Motiv->text();
            p.mutaCon.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        // One answer for the request to choose a household and one for the closing message; the
        // size check below fails if a further message appears or one is missing.
        TScriptedAnswers answers(p.box, {TErori::ResultOK, TErori::ResultOK});
        p.selectRow(1);
        p.page->MutaConB->click();

        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[0].Text, u"\rAlegeti pozitia la care ducem Constructia!");
        EXPECT_EQ(answers.shown()[1].Text, u"\rConstructia a fost mutata!");
        EXPECT_TRUE(proposed.startsWith(u"Mutat la Tip ")) << proposed.toStdString();
        EXPECT_EQ(codesOf(to), targetBefore + QList<qint64>{expected});
        const records::Building moved = *records::ReadBuilding(positions::ProgramStore(p.form.Context), to, expected);
        // The year in work is 2021, so the new row has nothing for 2020 (index 0) and takes over
        // the area from 2021 (index 1) on.
        EXPECT_EQ(moved.years[0].area, 0);
        EXPECT_GT(moved.years[1].area, 0);
        EXPECT_TRUE(moved.remarks.startsWith(u"01.05.2021: mutat de la "));
        // The page shows the old row with the year in work cleared.
        EXPECT_EQ(p.idid(), from);
        EXPECT_EQ(p.page->CurrentBuildingRow(), 1);
        EXPECT_EQ(p.page->Grid11->model()->index(0, 6).data().toString(), u"0");
        EXPECT_NE(p.page->Grid11->model()->index(0, 5).data().toString(), u"0");
    });
}
