/*
 * Drives a real chapter grid through one edit per case and compares the outcome. check() fills the
 * starting cells, types the edit with key events, takes the edited position from the CellAssigned
 * signal and hands it to the rules, then compares cells and messages.
 */
#include "RuleCases.h"

#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/rules/RuleContext.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace rulecases {

namespace {

// An unknown code fails the test without stopping it; the returned 0 only gives the caller an
// index to go on with.
int gridRow(const chapters::ChapterInfo &chapter, const char *code)
{
    for (int r = 0; r < chapter.rowCount(); ++r)
        if (chapter.code(r) == QLatin1String(code))
            return r;
    ADD_FAILURE() << "no row " << code;
    return 0;
}

// Types text into a cell as the user does; Return leaves it.
void typeInto(TNiceGrid &grid, int col, int row, const QString &text)
{
    grid.setCurrentIndex(grid.CellModel().index(row, col));
    for (QChar ch : text) {
        // Looked up again for each key: the first one goes to the grid, and once that has opened
        // an editor the rest must go there.
        QWidget *target = grid.ActiveEditor() ? static_cast<QWidget *>(grid.ActiveEditor()) : &grid;
        QTest::keyClick(target, ch.toLatin1());
    }
    if (grid.ActiveEditor()) {
        QTest::keyClick(grid.ActiveEditor(), Qt::Key_Return);
        QApplication::processEvents();
    }
}

} // namespace

void check(chapters::Chapter chapter, std::span<const Case> cases)
{
    const chapters::ChapterInfo &info = chapters::info(chapter);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the grids so that it outlives them.
        QWidget owner;
        QStringList shown;
        const auto showError = [&](const QString &m) { shown.append(m); };
        TChapterGrids grids(&owner, showError);
        // -1 matches no column, so an edit that raised no signal stops at the assertion below,
        // which also ends the remaining cases.
        int editedColumn = -1;
        int editedRow = -1;
        QObject::connect(&grids, &TChapterGrids::CellAssigned, [&](chapters::Chapter, int column, int row) {
            editedColumn = column;
            editedRow = row;
        });
        TNiceGrid &grid = *grids.Grid(chapter);
        owner.resize(1000, 600);
        grid.resize(1000, 600);
        owner.show();
        grid.show();
        grid.setFocus();

        for (const Cell &cell : c.before)
            grid.SetCells(cell.column, gridRow(info, cell.code), cell.text);
        typeInto(grid, c.edit.column, gridRow(info, c.edit.code), QString::fromLatin1(c.edit.typed));
        ASSERT_EQ(editedColumn, c.edit.column) << "the cell was not assigned";
        ASSERT_EQ(editedRow, gridRow(info, c.edit.code));

        rules::RuleContext context{grid.CellModel(), editedColumn, editedRow, showError, {}};
        // Only chapter 4c gets a garden callback; elsewhere it stays empty.
        if (chapter == chapters::Chapter::Cap4c)
            context.familyGarden = [&] { return c.garden; };
        rules::runRules(chapter, context);

        for (const Cell &cell : c.after)
            EXPECT_EQ(grid.Cells(cell.column, gridRow(info, cell.code)), cell.text)
                << "row " << cell.code << " column " << cell.column;
        EXPECT_EQ(shown, c.messages);
    }
}

} // namespace rulecases
