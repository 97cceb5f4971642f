/*
 * Works the chapter grids with real key presses and checks what ends up in the cells. A key passes
 * the character filter into the cell editor, and leaving the cell normalises the text, stores it
 * and raises CellAssigned for a change made by the user. Text set by code through SetCells raises
 * no such signal. The Editor fixture collects the messages, and further tests cover pasting,
 * repainting and column widths.
 */
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/InputRules.h"
#include "editor/grids/NiceGrid.h"
#include "editor/grids/NiceHeader.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using chapters::Chapter;

namespace {

// The callback writes to messages, so that list is declared before grids and outlives it. The
// owner comes first for the same reason, as the grids are given a pointer to it.
struct Editor {
    QWidget owner;
    QStringList messages;
    TChapterGrids grids{&owner, [this](const QString &m) { messages.append(m); }};

    // The grid gets a fixed size and is shown with its owner, so that key presses and editors work
    // on a visible widget. It can be called again to show another chapter with the same message
    // list.
    TNiceGrid &show(Chapter chapter)
    {
        TNiceGrid &grid = *grids.Grid(chapter);
        owner.resize(1000, 600);
        grid.resize(1000, 600);
        grid.show();
        owner.show();
        grid.setFocus();
        return grid;
    }
};

// Types text into a cell as the user does: the first key opens the cell, the rest go to its
// editor; Return leaves the cell.
void typeInto(TNiceGrid &grid, int col, int row, const QString &text, bool leave = true)
{
    // The model index takes row then column, whereas Cells and SetCells take column then row.
    grid.setCurrentIndex(grid.CellModel().index(row, col));
    for (QChar ch : text) {
        // Looked up again for each key, because the editor appears only once a key has opened the
        // cell. If the first key is refused, the next one goes to the grid again.
        QWidget *target = grid.ActiveEditor() ? static_cast<QWidget *>(grid.ActiveEditor()) : &grid;
        QTest::keyClick(target, ch.toLatin1());
    }
    if (leave && grid.ActiveEditor()) {
        QTest::keyClick(grid.ActiveEditor(), Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits on a queued call
    }
}

// Opens a cell with F2, which is not a typed character and so does not pass the filter, lets act
// work in the editor and leaves with Return. This reaches computed cells that typing cannot open.
void openAndLeave(TNiceGrid &grid, int col, int row, const std::function<void(TNiceCellEditor &)> &act)
{
    grid.setCurrentIndex(grid.CellModel().index(row, col));
    QTest::keyClick(&grid, Qt::Key_F2);
    TNiceCellEditor *editor = grid.ActiveEditor();
    // A failed assertion ends this helper but not the calling test, whose own checks still run.
    ASSERT_NE(editor, nullptr);
    act(*editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

TEST(NiceGrid, TypedTextIsFilteredAndNormalisedWhenTheCellIsLeft)
{
    Editor e;
    TNiceGrid &grid = e.show(Chapter::Cap3);
    QSignalSpy assigned(&e.grids, &TChapterGrids::CellAssigned);
    // The hectare column drops the point and the x, so 125 is left.
    typeInto(grid, 2, 2, QStringLiteral("12.5x"));
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("125"));
    typeInto(grid, 3, 2, QStringLiteral("12.345"));
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("12.34"));
    typeInto(grid, 3, 3, QStringLiteral("150"));
    EXPECT_EQ(grid.Cells(3, 3), QStringLiteral("99.99"));
    // Three cells were left with new text, so there are three assignments; the last belongs to
    // column 3, row 3.
    ASSERT_EQ(assigned.count(), 3);
    EXPECT_EQ(assigned.last().at(1).toInt(), 3);
    EXPECT_EQ(assigned.last().at(2).toInt(), 3);
    EXPECT_EQ(e.grids.EditedColumn, 3);
    EXPECT_EQ(e.grids.EditedRow, 3);
    EXPECT_TRUE(e.messages.isEmpty());
}

TEST(NiceGrid, ComputedRowsRefuseTypingWithTheMessageAndTheVetoKeepsTheirText)
{
    Editor e;
    TNiceGrid &grid = e.show(Chapter::Cap3);
    grid.SetCells(2, 0, QStringLiteral("5"));
    QSignalSpy assigned(&e.grids, &TChapterGrids::CellAssigned);
    // Row 16 is row code 17, a computed one: the key is refused and the message appears once.
    typeInto(grid, 2, 16, QStringLiteral("1"));
    EXPECT_EQ(e.messages, QStringList{QString::fromLatin1(grids::ComputedMessage)});
    EXPECT_EQ(grid.Cells(2, 16), QString());
    // Backspace is not filtered; the change veto keeps row 01 as it was.
    openAndLeave(grid, 2, 0, [](TNiceCellEditor &editor) {
        // Puts the cursor at the end without selecting, so Backspace deletes the 5 and the editor
        // is left empty.
        editor.end(false);
        QTest::keyClick(&editor, Qt::Key_Backspace);
    });
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("5"));
    EXPECT_EQ(assigned.count(), 0);
}

TEST(NiceGrid, OnlyTheUsersTypingRaisesTheAssignment)
{
    Editor e;
    TNiceGrid &grid = e.show(Chapter::Cap9);
    QSignalSpy assigned(&e.grids, &TChapterGrids::CellAssigned);
    grid.SetCells(2, 4, QStringLiteral("3"));
    // Opening and leaving a cell without a change must not count as an assignment.
    openAndLeave(grid, 2, 4, [](TNiceCellEditor &) {});
    EXPECT_EQ(assigned.count(), 0);
    // Clearing the cell is a change by the user and does count, once.
    openAndLeave(grid, 2, 4, [](TNiceCellEditor &editor) {
        editor.end(false);
        QTest::keyClick(&editor, Qt::Key_Backspace);
    });
    EXPECT_EQ(grid.Cells(2, 4), QString());
    EXPECT_EQ(assigned.count(), 1);
    // The caption and code columns take no input.
    typeInto(grid, 0, 4, QStringLiteral("7"));
    typeInto(grid, 1, 4, QStringLiteral("7"));
    // The code text is unchanged, so neither typed 7 reached this column.
    EXPECT_EQ(grid.Cells(1, 4), QStringLiteral("05"));
    // A read-only grid takes nothing.
    grid.SetReadOnly(true);
    typeInto(grid, 2, 5, QStringLiteral("7"));
    EXPECT_EQ(grid.Cells(2, 5), QString());
    EXPECT_EQ(assigned.count(), 1);
}

TEST(NiceGrid, PastedTextPassesTheSameFilter)
{
    Editor e;
    TNiceGrid &grid = e.show(Chapter::Cap3);
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2.3"));
    grid.setCurrentIndex(grid.CellModel().index(3, 2));
    // Pasting into the grid itself opens the editor, and the letter and the point are filtered out
    // as they would be when typed.
    QTest::keySequence(&grid, QKeySequence::Paste);
    ASSERT_NE(grid.ActiveEditor(), nullptr);
    EXPECT_EQ(grid.ActiveEditor()->text(), QStringLiteral("123"));
    QTest::keyClick(grid.ActiveEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.Cells(2, 3), QStringLiteral("123"));
    // A family-garden hectare cell refuses every pasted digit, with the message.
    TNiceGrid &land = e.show(Chapter::Cap2a);
    land.setCurrentIndex(land.CellModel().index(8, 4));
    QTest::keySequence(&land, QKeySequence::Paste);
    // Whether an editor opens when nothing is accepted is left open; if there is one, it is closed
    // so that the cell value can be checked.
    if (land.ActiveEditor())
        QTest::keyClick(land.ActiveEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(land.Cells(4, 8), QString());
    EXPECT_TRUE(e.messages.contains(QString::fromLatin1(grids::GardenHectaresMessage)));
}

TEST(NiceGrid, ComputedRowsAreColouredAndUpdatesRepaintOnce)
{
    Editor e;
    TNiceGrid &grid = e.show(Chapter::Cap10b);
    TNiceGridModel &m = grid.CellModel();
    // Index 14 is row code 15, a computed row; the ordinary row below has no background of its own
    // and falls back to the default.
    EXPECT_EQ(m.data(m.index(14, 5), Qt::BackgroundRole).value<QColor>(), QColor(228, 231, 150));
    EXPECT_FALSE(m.data(m.index(3, 2), Qt::BackgroundRole).isValid());
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    // Between BeginUpdate and EndUpdate the ten changes are held back and then reported by one
    // dataChanged. Each BeginUpdate needs its EndUpdate, or the view is not told about the new
    // texts.
    grid.BeginUpdate();
    for (int r = 0; r < 10; ++r)
        grid.SetCells(4, r, QStringLiteral("1.00"));
    EXPECT_EQ(changed.count(), 0);
    grid.EndUpdate();
    EXPECT_EQ(changed.count(), 1);
}

TEST(NiceGrid, GridsAreFoundByNameWithTheirRowsAndChapter2aFitsItsWidth)
{
    Editor e;
    // The name is given in lower case on purpose: the search ignores case, while objectName keeps
    // its own spelling.
    TNiceGrid *grid = e.grids.FindGrid(QStringLiteral("cap4a1s"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), QStringLiteral("Cap4A1S"));
    EXPECT_EQ(grid->RowCount(), 25);
    EXPECT_EQ(grid->Cells(1, 24), QStringLiteral("25"));
    EXPECT_EQ(e.grids.FindGrid(QStringLiteral("Cap5cS"))->RowCount(), 5);
    EXPECT_EQ(grid->Header().layout().lines, 2);
    TNiceGrid &land = e.show(Chapter::Cap2a);
    const auto columnsWidth = [&land] {
        int sum = 0;
        for (int c = 0; c < land.ColCount(); ++c)
            sum += land.columnWidth(c);
        return sum;
    };
    land.resize(1400, 400);
    // Lets the pending resize work run before the widths are measured.
    QApplication::processEvents();
    // With enough room the columns fill the viewport exactly, leaving no strip at the right edge.
    EXPECT_EQ(columnsWidth(), land.viewport()->width());
    // Chapter 2a has three header lines of equal height, so the total divides by 3.
    EXPECT_EQ(land.Header().sizeHint().height() % 3, 0);
    // Narrower than its captions need: the columns keep them whole and the grid scrolls.
    land.resize(500, 400);
    QApplication::processEvents();
    EXPECT_GT(columnsWidth(), land.viewport()->width());
    EXPECT_EQ(land.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}
