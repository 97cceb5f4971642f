/*
 * Exports household data to .xls sheets and reads the files back to compare cells. The header and
 * the rows come from the fixture, the export functions fill a sheet through a filler, and the
 * recording shell notes which path was opened instead of a real desktop. The sheets are read with
 * a Python script through xlrd; where an office program is found, the chapter sheets are also
 * converted to CSV as a second check.
 */
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "editor/exports/ChapterExports.h"
#include "platform/shell/RecordingShell.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The desktop member holds on to the shell, so shell must stay declared before it: members are
// built in this order and destroyed in reverse.
struct Exports : HouseholdFixture {
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    exports::SheetHeader header{QStringLiteral("DEALU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12"),
                                QStringLiteral("POPESCU ION")};

    // The path of the latest request, or an empty string if nothing was opened, so a missing
    // request fails the comparison instead of reading from an empty list.
    QString opened() const { return shell.requests.isEmpty() ? QString() : shell.requests.last().path; }
    // A failed conversion comes back as a fixed text rather than an empty one, so that the failure
    // is readable in the test output.
    QString csv(const QString &xls)
    {
        const QString out = xlstest::officeConvert(xls, QStringLiteral("csv"), root.filePath(QStringLiteral("csv")),
                                                   root.filePath(QStringLiteral("profile")));
        return out.isEmpty() ? QStringLiteral("CONVERSION FAILED") : QString::fromUtf8(testsupport::readFile(out));
    }
};

// Hectares "1" .. and ares "0.01" .., row i of the grid showing i and i/100; the rows in empty
// leave their cells empty.
exports::GridTexts grid(int rows, const QList<int> &empty = {})
{
    exports::GridTexts g;
    for (int i = 1; i <= rows; ++i) {
        g.hectares << (empty.contains(i) ? QString() : QString::number(i));
        g.ares << (empty.contains(i) ? QString() : QString::number(i / 100.0, 'f', 2));
    }
    return g;
}

} // namespace

TEST(EditorExports, MembersSheetListsTheRanksInOrder)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Exports f;
    TExportXLSModel filler(f.context.ProgramFolder);
    household::Member m;
    QList<household::Member> members;
    // The ranks skip from 2 to 5, which shows that the sheet prints the member's own rank and not
    // its position in the list.
    for (const auto &[rank, name] : {std::pair{1, "POPESCU"}, std::pair{2, "IONESCU"}, std::pair{5, "STAN"}}) {
        m.rank = rank;
        m.nume = QString::fromLatin1(name);
        m.prenume = QStringLiteral("Ana");
        m.kinship = rank == 1 ? QStringLiteral("cap gospodarie") : QStringLiteral("fiica");
        m.cod = rank == 1 ? QStringLiteral("1") : QStringLiteral("3");
        members << m;
    }
    exports::ExportMembersSheet(filler, f.context, f.header, members);
    ASSERT_EQ(f.opened(), filler.LastReport);
    // Member rows start at index 8. The rank prints as 1.0 because xlrd returns number cells as
    // floats, while the code prints as 1 because it is stored as text.
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, s.cell_value(1, 1), s.cell_value(2, 2), s.cell_value(3, 2), s.cell_value(3, 4))
for r in range(8, s.nrows):
    print(s.cell_value(r, 0), s.cell_value(r, 1), s.cell_value(r, 3), s.cell_value(r, 4))
)")),
              QStringLiteral("Cap.1 DEALU 1 2 12\n"
                             "POPESCU Ana 1.0 cap gospodarie 1\n"
                             "IONESCU Ana 2.0 fiica 3\n"
                             "STAN Ana 5.0 fiica 3"));

    // A household without members keeps its header and no member row.
    exports::ExportMembersSheet(filler, f.context, f.header, {});
    // Eight rows are indexes 0 to 7, so the sheet ends just before the first member row.
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral("s = book.sheet_by_index(0)\nprint(s.nrows, s.cell_value(5, 1))")),
              QStringLiteral("8 Cod rand"));
}

