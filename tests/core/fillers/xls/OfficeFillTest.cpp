#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "tests/core/fillers/xls/FillerTestSupport.h"

// A template made by LibreOffice (merged cells, formats, formulas, a second sheet), filled by
// both fillers, read back with xlrd and opened again by LibreOffice.
class OfficeFill : public FillerTest {
protected:
    QString officeTemplate()
    {
        return xlstest::officeConvert(testsupport::fixture(QStringLiteral("xls/lista.fods")), QStringLiteral("xls"),
                                      dir_.path(), dir_.filePath(QStringLiteral("profile")));
    }
    QString csv(const QString &xlsPath)
    {
        const QString out = xlstest::officeConvert(xlsPath, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                   dir_.filePath(QStringLiteral("csv")), dir_.filePath(QStringLiteral("profile")));
        return out.isEmpty() ? QStringLiteral("CONVERSION FAILED") : QString::fromUtf8(testsupport::readFile(out)).trimmed();
    }
    sql::Dataset query()
    {
        return db_->select(QStringLiteral("SELECT NUME, SUPRAF FROM %1 ORDER BY RAND").arg(members_));
    }
    static constexpr const char *xlrdScript = R"(
s = book.sheet_by_index(0)
print(s.nrows, s.merged_cells, book.nsheets, book.sheet_by_index(1).cell_value(0, 0))
print(s.cell_value(0, 0), '|', s.cell_value(1, 1))
print([s.cell_value(r, 0) for r in range(3, 6)], [s.cell_value(r, 1) for r in range(3, 6)], [s.cell_value(r, 2) for r in range(3, 6)])
xf = book.xf_list[s.cell_xf_index(5, 2)]
print(book.format_map[xf.format_key].format_str, book.font_list[book.xf_list[s.cell_xf_index(0, 0)].font_index].weight)
)";
};

TEST_F(OfficeFill, TheirTemplateFilledByBothFillers)
{
    REQUIRE_OFFICE();
    REQUIRE_PYTHON_MODULE("xlrd");
    const QString model = officeTemplate();
    ASSERT_FALSE(model.isEmpty());
    const QString expectedXlrd = QStringLiteral("7 [(0, 1, 0, 4)] 2 Foaia a doua: #LOCALITATEA\n"
                                                "Lista localitatii %1 | %2\n"
                                                "[1.0, 2.0, 3.0] ['Popescu Ion', 'Popescu Maria', 'Popescu Ştefan'] [1.5, 0.25, '']\n"
                                                "0.00 700");
    const QString expectedCsv = QStringLiteral("\"Lista localitatii %1\",,,,\n"
                                               "\"Volumul\",\"%2\",,,\n"
                                               "\"Nr.\",\"Nume\",\"Suprafata\",\"Dublu\",\"Nota\"\n"
                                               "1,\"Popescu Ion\",1.50,3.00,\n"
                                               "2,\"Popescu Maria\",0.25,0.50,\n"
                                               "3,\"Popescu Ştefan\",,0.00,\n"
                                               ",\"Total\",1.75,3.50,");

    TExpXLSOLE ole([this] { return xlsTempName(); });
    ASSERT_TRUE(ole.OpenWorkbook(model, false));
    ole.ReplaceText(QStringLiteral("#LOCALITATEA"), QStringLiteral("Ştefăneşti"));
    ole.ReplaceText(QStringLiteral("#VOLUMUL"), 12);
    sql::Dataset q = query();
    ole.FillFromQuery(q);
    ole.FinishWorkbook(false);
    EXPECT_EQ(xlstest::xlrd(ole.TempName, QLatin1String(xlrdScript)).toStdString(),
              expectedXlrd.arg(QStringLiteral("Ştefăneşti"), QStringLiteral(" 12 ")).toStdString());
    EXPECT_EQ(csv(ole.TempName).toStdString(), expectedCsv.arg(QStringLiteral("Ştefăneşti"), QStringLiteral(" 12 ")).toStdString());

    // The whole-cell filler leaves markers inside longer texts, but trims around whole ones.
    TExportXLSModel model2(dir_.path());
    ASSERT_TRUE(model2.OpenTemplate(model));
    model2.ReplaceMarker(QStringLiteral("#VOLUMUL"), QStringLiteral("12"));
    sql::Dataset q2 = query();
    model2.FillFromDataset(q2);
    model2.SaveReport(false);
    EXPECT_EQ(model2.LastReport, programFile(QStringLiteral("Rap0.xls")));
    EXPECT_EQ(xlstest::xlrd(model2.LastReport, QLatin1String(xlrdScript)).toStdString(),
              expectedXlrd.arg(QStringLiteral("#LOCALITATEA"), QStringLiteral("12")).toStdString());
    EXPECT_EQ(csv(model2.LastReport).toStdString(), expectedCsv.arg(QStringLiteral("#LOCALITATEA"), QStringLiteral("12")).toStdString());
}
