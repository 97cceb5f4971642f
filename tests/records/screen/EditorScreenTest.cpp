/*
 * Opens the editor over a generated commune and measures what is really laid out and painted:
 * controls whole on the screen, a steady window size, the current row highlighted, header titles
 * not cut. The tests act inside the callback given to `open`, by clicking the editor's own
 * buttons, and let events settle before they measure. Geometry is compared in global coordinates
 * and row colours are read from a grab of the screen, so the results depend on the screen the test
 * runs on.
 */
#include "core/controls/NumarF.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/grids/ErrorStrip.h"
#include "editor/grids/NiceGrid.h"
#include "editor/grids/NiceHeader.h"
#include "editor/household/OmFindU.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/positions/ModiROLU.h"
#include "records/attestationdialogs/RecordChapterPage.h"
#include "records/buildingdialogs/AddCap11U.h"
#include "records/buildingdialogs/BuildingsPage.h"
#include "records/buildingdialogs/MutaConU.h"
#include "records/contractdialogs/ContractsPage.h"
#include "records/mentions/MentionsPage.h"
#include "records/parcelpage/ParcelsPage.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/WindowSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The editor over a generated commune of two localities, every record page made as the program
// makes it.
struct Editor : CommuneEditor {
    ContractDialogs contractDialogs;
    RecordDialogs recordDialogs;
    TAddCap11 addCap11;
    TMutaCon mutaCon;

