/*
 * Draws a header whose cells can span several columns and lines. setTitles turns the titles into
 * layout_, and both sizeHint and paintEvent read it, so the height asked for and the cells drawn
 * come from one layout. Positions and widths still come from the sections of the base class.
 */
#include "editor/grids/NiceHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

TNiceHeader::TNiceHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
    // A merged cell spans sections: any change of a section's size repaints the whole header.
    connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void TNiceHeader::setTitles(const QStringList &titles)
{
    layout_ = grids::layoutHeader(titles);
    updateGeometry();
    viewport()->update();
}

int TNiceHeader::lineHeight() const
{
    return fontMetrics().height() + 6;
}

QSize TNiceHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(std::max(1, layout_.lines) * lineHeight());
    return size;
}

void TNiceHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // Integer division leaves a remainder that the last line takes: a height of 50 with 3 lines
    // gives 16 each, and a cell ending on the last line reaches down to 50, not 48.
    const int line = layout_.lines > 0 ? height() / layout_.lines : height();
    for (const grids::HeaderCell &cell : layout_.cells) {
        if (cell.lastColumn >= count())
            continue;
        const int left = sectionViewportPosition(cell.firstColumn);
        const int right = sectionViewportPosition(cell.lastColumn) + sectionSize(cell.lastColumn);
        const int top = cell.firstLine * line;
        const int bottom = cell.lastLine + 1 == layout_.lines ? height() : (cell.lastLine + 1) * line;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(left, top, right - left, bottom - top);
        option.section = cell.firstColumn;
        option.text = cell.text;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}
