#pragma once

#include "platform/xls/Biff.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/Format.h"
#include "platform/xls/Sheet.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// xls workbooks: an OLE2 compound file holding a BIFF8 workbook stream. What the layer does not
// understand in a file it keeps and writes back as it was.
namespace xls {

struct SharedString {
    QString text;
    QByteArray runs; // formatting runs as stored (4 bytes each)
    QByteArray ext;  // phonetic data as stored
};

class Workbook {
public:
    // A new workbook without sheets; add them with addSheet.
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Reading raises platform::Error for a missing, damaged or unsupported file.
    static std::unique_ptr<Workbook> open(const QString &path);
    static std::unique_ptr<Workbook> fromBytes(const QByteArray &bytes, const QString &what);
    // Written beside the file, flushed to disk and renamed over it; a work file (flushed false:
    // a temp file of this run that nobody keeps) is written in place without the flush.
    void save(const QString &path, bool flushed = true) const;
    QByteArray toBytes() const;

    int sheetCount() const { return int(sheets_.size()); }
    Sheet &sheet(int number); // counted from 1
    const Sheet &sheet(int number) const;
    Sheet &addSheet(const QString &name);

    // Formats: the index of an XF record describing `format` (an equal one is reused).
    int addFormat(const CellFormat &format);
    CellFormat format(int xf) const;
    int formatCount() const { return int(xfs_.size()); }
    // The format `xf` with its number format replaced.
    int withNumberFormat(int xf, const QString &numberFormat);
    bool date1904() const { return date1904_; }

    // ---- used by the sheets ----
    int addString(const QString &text);
    const SharedString &string(int index) const { return strings_[size_t(index)]; }
    int stringCount() const { return int(strings_.size()); }
    void shiftRefsToSheet(const Sheet &sheet, bool rows, int at, int count);
    bool externSheetIs(int ixti, int sheetIndex) const;
    // The 3D index naming the sheet at sheetIndex, added to EXTERNSHEET (with the workbook's
    // own SUPBOOK) when the workbook has none yet.
    int externSheetFor(int sheetIndex);
    int sheetIndexOf(const Sheet &sheet) const;

    // A record of the workbook globals, or the place of a block the writer makes anew.
    struct Item {
        enum Kind { Raw, Fonts, Formats, Xfs, Sheets, Strings };
        Kind kind = Raw;
        biff::Record rec;
    };

private:
    void load(const QByteArray &stream, const QString &what);
    void readStrings(const std::vector<biff::Record> &recs, size_t &i, const QString &what);
    void makeDefaultGlobals();
    int fontIndex(const Font &font);
    int numberFormatIndex(const QString &format);
    QString numberFormatText(int index) const;
    void parseExternSheets();

    CompoundFile file_;
    std::vector<Item> items_;
    std::vector<QByteArray> fonts_;                 // FONT data, in order (index 4 is skipped)
    std::vector<std::pair<int, QByteArray>> formats_; // FORMAT index and data
    QHash<int, QString> formatText_;
    std::vector<QByteArray> xfs_;
    QHash<QByteArray, int> xfIndex_;
    QHash<QString, int> numberFormatIndex_;
    struct SheetEntry {
        QByteArray boundSheet; // BOUNDSHEET data without the position
        std::unique_ptr<Sheet> sheet;              // worksheets
        std::vector<biff::Record> raw;             // other sheet kinds, kept as they were
    };
    std::vector<SheetEntry> entries_;
    std::vector<Sheet *> sheets_;
    std::vector<SharedString> strings_;
    QHash<QString, int> plainStrings_;
    struct Xti {
        int supBook, first, last;
    };
    std::vector<Xti> xtis_;
    int selfSupBook_ = -1;
    bool date1904_ = false;
    QHash<quint64, int> numberFormatXf_;
};

} // namespace xls
