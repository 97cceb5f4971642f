#include "documents/aid/AidCells.h"
#include "platform/xls/Workbook.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// The two templates filled with the cell maps compute their formulas once a spreadsheet program
// opens them (LibreOffice) or recalculates them (ssconvert): the values checked are worked out by
// hand from the cells written, the heating form's coefficients as its template carries them and
// the county norms put into the test workbook (the template ships them empty).
namespace {

using namespace documents::aid;

std::unique_ptr<xls::Workbook> Template(const QString &type)
{
    QFile f(QStringLiteral(":/res/%1/MODEL").arg(type));
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return xls::Workbook::fromBytes(f.readAll(), type);
}

void Write(xls::Sheet &s, const QList<CellWrite> &cells)
{
    for (const CellWrite &c : cells) {
        if (c.value.typeId() == QMetaType::QString)
            s.setText(c.row, c.column, c.value.toString());
        else
            s.setNumber(c.row, c.column, c.value.toDouble());
    }
}

// The first sheet's cells, by row and column counted from 1, as each program computes them.
using Cells = std::function<QString(int row, int column)>;

std::vector<std::pair<std::string, Cells>> Recalculated(const QString &xls, const QTemporaryDir &dir)
{
    std::vector<std::pair<std::string, Cells>> out;
    const auto cellsOf = [](const QString &csvFile) -> Cells {
        const QStringList lines = QString::fromUtf8(testsupport::readFile(csvFile)).split(u'\n');
        return [lines](int row, int column) {
            return row <= lines.size() ? lines[row - 1].split(u',').value(column - 1) : QString();
        };
    };
    if (!xlstest::officeProgram().isEmpty()) {
        const QString csv = xlstest::officeConvert(xls, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
                                                   dir.filePath(QStringLiteral("csv")), dir.filePath(QStringLiteral("profile")));
        EXPECT_FALSE(csv.isEmpty());
        if (!csv.isEmpty())
            out.emplace_back("soffice", cellsOf(csv));
    }
    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    if (!ssconvert.isEmpty()) {
        const QString csv = dir.filePath(QStringLiteral("ss.csv"));
        const testsupport::ProcessResult r = testsupport::runProgram(ssconvert, {QStringLiteral("--recalc"), xls, csv}, 120000);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (r.exitCode == 0)
            out.emplace_back("ssconvert", cellsOf(csv));
    }
    return out;
}

bool HaveARecalculator()
{
    return !xlstest::officeProgram().isEmpty() || !QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty();
}

double Number(const Cells &cells, int row, int column)
{
    bool ok = false;
    const double v = cells(row, column).toDouble(&ok);
    return ok ? v : -1e9; // an error value or a text fails the comparison
}

TEST(AidWorkbooks, MinimumIncomeTakesTheCountysNormsAndZeroForAnEmptyOne)
{
    if (!HaveARecalculator())
        GTEST_SKIP() << "neither LibreOffice (soffice) nor ssconvert (gnumeric) is installed";
    auto book = Template(QStringLiteral("VENIT2024"));
    ASSERT_TRUE(book);
    ChapterRows rows;
    rows["Cap4A"] = {{"S1", 12345}, {"S169", 1000}, {"S31", 20000}};
    rows["Cap4B1"] = {{"S18", 25000}};
    rows["Cap7"] = {{"SEMI23", 2}};
    Write(book->sheet(1), MinimumIncomeLabels(QStringLiteral("MS"), {"Sat", "1", "2", "Pop Ion"}));
    Write(book->sheet(1), MinimumIncomeQuantities(rows, QStringLiteral("SEMI")));
    // Norms of Mures (column AC) for cereals, strawberries and cows; potatoes' stays empty. A
    // norm of Teleorman beside them must not be taken.
    xls::Sheet &norms = book->sheet(2);
    norms.setNumber(3, 29, 480);
    norms.setNumber(17, 29, 6000);
    norms.setNumber(19, 29, 1200);
    norms.setNumber(5, 37, 9999);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("venit2024.xls"));
    book->save(file);
    for (const auto &[program, cells] : Recalculated(file, dir)) {
        SCOPED_TRACE(program);
        EXPECT_NEAR(Number(cells, 4, 3), 1.2345 * 480, 1e-9);   // cereals
        EXPECT_NEAR(Number(cells, 6, 3), 0, 1e-9);              // potatoes: 2 ha, no norm
        EXPECT_NEAR(Number(cells, 18, 3), 0.125 * 6000, 1e-9);  // 0.1 ha in the field + 0.025 protected
        EXPECT_NEAR(Number(cells, 21, 3), 2 * 1200, 1e-9);
        for (int row : {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 22, 23, 24, 25, 26, 27})
            EXPECT_NEAR(Number(cells, row, 3), 0, 1e-9) << row;
        EXPECT_NEAR(Number(cells, 28, 2), 1.2345 + 2 + 0.125 + 2, 1e-9);
        EXPECT_NEAR(Number(cells, 28, 3), (1.2345 * 480 + 0.125 * 6000 + 2 * 1200) / 12, 1e-9);
    }
}

TEST(AidWorkbooks, HeatingAidSumsQuantityTimesTheTemplatesStandardOutput)
{
    if (!HaveARecalculator())
        GTEST_SKIP() << "neither LibreOffice (soffice) nor ssconvert (gnumeric) is installed";
    auto book = Template(QStringLiteral("VENIT"));
    ASSERT_TRUE(book);
    xls::Sheet &ude = book->sheet(1);
    Write(ude, HeatingAidLabels({"Sat", "1", "2", "Pop Ion"}));
    Write(ude, HeatingAidQuantities(QStringLiteral("Cap4A"), {{"S2", 5000}, {"S31", 2500}}, QStringLiteral("SEMI")));
    Write(ude, HeatingAidQuantities(QStringLiteral("Cap7"), {{"SEMI2", 3}, {"SEMI76", 100}}, QStringLiteral("SEMI")));
    Write(ude, HeatingAidQuantities(QStringLiteral("Cap4B2"), {{"S24", 30000}}, QStringLiteral("SEMI")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("venit.xls"));
    book->save(file);
    // The template's coefficients: wheat and potatoes per hectare, calves per head, laying hens
    // per head (2156 per 100 head); the mushroom line has none.
    const double wheat = 0.5 * 529.67, potatoes = 0.25 * 3120.62, calves = 3 * 216.38, hens = 100 * 21.56;
    for (const auto &[program, cells] : Recalculated(file, dir)) {
        SCOPED_TRACE(program);
        EXPECT_NEAR(Number(cells, 2, 8), wheat, 1e-9);
        EXPECT_NEAR(Number(cells, 15, 8), potatoes, 1e-9);
        EXPECT_NEAR(Number(cells, 55, 8), calves, 1e-9);
        EXPECT_NEAR(Number(cells, 75, 8), hens, 1e-9);
        EXPECT_NEAR(Number(cells, 31, 4), 3, 1e-9);
        EXPECT_NEAR(Number(cells, 31, 8), 0, 1e-9);
        EXPECT_NEAR(Number(cells, 7, 6), wheat + potatoes + calves + hens, 1e-6);
    }
}

} // namespace
