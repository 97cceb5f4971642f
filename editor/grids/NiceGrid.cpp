/*
 * Implements an editable table whose cell editor passes the user's characters through a filter
 * before they enter the text. The delegate opens an editor tied to one cell and hands the finished
 * text to Commit, which asks the grid's handlers and then writes to the model. Column widths come
 * from two sources: minimum widths measured from the captions, and shares of the viewport when the
 * grid is fitted to its width. Setup has to come first, since it gives the model its shape, and
 * FitCaptions after the row captions are written, since it measures them.
 */
#include "editor/grids/NiceGrid.h"

#include "editor/grids/NiceHeader.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>

#include <memory>

namespace {

// By whole characters: one beyond the first plane is two halves, neither printable on its own.
bool printable(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    // all_of is true for an empty list, so keys without text, such as the arrows, need the
    // separate test to count as not printable.
    return !characters.isEmpty()
           && std::all_of(characters.begin(), characters.end(), [](uint c) { return QChar::isPrint(char32_t(c)); });
}

// Ties the view's editing steps to the grid: it creates the filtering editor, loads it and sends
// its text to Commit. It is a child of the grid, so the reference stays valid for its whole life.
class TNiceGridDelegate : public QStyledItemDelegate {
public:
    explicit TNiceGridDelegate(TNiceGrid &grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const int col = index.column();
        const int row = index.row();
        TNiceGrid *grid = &grid_;
        // The column and row are fixed when the editor opens. The handler is looked up for each
        // character; while none is set, every printable character passes.
        auto *editor = new TNiceCellEditor(parent, [grid, col, row](QChar ch) {
            bool allowed = true;
            if (grid->OnFilterChar)
                grid->OnFilterChar(col, row, ch, allowed);
            return allowed;
        });
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *cell = static_cast<TNiceCellEditor *>(editor);
        // The view reloads an open editor when its cell changes in the model; text the user has
        // begun to type must not be overwritten by that.
        if (!cell->typed())
            cell->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        // The model has no setData of its own, so the default way of storing would keep nothing;
        // Commit writes through setCell.
        grid_.Commit(*static_cast<TNiceCellEditor *>(editor), index);
    }

private:
    TNiceGrid &grid_;
};

} // namespace

TNiceCellEditor::TNiceCellEditor(QWidget *parent, std::function<bool(QChar)> filter)
    : QLineEdit(parent), filter_(std::move(filter))
{
    // Dropped text would enter the line without passing the filter.
    setAcceptDrops(false);
    // textEdited comes from the user's edits, deletions included, but not from setText, so loading
    // a cell does not mark it as typed.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

QString TNiceCellEditor::filtered(const QString &text) const
{
    QString kept;
    // Control characters such as line breaks go first, without the filter being asked. The halves
    // of a character beyond the first plane are not printable either, so such a character is
    // dropped whole.
    for (QChar ch : text)
        if (ch.isPrint() && (!filter_ || filter_(ch)))
            kept += ch;
    return kept;
}

void TNiceCellEditor::pasteFiltered(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString kept = filtered(QGuiApplication::clipboard()->text(mode));
    // insert would delete the selection even with nothing to put in its place, so a paste refused
    // entirely stops here and leaves the text alone.
    if (kept.isEmpty())
        return;
    insert(kept);
    typed_ = true;
}

void TNiceCellEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    const QString text = event->text();
    // Combinations with Ctrl or Alt are left to the line edit as shortcuts, as are keys without
    // printable text, such as Backspace.
    if (printable(text) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString kept = filtered(text);
        // Accepted even if nothing is kept, so that a refused key does not travel on to the grid.
        event->accept();
        if (kept == text)
            QLineEdit::keyPressEvent(event);
        else if (!kept.isEmpty()) {
            insert(kept);
            typed_ = true;
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNiceCellEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Text still being composed passes as it is; only the committed part is filtered. The event is
    // sent on even when nothing is left of that part, so that the composition ends properly.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(filtered(event->commitString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&kept);
}

void TNiceCellEditor::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard Paste action would insert the clipboard unfiltered, so its connections are
    // replaced by one to pasteFiltered. The menu belongs to this function and lives until exec
    // returns.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFiltered(); });
        }
    }
    menu->exec(event->globalPos());
}

void TNiceCellEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // On platforms with a mouse selection the middle button pastes it, and the base class would do
    // so unfiltered.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

