#include "core/fillers/xls/WorkbookAccess.h"
#include "platform/base/Error.h"
#include "tests/core/fillers/xls/FillerTestSupport.h"

class WorkbookAccessTest : public FillerTest {};

TEST_F(WorkbookAccessTest, ValuesSheetsAndCopiesForTheReports)
{
    xls::Workbook book;
    book.addSheet(QStringLiteral("Unu")).setText(1, 1, QStringLiteral("cap"));
    book.addSheet(QStringLiteral("Doi"));
    XlsAdapter adapter;
    WorkbookAccess x(adapter);
    EXPECT_FALSE(x.isOpen());
    EXPECT_THROW(x.value(1, 1), platform::Error);
    x.open(saveTemplate(book));
    EXPECT_EQ(x.sheetCount(), 2);
    EXPECT_EQ(x.activeSheet(), 1);
    EXPECT_THROW(x.setActiveSheet(3), platform::Error);
    EXPECT_EQ(x.value(1, 1), QVariant(QStringLiteral("cap")));
    EXPECT_FALSE(x.value(9, 9).isValid());
    x.setValue(2, 1, 12.5);
    x.setValue(2, 2, QStringLiteral("text"));
    x.setValue(2, 3, QDate(2024, 1, 31));
    x.setValue(2, 4, QVariant());
    EXPECT_EQ(x.value(2, 1).toDouble(), 12.5);
    EXPECT_EQ(x.value(2, 3).toDouble(), 45322);
    EXPECT_EQ(x.sheet().format(2, 3).numberFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_FALSE(x.value(2, 4).isValid());
    x.insertRowCopies(1, 2, 3, 2);
    EXPECT_EQ(x.value(5, 1), QVariant(QStringLiteral("cap")));
    EXPECT_EQ(x.value(6, 2), QVariant(QStringLiteral("text")));
    x.insertColumnCopies(1, 1, 5, 1);
    EXPECT_EQ(x.value(2, 5).toDouble(), 12.5);
    EXPECT_EQ(x.lastRow(), 6);
    x.setActiveSheet(2);
    EXPECT_EQ(x.lastRow(), 0);
    // Saving does not replace an existing file unless the adapter allows it.
    const QString out = programFile(QStringLiteral("out.xls"));
    x.save(out);
    EXPECT_THROW(x.save(out), platform::Error);
    adapter.AllowOverwritingFiles = true;
    EXPECT_NO_THROW(x.save(out));
    x.close();
    EXPECT_FALSE(x.isOpen());
}
