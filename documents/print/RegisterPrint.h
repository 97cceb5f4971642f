#pragma once

#include "documents/page/RegisterPage.h"

#include <QList>
#include <QString>

#include <functional>

namespace reg {
class RegisterContext;
}

// Printing register pages: the position range of the print dialog, the page of its first
// position opened or printed, and the batch over the range.
namespace documents::print {

// The dialog's choices as text, as its controls hold them.
struct RangeChoice {
    QString locality;
    QString type;   // "1" to "4"
    QString volume; // read as a whole number, 0 when it is none
    QString from;   // the first position, its whole part
    QString to;     // the last position
};

// The whole part of a numeric field's text, 0 when it is none.
int WholePart(const QString &text);

struct RangePosition {
    qint64 idid = 0;
    int position = 0;
};

// The positions of the range in position order.
QList<RangePosition> RangePositions(sql::Database &db, const QString &dataFolder, const RangeChoice &choice);

struct PrintedPage {
    bool found = false;  // the range held a position
    bool written = false; // the page file was written
    bool handed = false;  // and the shell took it
    int position = 0;
    QList<page::LeftOut> leftOut;
};

// The page of the range's first position: written, its annex sheets made and handed on in order,
// then the page printed (print) or opened. Temp names are not reused while it runs, so that every
// file handed on stays its own. A page that cannot be written shows "Listare Pozitie" / "Nu pot
// scrie pe harddisk!" (the run goes on); a shell that cannot print shows one box of that title
// (the run ends). A database error, or an xls error in an annex, raises platform::Error: the page
// is saved then, but neither printed nor opened.
PrintedPage PrintPosition(reg::RegisterContext &context, const page::PageSettings &settings,
                          const RangeChoice &choice, bool print, int positionCount,
                          const page::PageProgress &progress = {});

// The information box naming the records that had no room on the pages; nothing when none.
void ReportLeftOut(const QList<std::pair<int, page::LeftOut>> &leftOut);

struct BatchSteps {
    // Prints the page of the range's first position (PrintPosition).
    std::function<PrintedPage(const RangeChoice &choice)> printPage;
    // The stop dialog after each page: true when the user stops.
    std::function<bool()> stopAsked;
};

// The run over the range: the temp folder emptied first, temp names never reused while it lasts
// (TempDeleteAllowed off, back on however it ends), one page per existing position in position
// order, the stop dialog after each. choice.from moves on past each printed position.
void RunBatch(reg::RegisterContext &context, RangeChoice &choice, const BatchSteps &steps);

} // namespace documents::print
