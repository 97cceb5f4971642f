#pragma once

#include "core/fillers/xls/WorkbookAccess.h"
#include "platform/sql/Dataset.h"

#include <QString>

#include <functional>

// The xls template filler of one document: opens a template, replaces whole-cell markers,
// expands the record row marked "#DBF" once per record of a dataset and saves the result as the
// next free "Rap<N>.xls" of the report folder (the program folder).
class TExportXLSModel {
public:
    explicit TExportXLSModel(QString reportFolder);
    TExportXLSModel(const TExportXLSModel &) = delete;
    TExportXLSModel &operator=(const TExportXLSModel &) = delete;

    // Called after each row copied and each record filled, so that the caller's window can
    // paint (ui::PaintWindows); unset: nothing.
    std::function<void()> Progress;
    XlsAdapter XLS1;                // set not to overwrite existing files
    WorkbookAccess XCell{XLS1};     // the open workbook
    bool Opened = false;
    QString LastReport;

    // Closes any open workbook; false when the file does not exist (nothing is open then);
    // otherwise opens it with sheet 1 active. A file that is not a readable workbook raises
    // platform::Error.
    bool OpenTemplate(const QString &fileName);
    // Sheet n becomes active when the workbook has at least n sheets.
    void SelectTemplateSheet(int n);
    void ReplaceMarker(const QString &marker, const QString &text);
    // The value as an amount of four decimals; 0 empties the cell.
    void ReplaceMarkerNumber(const QString &marker, double value);
    void DuplicateTemplateRow(int row);
    void FillFromDataset(sql::Dataset &dataSet);
    // Saves and closes the open workbook; the file written (empty when nothing was open). When
    // every report name is held by another program, the workbook is closed unsaved and
    // platform::Error says so.
    QString SaveReport(bool open);
    void OpenLastReport();
    // The first of Folder/Rap0.xls ... Rap100.xls that is absent or could be deleted.
    static QString NextReportName(const QString &folder);

private:
    void step() const;
    QString reportFolder_;
    template <typename F> void forMarker(const QString &marker, F write);
};
