/*
 * Keeps cell text in table items made on demand, so a cell without an item reads as empty text.
 */
#include "editor/window/ChapterGrid.h"

#include <QHeaderView>

TChapterGrid::TChapterGrid(const QString &name, int rows, int valueColumns, QWidget *parent)
    : QTableWidget(rows, 2 + valueColumns, parent)
{
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
}

QString TChapterGrid::Cell(int column, int row) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TChapterGrid::SetCell(int column, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        // Clearing a cell that has no item needs none made.
        if (text.isEmpty())
            return;
        cell = new QTableWidgetItem;
        cell->setTextAlignment(column >= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    // Silences the widget's own change signals until the method returns; the model is a separate
    // object and still tells the view to repaint.
    const QSignalBlocker quiet(this);
    cell->setText(text);
}

void TChapterGrid::BeginUpdate()
{
    // This is a flag, not a counter: with nested pairs the first EndUpdate turns painting on
    // again.
    setUpdatesEnabled(false);
}

void TChapterGrid::EndUpdate()
{
    setUpdatesEnabled(true);
}
