#pragma once

#include "core/fillers/xls/WorkbookAccess.h"
#include "platform/sql/Dataset.h"

#include <QString>
#include <QVariant>

#include <functional>

// The xls filler of one document that either drives the spreadsheet program or fills through
// the xls layer, as the caller chooses when it opens the template. The spreadsheet program
// cannot be driven on this system, so every workbook is filled through the xls layer. The result
// is the temp file TempName, named by the caller's namer at each opening ("XLSTmp<n>.xls" under
// the program's temp folder).
class TExpXLSOLE {
public:
    explicit TExpXLSOLE(std::function<QString()> tempName);
    TExpXLSOLE(const TExpXLSOLE &) = delete;
    TExpXLSOLE &operator=(const TExpXLSOLE &) = delete;

    // Called after each row copied and each record filled, so that the caller's window can
    // paint (ui::PaintWindows); unset: nothing.
    std::function<void()> Progress;
    XlsAdapter XLS1;            // set not to overwrite existing files
    WorkbookAccess XCell{XLS1}; // the open workbook
    bool UseOffice = false;
    QString TempName;

    // False when the template does not exist. A template that is not a readable workbook
    // raises platform::Error.
    bool OpenWorkbook(const QString &templateFile, bool useOffice);
    // A cell that is the marker gets the value itself (a number stays a number); inside a
    // longer text every occurrence is replaced by the value's text.
    void ReplaceText(const QString &marker, const QVariant &value);
    void CopyRowDown(int row, int count);
    void FillFromQuery(sql::Dataset &query);
    // Saves the workbook into TempName and closes it; the file written.
    QString FinishWorkbook(bool show);

    // True when the spreadsheet program can be driven through automation.
    static bool AutomationAvailable();

private:
    void step() const;
    std::function<QString()> tempName_;
};