TNiceGrid::TNiceGrid(QWidget *parent)
    : QTableView(parent), cells_(new TNiceGridModel(this)), header_(new TNiceHeader(this))
{
    setHorizontalHeader(header_);
    setModel(cells_);
    setItemDelegate(new TNiceGridDelegate(*this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    SetReadOnly(false);
    setWordWrap(false);
    // OnDrawCell is looked up at each call, so it may be set or changed after construction.
    cells_->cellBackground = [this](int col, int row, QColor &colour) {
        if (OnDrawCell)
            OnDrawCell(col, row, colour);
    };
}

void TNiceGrid::Setup(const QStringList &titles, int rows)
{
    // Clears all cell texts and read-only marks, so both have to be set again after Setup.
    cells_->setShape(titles, rows);
    header_->setTitles(titles);
    header_->setFixedHeight(header_->sizeHint().height());
    minimumWidths_.clear(); // until FitCaptions measures the new captions
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < titles.size(); ++c)
        setColumnWidth(c, c == 0 ? 56 * width : c == 1 ? 5 * width : 11 * width);
    fitColumns();
}

void TNiceGrid::FitCaptions()
{
    // Each header cell's widest line fits the columns it spans (the last of them widens), and
    // the row captions fit column 0.
    const int columns = cells_->columnCount();
    minimumWidths_ = QList<int>(columns, 0);
    const QFontMetrics headerMetrics = header_->fontMetrics();
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_) + 2;
    for (const grids::HeaderCell &cell : header_->layout().cells) {
        // A header cell reaching past the model's columns would index outside minimumWidths_.
        if (cell.lastColumn >= columns)
            continue;
        int spanned = 0;
        for (int c = cell.firstColumn; c < cell.lastColumn; ++c)
            spanned += minimumWidths_[c];
        const int needed = headerMetrics.horizontalAdvance(cell.text) + margin - spanned;
        // Widths only grow here, so a span once satisfied stays so. If a title needing 120 over
        // two columns comes first, they get 0 and 120; titles below needing 40 and 50 then make it
        // 40 and 120.
        minimumWidths_[cell.lastColumn] = std::max(minimumWidths_[cell.lastColumn], needed);
    }
    if (columns > 0) {
        const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
        for (int r = 0; r < cells_->rowCount(); ++r)
            minimumWidths_[0] = std::max(minimumWidths_[0], fontMetrics().horizontalAdvance(cells_->cell(0, r)) + cellMargin);
    }
    for (int c = 0; c < columns; ++c)
        if (columnWidth(c) < minimumWidths_[c])
            setColumnWidth(c, minimumWidths_[c]);
    fitColumns();
}

void TNiceGrid::BeginUpdate()
{
    // Calls nest: the outermost one stops painting, while the model counts every level for its own
    // signal.
    if (updates_++ == 0)
        viewport()->setUpdatesEnabled(false);
    cells_->beginUpdate();
}

void TNiceGrid::EndUpdate()
{
    // An EndUpdate without its BeginUpdate is ignored, so the count cannot go below zero.
    if (updates_ == 0)
        return;
    cells_->endUpdate();
    if (--updates_ == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

void TNiceGrid::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // This stops only editing started by the user's keys and clicks; a direct call of edit()
    // ignores the triggers, which is why keyPressEvent tests readOnly_ itself.
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::EditKeyPressed);
}

void TNiceGrid::SetFitToWidth(bool fit)
{
    fit_ = fit;
    setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    fitColumns();
}

TNiceCellEditor *TNiceGrid::ActiveEditor() const
{
    // The view returns an open editor as the widget of its index; any other widget, or none, gives
    // null.
    return qobject_cast<TNiceCellEditor *>(indexWidget(currentIndex()));
}

void TNiceGrid::Commit(TNiceCellEditor &editor, const QModelIndex &index)
{
    // A cell merely opened and left raises no events and keeps its text as it was.
    if (!editor.typed())
        return;
    // Cleared before storing, so that a second commit raises no events again and setEditorData may
    // show the text the handler rewrote.
    editor.clearTyped();
    const int col = index.column();
    const int row = index.row();
    bool canChange = true;
    if (OnCellChanging)
        OnCellChanging(col, row, canChange);
    if (!canChange) {
        editor.setText(cells_->cell(col, row));
        return;
    }
    QString text = editor.text();
    if (OnCellAssignment)
        OnCellAssignment(col, row, text);
    cells_->setCell(col, row, text);
}

void TNiceGrid::keyPressEvent(QKeyEvent *event)
{
    // Pasting into a cell that is not being edited opens it and pastes, filtered.
    const QModelIndex current = currentIndex();
    if (event->matches(QKeySequence::Paste) && !readOnly_ && state() != EditingState && current.isValid()
        && (cells_->flags(current) & Qt::ItemIsEditable)) {
        edit(current);
        if (TNiceCellEditor *editor = ActiveEditor()) {
            // The paste replaces the whole old text. If the filter keeps nothing, the editor stays
            // open with the old text selected.
            editor->selectAll();
            editor->pasteFiltered();
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TNiceGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The delegate ends a cell with SubmitModelCache on Enter only (Tab, Esc and a click give other hints).
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    // The editor is closed before the current cell moves. In the last row there is no index below,
    // so the cell stays current.
    QTableView::closeEditor(editor, hint);
    if (!enter)
        return;
    const QModelIndex below = currentIndex().siblingAtRow(currentIndex().row() + 1);
    if (below.isValid())
        setCurrentIndex(below);
}

void TNiceGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void TNiceGrid::fitColumns()
{
    const int columns = cells_->columnCount();
    if (!fit_ || columns == 0)
        return;
    // The caption column takes five shares, the code column one, each value column one and a
    // half; no column narrower than its captions need, so a narrow grid scrolls instead.
    const double shares = 5 + 1 + 1.5 * (columns - 2);
    // With four columns and 900 pixels the shares are 9, giving 500, 100, 150 and 150. The last
    // column takes what is left, so pixels lost by cutting to whole numbers are not left as a gap.
    const int total = viewport()->width();
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        const double share = c == 0 ? 5 : c == 1 ? 1 : 1.5;
        const int width = std::max(c + 1 == columns ? total - used : int(total * share / shares), minimumWidths_.value(c));
        // Keeps a column at one pixel when both its share and its minimum are zero.
        setColumnWidth(c, std::max(width, 1));
        used += width;
    }
    // used passes total only when minimum widths force it: minimums of 600 and 120 for the first
    // and last of those four columns give 600 + 100 + 150 + 120 = 970, and the scroll bar may
    // appear.
    setHorizontalScrollBarPolicy(used > total ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
