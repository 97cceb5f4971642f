/*
 * Builds xls books in memory, writes them out and checks what comes back, through Workbook itself
 * and through python's xlrd. Sheet calls number sheets, rows and columns from 1 while the xlrd
 * scripts count from 0, so cell (2, 2) here is cell_value(1, 1) there. sampleBook feeds the round
 * trip, the xlrd comparison and the damaged books, so a change to it moves expected values in the
 * first two. The other tests make small books of their own and follow formulas, merges, widths and
 * heights through copies, inserts and deletions. Refused input is expected to surface as
 * platform::Error.
 */
#include "platform/base/Error.h"
#include "platform/xls/Workbook.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QTemporaryDir>

using namespace xls;

namespace {

// Serves both as the format written and as the value expected after reading, so it must be
// comparable field by field with what the reader rebuilds. Heights are in twentieths of a point:
// 240 is 12 pt.
CellFormat boldBordered()
{
    CellFormat f;
    f.font.name = QStringLiteral("Times New Roman");
    f.font.height = 240;
    f.font.bold = true;
    f.hAlign = HAlign::Center;
    f.vAlign = VAlign::Center;
    f.wrap = true;
    f.left = f.right = f.top = f.bottom = Border{1, 8};
    f.fillPattern = 1;
    f.fillColor = 22;
    return f;
}

// A workbook of two sheets with every kind of value and format.
std::unique_ptr<Workbook> sampleBook()
{
    auto book = std::make_unique<Workbook>();
    Sheet &s = book->addSheet(QStringLiteral("Lista"));
    const int title = book->addFormat(boldBordered());
    CellFormat money;
    money.numberFormat = QStringLiteral("#,##0.00");
    const int num = book->addFormat(money);
    s.setText(1, 1, QStringLiteral("Lista gospodăriilor – Ţară"));
    s.setFormatIndex(1, 1, title);
    s.merge({1, 1, 1, 4});
    s.setNumber(2, 2, 1234.5);
    s.setFormatIndex(2, 2, num);
    // No format index is set for this cell: setDate itself must supply the dd.mm.yyyy format that
    // the tests look for.
    s.setDate(3, 1, QDate(2024, 2, 29));
    // A blank cell has a format but no value. It must come back as Blank, unlike a cell that was
    // never set, which reads as Empty.
    s.setBlank(3, 2);
    s.setFormatIndex(3, 2, title);
    // The leading equals sign is optional on input and is not part of the text that formulaText
    // returns.
    s.setFormula(4, 2, QStringLiteral("=SUM(B2:B3)*2"));
    // Widths are in 1/256 of a character, so 20 characters are stored as 5120, the number xlrd
    // prints.
    s.setColumnWidth(2, 20 * 256);
    s.setRowHeight(1, 600);
    Sheet &t = book->addSheet(QStringLiteral("Note"));
    t.setText(5, 3, QStringLiteral("a doua foaie"));
    return book;
}

} // namespace

