#pragma once

#include "editor/grids/NiceGridModel.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTableView>

#include <functional>

class TNiceHeader;

// The editor of one cell: every character the user types, pastes or composes passes the
// grid's filter one by one; a refused character is dropped and leaves the text as it was.
class TNiceCellEditor : public QLineEdit {
    Q_OBJECT

public:
    TNiceCellEditor(QWidget *parent, std::function<bool(QChar)> filter);

    // The user changed the text since the editor opened.
    bool typed() const { return typed_; }
    void clearTyped() { typed_ = false; }
    // Inserts the clipboard's text, filtered, in place of the selection.
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString filtered(const QString &text) const;

    std::function<bool(QChar)> filter_;
    bool typed_ = false;
};

// A grid of text cells with read-only columns and a header of several lines. The user's typing
// raises the events below; cells written from code raise none.
class TNiceGrid : public QTableView {
    Q_OBJECT

public:
    explicit TNiceGrid(QWidget *parent = nullptr);

    void Setup(const QStringList &titles, int rows);
    int RowCount() const { return cells_->rowCount(); }
    int ColCount() const { return cells_->columnCount(); }
    QString Cells(int col, int row) const { return cells_->cell(col, row); }
    void SetCells(int col, int row, const QString &text) { cells_->setCell(col, row, text); }
    void SetReadOnlyColumn(int col, bool readOnly) { cells_->setReadOnlyColumn(col, readOnly); }
    void BeginUpdate();
    void EndUpdate();
    // A read-only grid takes no input at all (a user without the right to change the register).
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }
    // The columns share the grid's width (the caption column wider).
    void SetFitToWidth(bool fit);
    // Widens the columns so that every header title and every row caption (column 0) shows whole.
    void FitCaptions();
    TNiceGridModel &CellModel() { return *cells_; }
    TNiceHeader &Header() { return *header_; }
    // The editor of the cell being edited, null when none.
    TNiceCellEditor *ActiveEditor() const;

    // Each printable character the user puts into cell (col, row): allowed false drops it.
    std::function<void(int col, int row, QChar ch, bool &allowed)> OnFilterChar;
    // Before a change by the user is stored: canChange false keeps the old text.
    std::function<void(int col, int row, bool &canChange)> OnCellChanging;
    // The user left a cell after typing into it; the handler may rewrite text, which is stored.
    std::function<void(int col, int row, QString &text)> OnCellAssignment;
    // Before a cell is painted: may set its background.
    std::function<void(int col, int row, QColor &brush)> OnDrawCell;

    // The delegate hands the user's finished text here.
    void Commit(TNiceCellEditor &editor, const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Enter in a cell finishes it and makes the cell below current, so a column is typed down.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void fitColumns();

    TNiceGridModel *cells_;
    TNiceHeader *header_;
    QList<int> minimumWidths_; // by column, what its captions need
    bool fit_ = false;
    bool readOnly_ = false;
    int updates_ = 0;
};
