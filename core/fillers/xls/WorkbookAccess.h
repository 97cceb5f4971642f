#pragma once

#include "platform/xls/Workbook.h"

#include <QString>
#include <QVariant>
#include <memory>

// The fillers' access to one open workbook: the active sheet, cell values, copies of rows and
// columns (rows and columns counted from 1). Every operation on a closed workbook raises
// platform::Error.

// Where workbooks are saved: existing files are not overwritten unless allowed.
struct XlsAdapter {
    bool AllowOverwritingFiles = false;
};

class WorkbookAccess {
public:
    explicit WorkbookAccess(const XlsAdapter &adapter) : adapter_(adapter) {}

    void open(const QString &path); // sheet 1 becomes active
    void close();
    bool isOpen() const { return book_ != nullptr; }
    void save(const QString &path, bool flushed = true); // as xls::Workbook::save

    int sheetCount() const;
    int activeSheet() const;
    void setActiveSheet(int number);
    xls::Sheet &sheet();

    int lastRow();
    int lastColumn();
    // A number as double, a text as QString, an empty cell as a null value.
    QVariant value(int row, int col);
    // A number, a text, a date (day number with a date format) or null (an empty cell).
    void setValue(int row, int col, const QVariant &value);

    void insertRowCopies(int firstRow, int lastRow, int destRow, int count);
    void insertColumnCopies(int firstCol, int lastCol, int destCol, int count);
    void deleteRows(int row, int count = 1);

private:
    const XlsAdapter &adapter_;
    std::unique_ptr<xls::Workbook> book_;
    int active_ = 1;
};