TEST(EditorExports, ChapterSheetsTakeTheGridTextsEachMarkerInItsPlace)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Exports f;
    TExpXLSOLE filler([&] { return f.context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
    // ROWS is replaced by a tuple of row indexes before each run. The repr calls show that
    // hectares and ares are text cells, and the last line looks for a bracket left in the sheet,
    // which would be a marker that was not filled in.
    const QString script = QStringLiteral(R"(
s = book.sheet_by_index(0)
print(book.nsheets, s.name, '|'.join(s.cell_value(r, 0) for r in range(5)))
print(s.cell_value(6, 0))
for r in ROWS:
    print(repr(s.cell_value(r, 0).strip()), s.cell_value(r, 1), repr(s.cell_value(r, 2)), repr(s.cell_value(r, 3)))
print(any('[' in str(s.cell_value(r, c)) for r in range(s.nrows) for c in range(s.ncols)), s.nrows)
)");
    // Chapter 3, with the computed row 1 and row 4 shown empty.
    exports::ExportChapterSheet(filler, f.context, true, QStringLiteral("CAP3L"), QStringLiteral("Cap3L"), f.header, grid(17, {1, 4}));
    ASSERT_EQ(f.opened(), filler.TempName);
    // Row index is 8 plus the row code: 9, 12, 13 and 25 are codes 1, 4, 5 and 17. Codes 1 and 4
    // must print as empty strings, so their markers are removed even without a value.
    EXPECT_EQ(xlstest::xlrd(filler.TempName, QString(script).replace(QStringLiteral("ROWS"), QStringLiteral("(9, 12, 13, 25)"))),
              QStringLiteral("1 Cap.3 DEALU|TIP : 1|VOLUM: 2|POZITIA: 12|DENUMIRE: POPESCU ION\n"
                             "Cap.III - Modul de utilizare a suprafetelor agricole situate pe raza localitatii\n"
                             "'Suprafata agricola in proprietate Cap.2a, cod 10' 01 '' ''\n"
                             "'b) in parte' 04 '' ''\n"
                             "'c) cu titlu gratuit' 05 '5' '0.05'\n"
                             "'Suprafata agricola utilizata cod (1+2-9)' 17 '17' '0.17'\n"
                             "False 26"));
    // The next export changes what filler.TempName refers to, so the chapter 3 sheet is copied for
    // the CSV check at the end.
    const QString cap3 = f.root.filePath(QStringLiteral("Cap3.xls"));
    ASSERT_TRUE(QFile::copy(filler.TempName, cap3));

    // Chapter 4a: [ha1] and [ha10], [ha100] and [ha181] each take their own row.
    exports::ExportChapterSheet(filler, f.context, false, QStringLiteral("CAP4AL"), QStringLiteral("Cap4aL"), f.header, grid(181));
    // Index 8 is the column heading; 9, 18, 108 and 189 are rows 1, 10, 100 and 181.
    const QString out = xlstest::xlrd(filler.TempName, QString(script).replace(QStringLiteral("ROWS"), QStringLiteral("(8, 9, 18, 108, 189)")));
    const QStringList lines = out.split(u'\n');
    // One line of sheet facts, one title, five rows and the bracket check make eight; the
    // assertion guards the indexing below.
    ASSERT_EQ(lines.size(), 8) << out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("1 Cap.3 DEALU|TIP : 1|VOLUM: 2|POZITIA: 12|DENUMIRE: POPESCU ION"));
    EXPECT_EQ(lines[1], QStringLiteral("Cap. IV a) - Suprafata arabila situata pe raza localitatii - culturi in camp"));
    EXPECT_EQ(lines[2], QStringLiteral("'Cultura' cod 'ha' 'ari'"));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" 01 '1' '0.01'"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" 10 '10' '0.10'"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral(" '100' '1.00'"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral(" '181' '1.81'"))) << lines[6].toStdString();
    EXPECT_EQ(lines[7], QStringLiteral("False 190"));

    // The conversion needs an office program; without one the test ends here with the xlrd checks
    // done.
    if (xlstest::officeProgram().isEmpty())
        return;
    EXPECT_TRUE(f.csv(cap3).contains(QStringLiteral("c) cu titlu gratuit,05,5,0.05"))) << f.csv(cap3).toStdString();
    EXPECT_TRUE(f.csv(filler.TempName).contains(QStringLiteral(",181,1.81"))) << f.csv(filler.TempName).toStdString();
}
