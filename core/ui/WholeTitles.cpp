/*
 * Measures column titles and enlarges the sections too narrow for them. KeepTitlesWhole does one
 * pass at once and connects the same pass to the signals of the model the header has at that
 * moment, so the model has to be set before the call. Sections are enlarged, never shrunk, so a
 * wider size chosen by the user stays.
 */
#include "core/ui/WholeTitles.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace ui {

int TitleWidth(const QHeaderView &header, int section)
{
    const QAbstractItemModel *model = header.model();
    if (!model)
        return 0;
    const QString title = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
    int widest = 0;
    for (const QString &line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, header.fontMetrics().horizontalAdvance(line));
    return widest + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 2;
}

namespace {

void widen(QHeaderView &header)
{
    for (int section = 0; section < header.count(); ++section) {
        if (header.sectionResizeMode(section) != QHeaderView::Interactive
            && header.sectionResizeMode(section) != QHeaderView::Fixed)
            continue;
        const int needed = TitleWidth(header, section);
        if (header.sectionSize(section) < needed)
            header.resizeSection(section, needed);
    }
}

} // namespace

void KeepTitlesWhole(QHeaderView &header)
{
    QHeaderView *h = &header;
    const auto watch = [h](QAbstractItemModel *model) {
        if (!model)
            return;
        const auto again = [h] { widen(*h); };
        // The header is the context object of the connections, so they end with it and the
        // captured pointer is not used after its destruction.
        QObject::connect(model, &QAbstractItemModel::modelReset, h, again);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, h, again);
        QObject::connect(model, &QAbstractItemModel::columnsInserted, h, again);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, h, again);
    };
    watch(header.model());
    widen(header);
}

} // namespace ui