    Editor()
        : CommuneEditor(160, 2)
    {
        // Set in the constructor so that it is in place before a test calls `open`. The lambda
        // keeps `this`, so the Editor must stay where it was made for as long as its window may
        // ask for pages.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *page) -> TRecordPage * {
            using editor::PageKind;
            switch (kind) {
            case PageKind::Parcels: return new TParcelsPage(host, page);
            case PageKind::Buildings: return new TBuildingsPage(host, {addCap11, mutaCon}, page);
            // Leases and concessions share one page class; the flag tells them apart.
            case PageKind::Leases: return new TContractsPage(host, true, contractDialogs, page);
            case PageKind::Concessions: return new TContractsPage(host, false, contractDialogs, page);
            case PageKind::Attestations: return new TRecordChapterPage(host, 12, recordDialogs, page);
            case PageKind::Successions: return new TRecordChapterPage(host, 13, recordDialogs, page);
            case PageKind::Preemptions: return new TRecordChapterPage(host, 14, recordDialogs, page);
            case PageKind::Mentions: return new TMentionsPage(host, page);
            // Kinds with no record page get a null page.
            default: return nullptr;
            }
        };
    }

    // Adds position number poz to the volume shown through the list page's button.
    void addPosition(const QString &poz)
    {
        TScriptedAnswers answers(box, {}, TErori::ResultDa);
        // Arranged before the click below that brings the window up: once it shows, the handler
        // fills it in and presses its button. A window still open afterwards fails the test.
        testsupport::whenShown(*editor.ModiRol, [&] {
            editor.ModiRol->PozitiaE->setText(poz);
            editor.ModiRol->ROLE->setText(QStringLiteral("0"));
            editor.ModiRol->MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        editor.AddPozB->click();
        settle();
    }

    static void settle()
    {
        // Handling events can post new ones, such as layout requests, so a single pass might leave
        // the geometry half updated.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

std::string text(const QRect &r)
{
    // For example "10,20 300x40": the top left corner, then the size.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect freeArea()
{
    // Leaves out what the desktop reserves, such as a task bar.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect globalRect(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// What shows of w once every scroll area around it has scrolled to it: its rectangle clipped by
// each parent, on the screen.
QRect shownRect(QWidget *w)
{
    // All the scrolling is done before anything is measured, from the innermost area outwards,
    // because each scroll moves w and the widgets between.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(w, 0, 0);
    QRect shown = globalRect(w);
    // Intersects with one ancestor after another up to the window: a button 100 wide whose last 20
    // pixels pass its parent's edge comes out 80 wide. One wholly outside comes out empty.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        shown &= globalRect(p);
    return shown;
}

bool insideItemView(const QWidget *w)
{
    // Starts at the parent, so a list does not count as inside itself and is still checked.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// The buttons and lists that the user of the window sees now: each whole on the screen's free area.
void expectEveryControlOnScreen(TEvidente &editor, const QString &where)
{
    QList<QWidget *> controls;
    for (QWidget *w : editor.findChildren<QWidget *>()) {
        // The error panel is neither a button nor a list, so it is named on its own.
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w)
                             || qobject_cast<QComboBox *>(w) || w == editor.EroPanel;
        // Leaves out the pages not shown now, the windows that are children of the editor but
        // stand apart from it, and the parts of a list, which may rightly be scrolled out of its
        // view.
        if (control && w->isVisibleTo(&editor) && w->window() == &editor && !insideItemView(w))
            controls << w;
    }
    // Without this, a page that showed nothing would pass, as the loop below would have nothing to
    // check.
    ASSERT_GT(controls.size(), 10) << where.toStdString();
    for (QWidget *w : controls) {
        const QRect whole = globalRect(w);
        const QRect shown = shownRect(w);
        EXPECT_EQ(shown, whole) << where.toStdString() << ": " << w->metaObject()->className() << " "
                                << w->objectName().toStdString() << " shows " << text(shown) << " of " << text(whole);
        EXPECT_TRUE(freeArea().contains(whole)) << where.toStdString() << ": " << w->objectName().toStdString();
    }
}

TEST(EditorOnScreen, EveryPageShowsItsControlsOnTheScreenAndTheWindowKeepsItsSize)
{
    const QRect free = freeArea();
    ASSERT_GE(free.width(), 1024); // the screen the test was started with, not the platform's default
    ASSERT_EQ(free.height(), 768);
    Editor e;
    e.open([&] {
        Editor::settle();
        // The size every later step is held to, taken only after the first layout has settled.
        const QSize size = e.editor.size();
        EXPECT_TRUE(free.contains(e.editor.frameGeometry()));
        const auto sameSize = [&](const char *after) { EXPECT_EQ(e.editor.size(), size) << after; };

        for (const editor::ChapterButton &b : editor::ChapterButtons()) {
            e.editor.But[b.number]->click();
            // A message is put up on every page before measuring, so that the layout is checked
            // with the error panel in use.
            e.editor.ShowEditorError(QStringLiteral("Aceasta linie/coloana se calculeaza automat !!"));
            Editor::settle();
            ASSERT_EQ(e.editor.CurrentPage, b.number);
            expectEveryControlOnScreen(e.editor, b.caption.trimmed());
            sameSize(qPrintable(b.caption));
        }

        // Back to the list page, whose filter and add button the next steps use.
        e.editor.But[1]->click();
        e.editor.LocalitC->setCurrentIndex(1);
        Editor::settle();
        sameSize("a filter change");
        e.addPosition(QStringLiteral("41"));
        sameSize("an added position");
        e.editor.But[5]->click();
        Editor::settle();
        sameSize("the parcels page");
    });
}

// The colour the list paints a row with, at its first cell's right edge, as the screen shows it.
QColor paintedRow(TEvidente &editor, int row)
{
    QTableView *grid = editor.SMDBGrid3;
    // The row must be in view, or the point taken from its cell lies outside the list.
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    const QPoint at = grid->viewport()->mapTo(&editor, QPoint(cell.right() - 3, cell.center().y()));
    // Grabs the screen instead of rendering the widget, so that it sees what the user sees. The
    // point is in the editor's coordinates, which match the pixels of the shot when the display
    // scale is 1.
    const QImage shot = editor.screen()->grabWindow(editor.winId()).toImage();
    return shot.pixelColor(at);
}

TEST(EditorOnScreen, AnAddedPositionIsCurrentSelectedAndInView)
{
    Editor e;
    e.open([&] {
        Editor::settle();
        QTableView *grid = e.editor.SMDBGrid3;
        const int rows = grid->model()->rowCount();
        ASSERT_GT(rows, 20); // longer than the list shows
        // The palette may hold two highlight colours, one for the window in focus and one for a
        // window out of it. Either is accepted, since focus is not what is tested.
        const QList<QColor> highlight = {grid->palette().color(QPalette::Active, QPalette::Highlight),
                                        grid->palette().color(QPalette::Inactive, QPalette::Highlight)};
        // Row 0 is highlighted from the start, which also shows that the colour is read from the
        // right spot before the checks below rely on it.
        ASSERT_TRUE(highlight.contains(paintedRow(e.editor, 0)));

        // Added at the end of the volume, then inside it.
        for (const QString &poz : {QString::number(rows + 1), QStringLiteral("2")}) {
            // The first number is one past the rows counted at the start, so the new row lands
            // below what the list shows and has to be scrolled to. The second lands near the top
            // and makes the list scroll back.
            e.addPosition(poz);
            const int row = e.editor.CurrentRow();
            ASSERT_GE(row, 0);
            EXPECT_EQ(e.editor.HeaderText(5), poz);
            EXPECT_EQ(grid->model()->index(row, 0).data().toString(), poz);
            EXPECT_EQ(grid->currentIndex().row(), row);
            // The current row and the selected row are separate things in a Qt view, so both are
            // checked, and that nothing else stayed selected.
            const QModelIndexList selected = grid->selectionModel()->selectedRows();
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected.first().row(), row);
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(row, 0))));
            EXPECT_TRUE(highlight.contains(paintedRow(e.editor, row))) << qPrintable(poz);
            for (int other : {row - 1, row + 1}) {
                // A neighbour is sampled only if some of it shows. Past the last row the index is
                // invalid and its rectangle empty, so it is skipped too.
                if (other >= 0 && grid->viewport()->rect().intersects(grid->visualRect(grid->model()->index(other, 0)))) {
                    EXPECT_FALSE(highlight.contains(paintedRow(e.editor, other))) << qPrintable(poz);
                }
            }
        }

        // A click on another row: the header follows; a Ctrl+click that would unselect it keeps it selected.
        const QRect third = grid->visualRect(grid->model()->index(e.editor.CurrentRow() + 1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
        const int clicked = e.editor.CurrentRow();
        EXPECT_EQ(e.editor.HeaderText(5), grid->model()->index(clicked, 0).data().toString());
        // The same point as the click before. In a Qt view a Ctrl+click can toggle a row off,
        // which would leave the list with a current row but no selected one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(grid->selectionModel()->selectedRows().first().row(), clicked);
    });
}

// Every title of the grid's header, and for a chapter grid every row caption, shows whole: its
// widest line with the margins fits the columns it covers.
void expectTitlesWhole(QTableView &grid, const QString &where)
{
    const QHeaderView &header = *grid.horizontalHeader();
    // The style's margin applies on both sides of a title, hence twice.
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // The width a title needs is that of its widest line: with lines of 40 and 65 pixels and a
    // margin of 4 on each side it needs 73.
    const auto needs = [&](const QString &title) {
        int widest = 0;
        for (const QString &line : title.split(QLatin1Char('\n')))
            widest = std::max(widest, header.fontMetrics().horizontalAdvance(line));
        return widest + margin;
    };
    const std::string at = where.toStdString() + " " + grid.objectName().toStdString();
    // A chapter grid has header cells that may span several columns, so its titles come from the
    // header's own layout and not from the model.
    if (auto *chapter = qobject_cast<TNiceGrid *>(&grid)) {
        for (const grids::HeaderCell &cell : chapter->Header().layout().cells) {
            // A cell over columns 2 to 4 of 60 pixels each has 180 for its title.
            int width = 0;
            for (int c = cell.firstColumn; c <= cell.lastColumn; ++c)
                width += header.sectionSize(c);
            EXPECT_LE(needs(cell.text), width) << at << ": " << cell.text.toStdString();
        }
        // Row captions stand in column 0 and are measured in the grid's font, not the header's.
        for (int r = 0; r < chapter->RowCount(); ++r)
            EXPECT_LE(grid.fontMetrics().horizontalAdvance(chapter->Cells(0, r)), header.sectionSize(0))
                << at << ": " << chapter->Cells(0, r).toStdString();
        return;
    }
    // A header with no sections would otherwise pass without a single check.
    ASSERT_GT(header.count(), 0) << at;
    for (int section = 0; section < header.count(); ++section) {
        // A hidden section has size 0, so any title would seem cut.
        if (header.isSectionHidden(section))
            continue;
        const QString title = grid.model()->headerData(section, Qt::Horizontal).toString();
        EXPECT_LE(needs(title), header.sectionSize(section)) << at << ": " << title.toStdString();
    }
}

TEST(EditorOnScreen, EveryGridShowsItsTitlesWhole)
{
    Editor e;
    e.open([&] {
        for (const editor::ChapterButton &b : editor::ChapterButtons()) {
            e.editor.But[b.number]->click();
            Editor::settle();
            // A page may hold grids that are not shown at the moment; those are passed over, as
            // their columns need not be laid out.
            for (QTableView *grid : e.editor.P[b.number]->findChildren<QTableView *>())
                if (grid->isVisibleTo(&e.editor))
                    expectTitlesWhole(*grid, b.caption.trimmed());
        }
    });
    // `OmFind` is a window of its own, outside the chapter pages, so it is checked separately.
    // This runs after `open` has returned but while the editor still exists, and the assertion
    // stops the test before a null pointer is followed.
    ASSERT_TRUE(OmFind);
    expectTitlesWhole(*OmFind->SMDBGrid3, QStringLiteral("Cautare om"));
}

} // namespace
