#pragma once

#include "editor/chapters/Chapters.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class TNiceGrid;

// The seventeen chapter grids of the editor with their input handlers: the character filter,
// the normalisation of a finished cell, the chapter-3 change veto and the computed-row colour.
// The grids are made as children of the owner; the editor moves each onto its page.
class TChapterGrids : public QObject {
    Q_OBJECT

public:
    static inline const QColor ComputedRowColour{228, 231, 150};

    // showError: the editor's ShowEditorError.
    TChapterGrids(QWidget *owner, std::function<void(const QString &)> showError);

    // A grid with the chapter's titles, rows, captions and codes, and no handlers.
    static TNiceGrid *MakeGrid(const chapters::ChapterInfo &chapter, QWidget *parent);

    TNiceGrid *Grid(chapters::Chapter chapter) const;
    // By component name, "Cap" + chapter + "S", without regard to case; null when none.
    TNiceGrid *FindGrid(const QString &name) const;

    // Column and row of the last cell whose value the user finished, in any grid.
    int EditedColumn = 0;
    int EditedRow = 0;

Q_SIGNALS:
    // A finished cell was normalised; the grid stores its text as soon as this returns, so the
    // save that follows must not run inside it (SaveTime runs it).
    void CellAssigned(chapters::Chapter chapter, int column, int row);

private:
    void FiltrareValoare(const chapters::ChapterInfo &chapter, int col, int row, QChar chr, bool &allowed);
    void ValoarePreluata(const chapters::ChapterInfo &chapter, int col, int row, QString &text);
    static void DesenareCelule(const chapters::ChapterInfo &chapter, int col, int row, QColor &brush);
    static void Cap3SCellChanging(int col, int row, bool &canChange);

    std::function<void(const QString &)> showError_;
    std::array<QPointer<TNiceGrid>, chapters::ChapterCount> grids_;
};
