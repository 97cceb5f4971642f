/*
 * Fills an xls template through XCell and saves it under a temporary name. OpenWorkbook comes
 * first, as it takes the name and loads the template; ReplaceText and FillFromQuery then change
 * the open sheet in any number of calls, and FinishWorkbook saves and closes. AutomationAvailable
 * is false, so UseOffice stays false whatever the caller asks.
 */
#include "core/fillers/xls/ExpXLSOLEU.h"

#include "core/fillers/xls/RecordRow.h"
#include "platform/shell/Shell.h"

#include <QFileInfo>

TExpXLSOLE::TExpXLSOLE(std::function<QString()> tempName) : tempName_(std::move(tempName))
{
    XLS1.AllowOverwritingFiles = false;
}

bool TExpXLSOLE::AutomationAvailable()
{
    // There is no spreadsheet automation server on this system.
    return false;
}

bool TExpXLSOLE::OpenWorkbook(const QString &templateFile, bool useOffice)
{
    if (templateFile.isEmpty() || !QFileInfo(templateFile).isFile())
        return false;
    TempName = tempName_ ? tempName_() : QString();
    UseOffice = useOffice && AutomationAvailable();
    XCell.close();
    XCell.open(templateFile);
    return true;
}

void TExpXLSOLE::ReplaceText(const QString &marker, const QVariant &value)
{
    xls::Sheet &s = XCell.sheet();
    if (marker.isEmpty())
        return;
    const QString key = xlsfill::asciiUpper(marker);
    // A marker filling its cell is replaced by a real number for these types; other types go in as
    // text.
    const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::UInt
        || value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::Float;
    const QString valueText = value.toString();
    const int rows = s.lastRow();
    for (int r = 1; r <= rows; ++r) {
        const int cols = s.lastColumn();
        for (int c = 1; c <= cols; ++c) {
            const xls::ValueType type = s.valueType(r, c);
            if (type == xls::ValueType::Empty || type == xls::ValueType::Blank)
                continue;
            if (xlsfill::asciiUpper(s.text(r, c)) == key) {
                if (number)
                    s.setNumber(r, c, value.toDouble());
                else
                    s.setText(r, c, valueText);
                // The cell is done; searching it again would replace a marker that the value
                // itself contains.
                continue;
            }
            s.replaceText(r, c, marker, valueText);
        }
    }
}

void TExpXLSOLE::step() const
{
    if (Progress)
        Progress();
}

void TExpXLSOLE::CopyRowDown(int row, int count)
{
    // With a count below 1 no row is inserted, but Progress is still called.
    if (count >= 1)
        XCell.insertRowCopies(row, row, row, count);
    step();
}

void TExpXLSOLE::FillFromQuery(sql::Dataset &query)
{
    if (!query.isOpen())
        return;
    xls::Sheet &s = XCell.sheet();
    const int recordRow = xlsfill::takeRecordRow(s, true);
    if (recordRow == 0)
        return;
    const sql::Dataset::Bookmark start = query.bookmark();
    query.first();
    // The rows are copied before any is filled, so each copy still holds the record row's field
    // markers. The row itself serves the first record: 3 records at row 5 need 2 copies and fill
    // rows 5 to 7.
    CopyRowDown(recordRow, query.recordCount() - 1);
    const xlsfill::RecordFiller filler(query);
    int k = 1;
    while (!query.eof() && query.recNo() >= 0) {
        filler.fill(XCell.sheet(), recordRow + k - 1, k);
        ++k;
        query.next();
        step();
    }
    // The caller's query goes back to the record it stood on.
    if (start >= 0)
        query.gotoBookmark(start);
    step();
}

QString TExpXLSOLE::FinishWorkbook(bool show)
{
    try {
        XCell.save(TempName, false); // a temp file of the run
    } catch (...) {
        // The workbook is closed on failure too, and the caller still gets the error.
        XCell.close();
        throw;
    }
    XCell.close();
    if (show)
        shell::desktop().open(TempName);
    return TempName;
}
