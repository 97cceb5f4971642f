/*
 * Fills one of two income forms into a copy of its template and saves it. WriteAidWorkbook opens
 * the copy, lets Fill read the tables and set the cells, then runs the finish callback and saves.
 * A platform::Error raised while filling is held until after the save, so the caller gets both the
 * workbook and the error.
 */
#include "documents/aid/AidWorkbook.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "documents/aid/AidRead.h"
#include "platform/base/Error.h"

#include <exception>

namespace documents::aid {

namespace {

void Write(TExportXLSModel &filler, const QList<CellWrite> &cells)
{
    for (const CellWrite &c : cells)
        filler.XCell.setValue(c.row, c.column, c.value);
}

void Fill(AidForm form, TExportXLSModel &filler, const cert::ChapterSource &source, const HouseholdLabels &labels,
          const QString &countyCode, const AidProgress &progress)
{
    const QString semester = SemesterPrefix(source.today, source.year);
    // Calling an empty std::function throws, so the test is what makes the callback optional.
    auto step = [&] {
        if (progress.step)
            progress.step();
    };
    // Each table's cells are written as soon as its row arrives, so a read that fails at the third
    // table still leaves the first two in the workbook.
    if (form == AidForm::HeatingAid) {
        Write(filler, HeatingAidLabels(labels));
        ReadChapterRows(source, HeatingAidTables(), [&](const QString &table, const QVariantMap &row) {
            Write(filler, HeatingAidQuantities(table, row, semester));
            step();
        });
        return;
    }
    Write(filler, MinimumIncomeLabels(countyCode, labels));
    // The quantities of this form are worked out from all the rows together, so until the last
    // table is read only the labels are in the workbook, and a failure midway leaves just those.
    ChapterRows rows;
    ReadChapterRows(source, MinimumIncomeTables(), [&](const QString &table, const QVariantMap &row) {
        rows.insert(table, row);
        step();
    });
    Write(filler, MinimumIncomeQuantities(rows, semester));
}

} // namespace

QString WriteAidWorkbook(AidForm form, TExportXLSModel &filler, const reg::RegisterContext &context,
                         const cert::ChapterSource &source, const HouseholdLabels &labels, const QString &countyCode,
                         const AidProgress &progress)
{
    const QString type = form == AidForm::HeatingAid ? QStringLiteral("VENIT") : QStringLiteral("VENIT2024");
    const QString copy = resources::TemplateCopy(type, context.TempFileName(QStringLiteral("TmpVenit"), QStringLiteral(".xls")));
    if (!filler.OpenTemplate(copy))
        throw platform::Error(QStringLiteral("\rNu pot scrie formularul de calcul al venitului!"));
    std::exception_ptr failure;
    try {
        Fill(form, filler, source, labels, countyCode, progress);
    } catch (const platform::Error &) {
        failure = std::current_exception(); // what was written is saved and shown first
    }
    if (progress.finish)
        progress.finish();
    const QString written = filler.SaveReport(true);
    if (failure)
        std::rethrow_exception(failure);
    return written;
}

} // namespace documents::aid