TEST(Workbook, ReadsBackWhatItWrote)
{
    const QByteArray bytes = sampleBook()->toBytes();
    auto book = Workbook::fromBytes(bytes, QStringLiteral("t.xls"));
    ASSERT_EQ(book->sheetCount(), 2);
    Sheet &s = book->sheet(1);
    EXPECT_EQ(s.name(), QStringLiteral("Lista"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Lista gospodăriilor – Ţară"));
    EXPECT_EQ(s.valueType(2, 2), ValueType::Number);
    EXPECT_DOUBLE_EQ(s.number(2, 2), 1234.5);
    EXPECT_EQ(s.text(2, 2), QStringLiteral("1234.5"));
    // The date is kept as a day count in the 1900 system: 45292 is 1 January 2024, and 59 days
    // later, 29 February, is 45351.
    EXPECT_DOUBLE_EQ(s.number(3, 1), 45351);
    EXPECT_EQ(s.format(3, 1).numberFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(s.valueType(3, 2), ValueType::Blank);
    EXPECT_EQ(s.format(3, 2), boldBordered());
    EXPECT_EQ(s.formulaText(4, 2), QStringLiteral("SUM(B2:B3)*2"));
    EXPECT_EQ(s.mergedRanges(), (QList<CellRange>{{1, 1, 1, 4}}));
    EXPECT_EQ(s.columnWidth(2), 20 * 256);
    EXPECT_EQ(s.rowHeight(1), 600);
    EXPECT_EQ(s.lastRow(), 4);
    // The title's merge reaches column 4 but does not count here, since the last cell that was set
    // is in column 2. xlrd does count it and reports 4 columns.
    EXPECT_EQ(s.lastColumn(), 2);
    EXPECT_EQ(book->sheet(2).text(5, 3), QStringLiteral("a doua foaie"));
    EXPECT_EQ(book->sheet(2).valueType(1, 1), ValueType::Empty);
    // Writing the book just read must give the same bytes again. That holds only if reading drops
    // nothing that is written and the output does not depend on the time of writing.
    EXPECT_EQ(book->toBytes(), bytes);
}

TEST(Workbook, IndependentReaderSeesValuesFormatsAndMerges)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xls"));
    sampleBook()->save(path);
    // The helper puts the import and the opening of the file in front of this script, which is
    // where the name book comes from.
    const QString out = xlstest::xlrd(path, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(book.nsheets, s.name, s.nrows, s.ncols)
print(repr(s.cell_value(0, 0)))
print(s.cell_value(1, 1), s.cell_value(2, 0), s.cell_type(2, 1))
xf = book.xf_list[s.cell_xf_index(0, 0)]
f = book.font_list[xf.font_index]
print(f.name, f.height, f.bold, xf.alignment.hor_align, xf.alignment.vert_align, xf.alignment.text_wrapped)
print(xf.border.left_line_style, xf.border.bottom_line_style, xf.background.fill_pattern, xf.background.pattern_colour_index)
print(book.format_map[book.xf_list[s.cell_xf_index(1, 1)].format_key].format_str)
print(book.format_map[book.xf_list[s.cell_xf_index(2, 0)].format_key].format_str)
print(s.merged_cells)
print(s.colinfo_map[1].width, s.rowinfo_map[0].height)
print(repr(book.sheet_by_index(1).cell_value(4, 2)))
)"));
    // In xlrd's terms cell type 6 is a blank cell, and alignments 2 and 1 are centred across and
    // centred down. Its merged ranges exclude their end, so (0, 1, 0, 4) is row 1, columns 1 to 4.
    EXPECT_EQ(out.toStdString(), std::string("2 Lista 4 4\n"
                                  "'Lista gospodăriilor – Ţară'\n"
                                  "1234.5 45351.0 6\n"
                                  "Times New Roman 240 1 2 1 1\n"
                                  "1 1 1 22\n"
                                  "#,##0.00\n"
                                  "dd.mm.yyyy\n"
                                  "[(0, 1, 0, 4)]\n"
                                  "5120 600\n"
                                  "'a doua foaie'"));
}

// A BIFF8 record holds at most 8224 bytes of data, so a long list of strings has to be split over
// continuation records. Both the reader and the writer must cope with a split at whatever place it
// falls.
TEST(Workbook, ManyLongStringsCrossRecordBoundaries)
{
    Workbook book;
    Sheet &s = book.addSheet(QStringLiteral("S"));
    QStringList texts;
    for (int i = 0; i < 600; ++i) {
        // From 1 to 40 repeats, so that the strings differ in length and the record ends fall at
        // different places inside them.
        QString t = QStringLiteral("rand %1 ").arg(i).repeated(1 + i % 40);
        // Every third text gets letters outside Latin-1, which need two bytes each, so narrow and
        // wide strings alternate in the file. At i = 0 the repeated letter adds nothing, but the
        // fixed part is still there.
        if (i % 3 == 0)
            t += QStringLiteral(" şţăîâ Ș Ț ") + QString(QChar(0x0103)).repeated(i % 50);
        texts << t;
        s.setText(i + 1, 1, t);
    }
    // This string cannot fit in one record: even with the first part at one byte a letter it takes
    // 5000 + 2 * 3000 = 11000 bytes.
    s.setText(601, 1, QString(5000, QChar(u'x')) + QString(3000, QChar(0x0219)));
    texts << QString(5000, QChar(u'x')) + QString(3000, QChar(0x0219));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.xls"));
    book.save(path);
    auto back = Workbook::open(path);
    for (int i = 0; i < texts.size(); ++i)
        ASSERT_EQ(back->sheet(1).text(i + 1, 1), texts[i]) << i;
    // Without xlrd the test still passes on the strength of the read back above; only the
    // comparison with the second reader is left out.
    if (!testsupport::pythonHasModule(QStringLiteral("xlrd")))
        return;
    const QString out = xlstest::xlrd(path, QStringLiteral(
        "import hashlib\ns = book.sheet_by_index(0)\n"
        "print(hashlib.md5('\\n'.join(s.cell_value(r, 0) for r in range(s.nrows)).encode()).hexdigest())"));
    // One digest stands for all 601 strings. The script joins every row the sheet has, so a
    // missing or an extra row changes the digest as well.
    const QByteArray md5 = QCryptographicHash::hash(texts.join(u'\n').toUtf8(), QCryptographicHash::Md5).toHex();
    EXPECT_EQ(out, QString::fromLatin1(md5));
}

TEST(Workbook, RowCopiesFollowTheRecordRowPattern)
{
    // Header in row 3, record row 4 with an own-row formula, total in row 5 over rows 3-4.
    Workbook book;
    Sheet &s = book.addSheet(QStringLiteral("S"));
    s.setText(3, 1, QStringLiteral("Nr"));
    s.setText(4, 1, QStringLiteral("%NRCRT"));
    s.setNumber(4, 3, 0);
    // Three kinds of reference in one formula: C4 has to follow the row it is copied to, while
    // $C$1 and C$3 have fixed rows and must stay.
    s.setFormula(4, 4, QStringLiteral("C4*2+$C$1+C$3"));
    s.merge({4, 4, 5, 6});
    s.setFormula(5, 3, QStringLiteral("SUM(C3:C4)"));
    s.setFormula(6, 3, QStringLiteral("C4"));
    s.merge({5, 6, 1, 2});
    s.setFormula(1, 8, QStringLiteral("SUM(C5:C9)")); // refers forward from above
    s.setRowHeight(4, 500);

    // Three records, one inserted row each, as the template filler does.
    for (int k = 0; k < 3; ++k) {
        // The copy goes in above the source, which moves down by one and is the source of the next
        // round. For k = 0 the copy is row 4 and the pattern row becomes 5; after three rounds the
        // records are rows 4 to 6, the pattern is row 7 and the total is row 8.
        s.insertRowCopies(4 + k, 4 + k, 4 + k, 1);
        s.setNumber(4 + k, 3, 10 * (k + 1));
    }
    EXPECT_EQ(s.formulaText(4, 4), QStringLiteral("C4*2+$C$1+C$3"));
    EXPECT_EQ(s.formulaText(6, 4), QStringLiteral("C6*2+$C$1+C$3"));
    EXPECT_EQ(s.formulaText(7, 4), QStringLiteral("C7*2+$C$1+C$3"));
    EXPECT_EQ(s.formulaText(8, 3), QStringLiteral("SUM(C3:C7)"));
    // A reference from outside follows the pattern row itself, from 4 to 7, and not one of its
    // copies.
    EXPECT_EQ(s.formulaText(9, 3), QStringLiteral("C7"));
    EXPECT_EQ(s.formulaText(1, 8), QStringLiteral("SUM(C8:C12)"));
    EXPECT_EQ(s.rowHeight(6), 500);
    // Deleting the pattern row shortens the range that contained it, but a formula that pointed at
    // that one cell has nothing left to point at and becomes #REF!.
    s.deleteRows(7);
    EXPECT_EQ(s.formulaText(7, 3), QStringLiteral("SUM(C3:C6)"));
    EXPECT_EQ(s.formulaText(8, 3), QStringLiteral("#REF!"));
    EXPECT_EQ(s.text(6, 1), QStringLiteral("%NRCRT"));
    EXPECT_EQ(s.lastRow(), 8);
    // Each record row received its own copy of the E:F merge, the pattern's went with its row, and
    // the two-row merge under the records moved from rows 5-6 to 7-8.
    EXPECT_EQ(s.mergedRanges(), (QList<CellRange>{{4, 4, 5, 6}, {5, 5, 5, 6}, {6, 6, 5, 6}, {7, 8, 1, 2}}));

    // Several copies at once: each refers to its own row.
    s.insertRowCopies(4, 4, 4, 3);
    // The three copies take rows 4 to 6 and the old row 4 is now row 7, so all four must name
    // their own row. The total moves from row 7 to row 10.
    for (int r = 4; r <= 7; ++r)
        EXPECT_EQ(s.formulaText(r, 4), QStringLiteral("C%1*2+$C$1+C$3").arg(r));
    EXPECT_EQ(s.formulaText(10, 3), QStringLiteral("SUM(C3:C9)"));
}

TEST(Workbook, BlockAndColumnCopies)
{
    Workbook book;
    Sheet &s = book.addSheet(QStringLiteral("S"));
    s.setText(1, 2, QStringLiteral("an"));
    s.setFormula(2, 2, QStringLiteral("B1&\"!\""));
    s.setFormula(2, 5, QStringLiteral("SUM(A2:D2)"));
    s.setColumnWidth(2, 3000);
    s.merge({1, 2, 3, 3});
    // The copies fill D:E and F:G, and what stood in D or beyond moves four columns to the right.
    // The sum in E2 is therefore found in I2, with its range stretched from A2:D2 to A2:H2.
    s.insertColumnCopies(2, 3, 4, 2); // B:C copied twice at D
    EXPECT_EQ(s.text(1, 4), QStringLiteral("an"));
    EXPECT_EQ(s.text(1, 6), QStringLiteral("an"));
    EXPECT_EQ(s.formulaText(2, 4), QStringLiteral("D1&\"!\""));
    EXPECT_EQ(s.formulaText(2, 6), QStringLiteral("F1&\"!\""));
    EXPECT_EQ(s.formulaText(2, 9), QStringLiteral("SUM(A2:H2)"));
    EXPECT_EQ(s.columnWidth(4), 3000);
    EXPECT_EQ(s.columnWidth(6), 3000);
    EXPECT_EQ(s.mergedRanges(), (QList<CellRange>{{1, 2, 3, 3}, {1, 2, 5, 5}, {1, 2, 7, 7}}));

    // A block of two rows copied below itself.
    Sheet &t = book.addSheet(QStringLiteral("T"));
    t.setText(1, 1, QStringLiteral("cap"));
    t.setFormula(2, 1, QStringLiteral("A1"));
    t.setText(5, 1, QStringLiteral("jos"));
    // Rows 1-2 are repeated as 3-4 and 5-6, pushing row 5 down to row 9. A reference inside the
    // block stays within its own copy: A1 becomes A3, then A5.
    t.insertRowCopies(1, 2, 3, 2);
    EXPECT_EQ(t.text(3, 1), QStringLiteral("cap"));
    EXPECT_EQ(t.formulaText(4, 1), QStringLiteral("A3"));
    EXPECT_EQ(t.formulaText(6, 1), QStringLiteral("A5"));
    EXPECT_EQ(t.text(9, 1), QStringLiteral("jos"));
    // The target row lies inside the rows being copied, which is refused.
    EXPECT_THROW(t.insertRowCopies(1, 3, 2, 1), platform::Error);
}

TEST(Workbook, FormatLimitsGiveAClearError)
{
    Workbook book;
    Sheet &s = book.addSheet(QStringLiteral("Lista"));
    EXPECT_THROW(s.setText(65537, 1, QStringLiteral("x")), platform::Error);
    EXPECT_THROW(s.setText(1, 257, QStringLiteral("x")), platform::Error);
    // With the last cell of the sheet in use, inserting even one row or column would push it over
    // the edge.
    s.setText(65536, 256, QStringLiteral("colt"));
    try {
        s.insertRowCopies(1, 1, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("65536"))) << e.what();
    }
    EXPECT_THROW(s.insertColumnCopies(1, 1, 1, 1), platform::Error);
    // The refused inserts must have left the sheet as it was.
    EXPECT_EQ(s.text(65536, 256), QStringLiteral("colt"));
    EXPECT_THROW(s.setFormula(1, 1, QStringLiteral("SUM(A1")), platform::Error);
}

TEST(Workbook, ReplaceTextInsideCells)
{
    Workbook book;
    Sheet &s = book.addSheet(QStringLiteral("S"));
    s.setText(1, 1, QStringLiteral("Comuna #com, judetul #COM#com"));
    // The search ignores case, and the replacement contains the searched text, so text already
    // replaced must not be searched again. The three hits give a count of 3.
    EXPECT_EQ(s.replaceText(1, 1, QStringLiteral("#Com"), QStringLiteral("#com#")), 3);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Comuna #com#, judetul #com##com#"));
    EXPECT_EQ(s.replaceText(1, 1, QStringLiteral("nimic"), QStringLiteral("x")), 0);
    s.setNumber(2, 1, 12);
    // A number is replaced in its text form, 12 to 13, and the cell is a text cell from then on.
    EXPECT_EQ(s.replaceText(2, 1, QStringLiteral("2"), QStringLiteral("3")), 1);
    EXPECT_EQ(s.valueType(2, 1), ValueType::Text);
    EXPECT_EQ(s.text(2, 1), QStringLiteral("13"));
}

TEST(Workbook, MissingOrDamagedWorkbook)
{
    QTemporaryDir dir;
    EXPECT_THROW(Workbook::open(dir.filePath(QStringLiteral("nu.xls"))), platform::Error);
    const QByteArray good = sampleBook()->toBytes();
    // The damage is done to the inner stream, which is then put back into a sound container, so
    // that the refusal comes from reading the workbook and not from the container.
    auto stream = CompoundFile::parse(good, QString());
    const QByteArray wb = stream.stream(QStringLiteral("Workbook"))->data;
    struct Case {
        const char *name;
        QByteArray workbook;
    };
    QByteArray pastEnd = wb.left(200);
    pastEnd.append(QByteArray("\x04\x02\xff\x7f", 4)); // a record longer than what follows
    QByteArray badSheet = wb;
    // Four bytes of record header stand before the sheet's position, hence i + 4. The loop bound
    // keeps that four-byte write inside the buffer.
    for (qsizetype i = 0; i + 8 < badSheet.size(); ++i)
        if (badSheet.at(i) == '\x85' && badSheet.at(i + 1) == 0) { // BOUNDSHEET position
            qToLittleEndian<quint32>(0x00FFFFFF, badSheet.data() + i + 4);
            break;
        }
    const Case cases[] = {{"record past its end", pastEnd},
                          {"no end of globals", wb.left(300)},
                          {"sheet outside the stream", badSheet},
                          {"not BIFF", QByteArray(5000, '\x11')}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so that the damage of one does not carry over to the next.
        CompoundFile f = stream;
        f.setStream(QStringLiteral("Workbook"), c.workbook);
        EXPECT_THROW(Workbook::fromBytes(f.serialize(), QStringLiteral("rau.xls")), platform::Error);
    }
    EXPECT_THROW(Workbook::fromBytes(QByteArray("text"), QStringLiteral("rau.xls")), platform::Error);
}

// A lookup in a norms sheet from the first sheet: the sheet reference survives a save and
// follows rows inserted on the sheet it names, not on its own.
TEST(Workbook, FormulasReachIntoOtherSheets)
{
    Workbook book;
    Sheet &calc = book.addSheet(QStringLiteral("Sheet2"));
    // calc is used again after this call, so adding a sheet must not invalidate references to
    // earlier ones.
    book.addSheet(QStringLiteral("Sheet1"));
    calc.setFormula(4, 3, QStringLiteral("=B4*VLOOKUP(A4,Sheet1!A1:C3,MATCH(B1,Sheet1!A1:C1,0))"));
    calc.setFormula(5, 3, QStringLiteral("=Sheet1!B2+Sheet2!B4"));
    // A formula may name only a sheet that is already in the book.
    EXPECT_THROW(calc.setFormula(6, 3, QStringLiteral("=Sheet9!A1")), platform::Error);
    auto back = Workbook::fromBytes(book.toBytes(), QStringLiteral("t.xls"));
    Sheet &c = back->sheet(1);
    EXPECT_EQ(c.formulaText(4, 3), QStringLiteral("B4*VLOOKUP(A4,Sheet1!A1:C3,MATCH(B1,Sheet1!A1:C1,0))"));
    EXPECT_EQ(c.formulaText(5, 3), QStringLiteral("Sheet1!B2+Sheet2!B4"));
    // Two rows go in above row 2 of Sheet1, so A1:C3 grows to A1:C5 and B2 becomes B4. The one-row
    // range A1:C1 and the references to the formula's own sheet stay.
    back->sheet(2).insertRows(2, 2);
    EXPECT_EQ(c.formulaText(4, 3), QStringLiteral("B4*VLOOKUP(A4,Sheet1!A1:C5,MATCH(B1,Sheet1!A1:C1,0))"));
    EXPECT_EQ(c.formulaText(5, 3), QStringLiteral("Sheet1!B4+Sheet2!B4"));
    // Now the formula's own sheet shifts: the formula moves from row 5 to 6 and Sheet2!B4 becomes
    // B5, while the Sheet1 part is unchanged.
    c.insertRows(1, 1);
    EXPECT_EQ(c.formulaText(6, 3), QStringLiteral("Sheet1!B4+Sheet2!B5"));
}
