#include "editor/grids/ChapterGrids.h"

#include "editor/grids/InputRules.h"
#include "editor/grids/NiceGrid.h"

#include <QStringList>

using chapters::ChapterInfo;

TChapterGrids::TChapterGrids(QWidget *owner, std::function<void(const QString &)> showError)
    : QObject(owner), showError_(std::move(showError))
{
    for (const ChapterInfo &chapter : chapters::all()) {
        TNiceGrid *grid = MakeGrid(chapter, owner);
        grid->hide();
        const ChapterInfo *c = &chapter;
        grid->OnFilterChar = [this, c](int col, int row, QChar ch, bool &allowed) {
            FiltrareValoare(*c, col, row, ch, allowed);
        };
        grid->OnCellAssignment = [this, c](int col, int row, QString &text) { ValoarePreluata(*c, col, row, text); };
        grid->OnDrawCell = [c](int col, int row, QColor &brush) { DesenareCelule(*c, col, row, brush); };
        if (chapter.id == chapters::Chapter::Cap3)
            grid->OnCellChanging = &TChapterGrids::Cap3SCellChanging;
        grids_[std::size_t(chapter.id)] = grid;
    }
}

TNiceGrid *TChapterGrids::MakeGrid(const ChapterInfo &chapter, QWidget *parent)
{
    auto *grid = new TNiceGrid(parent);
    grid->setObjectName(chapter.gridName());
    QStringList titles;
    for (const char *title : chapter.columnTitles)
        titles.append(QString::fromLatin1(title));
    grid->Setup(titles, chapter.rowCount());
    grid->BeginUpdate();
    for (int r = 0; r < chapter.rowCount(); ++r) {
        grid->SetCells(0, r, chapter.caption(r));
        grid->SetCells(1, r, chapter.code(r));
    }
    grid->EndUpdate();
    grid->FitCaptions();
    grid->SetReadOnlyColumn(0, true);
    grid->SetReadOnlyColumn(1, true);
    grid->SetFitToWidth(chapter.id == chapters::Chapter::Cap2a);
    return grid;
}

TNiceGrid *TChapterGrids::Grid(chapters::Chapter chapter) const
{
    return grids_[std::size_t(chapter)];
}

TNiceGrid *TChapterGrids::FindGrid(const QString &name) const
{
    const ChapterInfo *chapter = chapters::findByGrid(name);
    return chapter ? Grid(chapter->id) : nullptr;
}

void TChapterGrids::FiltrareValoare(const ChapterInfo &chapter, int col, int row, QChar chr, bool &allowed)
{
    const grids::CharVerdict verdict = grids::filterChar(chapter, col, row, chr);
    allowed = verdict.allowed;
    if (!verdict.message.isEmpty() && showError_)
        showError_(verdict.message);
}

void TChapterGrids::ValoarePreluata(const ChapterInfo &chapter, int col, int row, QString &text)
{
    const grids::NormalisedCell cell = grids::normalise(chapter, col, row, text);
    text = cell.text;
    if (!cell.message.isEmpty() && showError_)
        showError_(cell.message);
    EditedColumn = col;
    EditedRow = row;
    Q_EMIT CellAssigned(chapter.id, col, row);
}

void TChapterGrids::DesenareCelule(const ChapterInfo &chapter, int, int row, QColor &brush)
{
    if (chapter.isComputedRow(row))
        brush = ComputedRowColour;
}

void TChapterGrids::Cap3SCellChanging(int, int row, bool &canChange)
{
    if (chapters::info(chapters::Chapter::Cap3).isComputedRow(row))
        canChange = false;
}
