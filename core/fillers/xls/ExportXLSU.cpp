/*
 * Fills a report template and saves it under the first free name Rap0.xls to Rap100.xls in the
 * report folder. OpenTemplate loads it and sets Opened; the marker methods and FillFromDataset
 * write to the active sheet, so SelectTemplateSheet has to come before them. SaveReport closes the
 * workbook whether or not it succeeds, so another report needs OpenTemplate again.
 */
#include "core/fillers/xls/ExportXLSU.h"

#include "core/fillers/xls/RecordRow.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

TExportXLSModel::TExportXLSModel(QString reportFolder) : reportFolder_(std::move(reportFolder))
{
    XLS1.AllowOverwritingFiles = false;
}

bool TExportXLSModel::OpenTemplate(const QString &fileName)
{
    XCell.close();
    // Set again only after XCell.open returns; if that raises an error, SaveReport has nothing to
    // save.
    Opened = false;
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    XCell.open(fileName);
    Opened = true;
    return true;
}

void TExportXLSModel::SelectTemplateSheet(int n)
{
    if (n >= 1 && XCell.sheetCount() >= n)
        XCell.setActiveSheet(n);
}

// Calls write for each text cell whose whole content is the marker, A-Z and a-z taken as equal;
// numbers and blank cells are passed over.
template <typename F> void TExportXLSModel::forMarker(const QString &marker, F write)
{
    xls::Sheet &s = XCell.sheet();
    const QString key = xlsfill::asciiUpper(marker);
    const int rows = s.lastRow();
    for (int r = 1; r <= rows; ++r) {
        const int cols = s.lastColumn();
        for (int c = 1; c <= cols; ++c)
            if (s.valueType(r, c) == xls::ValueType::Text && xlsfill::markerKey(s.text(r, c)) == key)
                write(s, r, c);
    }
}

void TExportXLSModel::ReplaceMarker(const QString &marker, const QString &text)
{
    forMarker(marker, [&](xls::Sheet &s, int r, int c) { s.setText(r, c, text); });
}

// Example: 0.00004 times 10000 is 0.4, which rounds to 0, so the cell becomes blank; 12.5 stays
// 12.5.
void TExportXLSModel::ReplaceMarkerNumber(const QString &marker, double value)
{
    // A money amount: four decimals, so a sum that is zero but for rounding stays blank.
    value = std::nearbyint(value * 10000) / 10000;
    forMarker(marker, [&](xls::Sheet &s, int r, int c) {
        if (value == 0)
            s.setBlank(r, c);
        else
            s.setNumber(r, c, value);
    });
}

void TExportXLSModel::step() const
{
    if (Progress)
        Progress();
}

void TExportXLSModel::DuplicateTemplateRow(int row)
{
    XCell.insertRowCopies(row, row, row, 1);
    step();
}

// Starts at the dataset's current record and returns to it at the end.
void TExportXLSModel::FillFromDataset(sql::Dataset &dataSet)
{
    if (!dataSet.isOpen())
        return;
    xls::Sheet &s = XCell.sheet();
    int recordRow = xlsfill::takeRecordRow(s, false);
    if (recordRow == 0)
        return;
    const sql::Dataset::Bookmark start = dataSet.bookmark();
    const xlsfill::RecordFiller filler(dataSet);
    int k = 1;
    while (!dataSet.eof() && dataSet.recNo() >= 0) {
        // A spare copy of the unfilled row is made before each record, so there is always one left
        // to copy. With 3 records at row 5, rows 5 to 7 are filled and the spare ends up in row 8.
        s.insertRowCopies(recordRow, recordRow, recordRow, 1);
        step();
        filler.fill(s, recordRow, k);
        ++recordRow;
        ++k;
        dataSet.next();
        step();
    }
    // Removes the spare row; without records this is the record row itself.
    s.deleteRows(recordRow);
    if (start >= 0)
        dataSet.gotoBookmark(start);
}

// The name returned belongs to no existing file, as XLS1 is set not to overwrite: an old report is
// deleted first. Empty when all 101 names are in use.
QString TExportXLSModel::NextReportName(const QString &folder)
{
    const QDir dir(folder);
    for (int n = 0; n <= 100; ++n) {
        const QString name = dir.filePath(QStringLiteral("Rap%1.xls").arg(n));
        if (!QFileInfo::exists(name) || shell::removeUnlessInUse(name))
            return name;
    }
    return QString();
}

QString TExportXLSModel::SaveReport(bool open)
{
    if (!Opened)
        return {};
    // Left empty when no name is free, so OpenLastReport then does nothing.
    LastReport = NextReportName(reportFolder_);
    if (LastReport.isEmpty()) {
        XCell.close();
        Opened = false;
        throw platform::Error(QStringLiteral("Nu pot salva raportul: fisierele Rap0.xls ... Rap100.xls din %1 sunt toate "
                                             "in utilizare.\rInchideti unul dintre ele si reincercati!")
                                  .arg(QDir::toNativeSeparators(reportFolder_)));
    }
    try {
        XCell.save(LastReport);
    } catch (...) {
        XCell.close();
        Opened = false;
        throw;
    }
    XCell.close();
    Opened = false;
    if (open)
        OpenLastReport();
    return LastReport;
}

void TExportXLSModel::OpenLastReport()
{
    if (!LastReport.isEmpty())
        shell::desktop().open(LastReport);
}
