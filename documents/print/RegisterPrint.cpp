/*
 * Turns a range of register positions into pages that are opened or printed, one position at a
 * time. PrintPosition finds the range's first position, writes its page, then hands on its annexes
 * and the page, recording each stage reached in a PrintedPage. RunBatch repeats that through a
 * callback, using those flags to decide whether to go on and the returned position to advance the
 * range. Both switch off TempDeleteAllowed on the shared context while they work.
 */
#include "documents/print/RegisterPrint.h"

#include "core/desktop/ShellHelpers.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "documents/annex/AnnexSheets.h"
#include "platform/sql/Database.h"
#include "platform/shell/Shell.h"
#include "platform/sql/Dataset.h"

#include <QDir>

#include <cmath>

namespace documents::print {

namespace {

const QString Title = QStringLiteral("Listare Pozitie");

// Turns temp names' reuse off for a run or a page, and back as it was however it ends.
class NoTempDeletes {
public:
    // Nested guards are fine: inside a batch the page's guard saves false and restores false, and
    // only the batch's own guard brings back the first value.
    explicit NoTempDeletes(reg::RegisterContext &context) : context_(context), before_(context.TempDeleteAllowed)
    {
        context_.TempDeleteAllowed = false;
    }
    ~NoTempDeletes() { context_.TempDeleteAllowed = before_; }
    NoTempDeletes(const NoTempDeletes &) = delete;
    NoTempDeletes &operator=(const NoTempDeletes &) = delete;

private:
    reg::RegisterContext &context_;
    bool before_;
};

bool printedOrSaid(const QString &file)
{
    if (shell::desktop().print(file))
        return true;
    ui::Mesaj(Title,
              QStringLiteral("\rNu pot lista pagina %1!\rVerificati ca LibreOffice este instalat.")
                  .arg(QDir::toNativeSeparators(file)),
              TErori::Error, 4);
    return false;
}

} // namespace

// Cuts toward zero, so "12.7" gives 12 and "-3.5" gives -3; empty or non-numeric text gives 0.
int WholePart(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? int(std::trunc(value)) : 0;
}

QList<RangePosition> RangePositions(sql::Database &db, const QString &dataFolder, const RangeChoice &choice)
{
    bool isNumber = false;
    const int volume = choice.volume.trimmed().toInt(&isNumber);
    // Identificare holds the positions and Volume the locality, type and volume, joined on IDVOL.
    // Both range ends are included, and the order matters because callers take the first row as
    // the next page.
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT I.IDID, I.POZ FROM %1 I, %2 V WHERE I.POZ >= ? AND I.POZ <= ? AND I.IDVOL = V.IDVOL "
                       "AND V.LOCALIT = ? AND V.TIPRA = ? AND V.VOLUM = ? ORDER BY I.POZ")
            .arg(sql::table(QDir(dataFolder).filePath(QStringLiteral("Identificare.dbf"))),
                 sql::table(QDir(dataFolder).filePath(QStringLiteral("Volume.dbf")))),
        {WholePart(choice.from), WholePart(choice.to), choice.locality, WholePart(choice.type),
         isNumber ? volume : 0});
    QList<RangePosition> positions;
    for (rows.first(); !rows.eof(); rows.next())
        positions.append({rows.value(0).toLongLong(), rows.value(1).toInt()});
    return positions;
}

PrintedPage PrintPosition(reg::RegisterContext &context, const page::PageSettings &settings, const RangeChoice &choice,
                          bool print, int positionCount, const page::PageProgress &progress)
{
    PrintedPage printed;
    const QList<RangePosition> positions = RangePositions(*context.Db, context.DataFolder, choice);
    if (positions.isEmpty())
        return printed;
    printed.found = true;
    printed.position = positions.first().position;
    // Declared before the page is written, so it also covers the annexes and the hand-over, and
    // restores the flag on an exception.
    NoTempDeletes ownNames(context);
    const page::WrittenPage page = page::WriteRegisterPage(context, settings, positions.first().idid, positionCount,
                                                           progress);
    printed.leftOut = page.values.leftOut;
    if (page.file.isEmpty()) {
        ui::Mesaj(Title, QStringLiteral("\rNu pot scrie pe harddisk!"), TErori::Error, 4);
        return printed;
    }
    printed.written = true;
    const auto hand = [print](const QString &file) { return print ? printedOrSaid(file) : desktop::OpenOrPrint(file, false); };
    // The annexes go first; if they fail, the short circuit keeps the page itself from being
    // handed on.
    printed.handed = annex::ProduceAnnexes(context, page.values, hand) && hand(page.file);
    return printed;
}

void ReportLeftOut(const QList<std::pair<int, page::LeftOut>> &leftOut)
{
    if (leftOut.isEmpty())
        return;
    QString text = QStringLiteral("\rNu au incaput in pagina registrului si nu au fost listate:");
    for (const auto &[position, chapter] : leftOut)
        text += QStringLiteral("\rPozitia %1, Cap.%2: %3 inregistrari").arg(position).arg(chapter.chapter).arg(chapter.count);
    ui::Mesaj(Title, text, TErori::Information, 4);
}

void RunBatch(reg::RegisterContext &context, RangeChoice &choice, const BatchSteps &steps)
{
    context.ClearTempFiles();
    NoTempDeletes guard(context);
    while (WholePart(choice.from) <= WholePart(choice.to)) {
        const PrintedPage page = steps.printPage(choice);
        if (!page.found)
            break;
        // A page that could not be written has handed false too, so written is tested as well:
        // that case goes on to the next position.
        if (page.written && !page.handed)
            break; // the office suite is missing: its box was shown once, the run ends
        if (steps.stopAsked && steps.stopAsked())
            break;
        // Continues from the position found, not from the old start, which skips gaps: with from 5
        // and first position 9, the next start is 10.
        choice.from = QString::number(page.position + 1);
    }
}

} // namespace documents::print
