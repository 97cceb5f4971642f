/*
 * Checks the parcel search over a small register: which rows each filter lets through, how the
 * list is totalled and sorted, and what the exported workbook holds. The fixture fills the
 * register in its constructor, and a ParcelTable for one year is built over it afterwards. WhereOf
 * turns filters into a condition, Rows runs it with an order, and the dataset it gives feeds
 * TotalsOf and ExportParcels. Expected values are worked out from the fixture's rows, so adding a
 * row there can change several tests.
 */
#include "reports/ParcelSearch.h"

#include "core/helpers/Vocab.h"
#include "platform/sql/Dataset.h"
#include "tests/reports/ReportFixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

struct Parcels : ReportFixture {
    // Parcels named by NRPARC, of households 1 (DEALU, type 1), 2 (ALBA, type 4, group 3 names),
    // 3 (annulled) and 9 (no position), and one of another year.
    Parcels()
    {
        volume(1, "DEALU", 1);
        volume(2, "ALBA", 4);
        position(1, 1, "POPA ION");
        // Inserted by hand because position() fills a single name group. The volume has type 4, so
        // the search must show NUME3 and STRADA3; NUME1 is a decoy that would surface if the first
        // group were read. ANULAT stays null, and the household is still listed.
        insert("Identificare", {{"IDID", 2}, {"IDVOL", 2}, {"POZ", 7}, {"NUME3", "ASOC ZETA"}, {"STRADA3", "Morii"},
                                {"NR3", "3"}, {"NUME1", "NU ACESTA"}});
        position(3, 1, "ANULAT", "DA");
        parcel(1, 1, "P1", {{"SUPIN", 10000}, {"CATEG", 3}, {"ACT", "TP"}, {"NRACT", "100"}, {"TARLA", "LUNCA"},
                            {"NRTARLA", "5"}, {"NRCAD", "C1"}, {"BLOCF", "B1"}, {"TITULARI", "Popa Ion; Popa Ana"},
                            {"DATAELIB", QDate(1995, 3, 1)}});
        parcel(1, 2, "P2", {{"SUPEX", 2345}, {"CATEG", 1}, {"ACT", "TP"}, {"NRACT", "101"}, {"TITULARI", "ionescu"},
                            {"DATAELIB", QDate(1902, 9, 25)}});
        parcel(1, 3, "12", {{"SUPIN", 5000}, {"SUPEX", 5000}, {"CATEG", 11}, {"TARLA", "DEAL"}, {"NRTARLA", "5"}});
        // The holder text carries a quote, a percent sign and an underscore, which the holder
        // filter must find as plain characters. As a wildcard, a lone % would match the other
        // holders too.
        parcel(2, 1, "", {{"SUPEX", 10000}, {"CATEG", 2}, {"ACT", "CV"}, {"TITULARI", "O\"Neil %_"}});
        parcel(2, 2, "P5", {{"SUPEX", 1}, {"CATEG", 2}, {"TITULARI", "O'Neil xy"}});
        parcel(3, 1, "ANULAT", {{"SUPIN", 99}});
        parcel(9, 1, "ORFAN", {{"SUPIN", 99}});
        insert("Cap2B", {{"IDID", 1}, {"ANUL", 2020}, {"RAND", 9}, {"NRPARC", "ALT AN"}});
    }
    void parcel(int idid, int rand, const QString &nrparc, QVariantMap values)
    {
        values.insert("IDID", idid);
        values.insert("ANUL", 2021);
        values.insert("RAND", rand);
        // Leaves the column out, so it is null and not an empty text; found() then prints "-" for
        // the row.
        if (!nrparc.isEmpty())
            values.insert("NRPARC", nrparc);
        insert("Cap2B", values);
    }
    // The NRPARC of the rows under the filters ("-" for none), sorted.
    QString found(const parcele::ParcelTable &table, const parcele::Filters &f)
    {
        sql::Dataset rows = parcele::Rows(table, parcele::WhereOf(f), parcele::kFirstOrder);
        QStringList parcels;
        for (rows.first(); !rows.eof(); rows.next())
            parcels << (rows.value("NRPARC").isNull() ? QStringLiteral("-") : rows.value("NRPARC").toString());
        // Sorting as text frees the expected strings from the query's order: "-" comes before
        // digits, and digits before letters.
        parcels.sort();
        return parcels.join(',');
    }
};

} // namespace

TEST(ParcelSearch, EveryFilterWithItsEmptyRule)
{
    Parcels p;
    int steps = 0;
    const parcele::ParcelTable table(p.context, 2021, [&] { ++steps; });
    EXPECT_EQ(steps, 2);
    // Starts from default filters and changes only what the case names, so a wrong result points
    // to one condition.
    const auto with = [](auto set) {
        parcele::Filters f;
        set(f);
        return f;
    };
    // An unset filter and an empty one differ. Empty actNr, nrTarla and parc keep the rows where
    // that value is missing; empty nrCad and blocF restrict nothing, so P1 with its C1 still
    // appears. An incadrare of 1 asks for an area in SUPIN and 2 for one in SUPEX, so parcel 12,
    // with 5000 in both, is found by either. The holder filter matches a part of the text in
    // either case.
    const QList<std::pair<parcele::Filters, QString>> cases = {
        {parcele::Filters(), "-,12,P1,P2,P5"}, // annulled, orphan and other year absent
        {with([](auto &f) { f.localit = "DEALU"; }), "12,P1,P2"},
        {with([](auto &f) { f.tipRA = 4; }), "-,P5"},
        {with([](auto &f) { f.nume1 = "ASOC ZETA"; }), "-,P5"},
        {with([](auto &f) { f.actData = "TP"; }), "P1,P2"},
        {with([](auto &f) { f.actNr = "101"; }), "P2"},
        {with([](auto &f) { f.actNr = ""; }), "-,12,P5"},
        {with([](auto &f) { f.categ = 2; }), "-,P5"},
        {with([](auto &f) { f.incadrare = 1; }), "12,P1"},
        {with([](auto &f) { f.incadrare = 2; }), "-,12,P2,P5"},
        {with([](auto &f) { f.tarla = "LUNCA"; }), "P1"},
        {with([](auto &f) { f.nrTarla = "5"; }), "12,P1"},
        {with([](auto &f) { f.nrTarla = ""; }), "-,P2,P5"},
        {with([](auto &f) { f.parc = "12"; }), "12"},
        {with([](auto &f) { f.parc = ""; }), "-"},
        {with([](auto &f) { f.nrCad = "C1"; }), "P1"},
        {with([](auto &f) { f.nrCad = ""; }), "-,12,P1,P2,P5"},
        {with([](auto &f) { f.blocF = "B1"; }), "P1"},
        {with([](auto &f) { f.blocF = ""; }), "-,12,P1,P2,P5"},
        {with([](auto &f) { f.titulari = "ION"; }), "P1,P2"},
        {with([](auto &f) { f.titulari = "o\"neil %_"; }), "-"},
        {with([](auto &f) { f.titulari = "%"; }), "-"},
        {with([](auto &f) { f.nrCad = "NIMIC"; }), ""},
        {with([](auto &f) {
             // The conditions must hold together: DEALU leaves 12, P1 and P2, the TP deed drops
             // 12, and the area in SUPEX drops P1.
             f.localit = "DEALU";
             f.actData = "TP";
             f.incadrare = 2;
         }),
         "P2"},
    };
    for (const auto &[filters, expected] : cases)
        EXPECT_EQ(p.found(table, filters), expected) << parcele::WhereOf(filters).text.toStdString();
}

TEST(ParcelSearch, CountTotalOrderAndShownTexts)
{
    Parcels p;
    const parcele::ParcelTable table(p.context, 2021);
    parcele::Filters dealu;
    dealu.localit = "DEALU";
    sql::Dataset ofDealu = parcele::Rows(table, parcele::WhereOf(dealu), parcele::kFirstOrder);
    // Sets a known cursor position, which totalling has to leave as it was.
    ofDealu.moveTo(1);
    const parcele::Totals totals = parcele::TotalsOf(ofDealu);
    EXPECT_EQ(totals.rows, 3);
    // SUPIN and SUPEX are added over the three rows, 10000 + 2345 + 10000 = 22345 square metres,
    // and shown as hectares with four decimals.
    EXPECT_EQ(parcele::TotalText(totals.hectares), "2.2345");
    EXPECT_EQ(ofDealu.recNo(), 1); // the grid's current row stays
    parcele::Filters none;
    none.nrCad = "NIMIC";
    sql::Dataset nothing = parcele::Rows(table, parcele::WhereOf(none), parcele::kFirstOrder);
    EXPECT_EQ(parcele::TotalsOf(nothing).rows, 0);
    EXPECT_EQ(parcele::TotalText(parcele::TotalsOf(nothing).hectares), "0.0000");

    // The category title sorts by the code, not the name.
    EXPECT_EQ(parcele::OrderColumn("CATEGS"), "CATEG");
    // The shown date sorts by the stored date, since day-first text would not come out in time
    // order.
    EXPECT_EQ(parcele::OrderColumn("DataElibs"), "DATAELIB");
    // An empty condition lists the whole table. Both rows of category 2 print the same text, so
    // their order between themselves does not matter here.
    sql::Dataset rows = parcele::Rows(table, {}, parcele::OrderColumn("CATEGS") + ", NRPARC");
    QStringList shown;
    for (rows.first(); !rows.eof(); rows.next())
        shown << rows.value("CATEGS").toString().left(6) + "/" + rows.value("DATAELIBS").toString() + "/"
                     + rows.value("NUME1").toString() + "/" + rows.value("STRADA1").toString();
    // Category codes start at one and the list at zero, so code 11 is read at index 10. P2 has the
    // date 25.09.1902 and still shows "-".
    EXPECT_EQ(shown, QStringList({LandCategories()[0].left(6) + "/-/POPA ION/", LandCategories()[1].left(6) + "/-/ASOC ZETA/Morii",
                                  LandCategories()[1].left(6) + "/-/ASOC ZETA/Morii",
                                  LandCategories()[2].left(6) + "/01.03.1995/POPA ION/",
                                  LandCategories()[10].left(6) + "/-/POPA ION/"}));
    // 26.09.1902 is printed as a date, while the day before it and an invalid date count as no
    // date.
    EXPECT_EQ(parcele::DateText(QDate(1902, 9, 26)), "26.09.1902");
    EXPECT_EQ(parcele::DateText(QDate(1902, 9, 25)), "-");
    EXPECT_EQ(parcele::DateText(QDate()), "-");
    EXPECT_EQ(parcele::CategoryText(0), "");
    EXPECT_EQ(parcele::CategoryText(11), LandCategories()[10]);
}

TEST(ParcelSearch, ExportFillsTheRowsWithGrowingSums)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    // Only the last part needs LibreOffice, but without it the whole test is skipped, the xlrd
    // checks included.
    if (xlstest::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    Parcels p;
    const parcele::ParcelTable table(p.context, 2021);
    parcele::Filters dealu;
    dealu.localit = "DEALU";
    sql::Dataset rows = parcele::Rows(table, parcele::WhereOf(dealu), parcele::kFirstOrder);
    rows.first();
    const QString report = parcele::ExportParcels(p.context, p.filler, rows);
    EXPECT_EQ(p.shell.requests.last().path, report);
    // xlrd gives a merged range as first row, end row, first column, end column, zero-based and
    // with the ends excluded: (4, 6, 1, 2) is two rows high, (4, 5, 7, 9) two columns wide. The
    // ten rows are six of heading, three parcels and the total. A missing area stays blank.
    EXPECT_EQ(xlstest::xlrd(report, R"(
s = book.sheet_by_index(0)
print(s.name, s.nrows)
print(sorted(m for m in s.merged_cells if m[0] == 4))
for r in range(6, 9):
    print('|'.join(str(s.cell_value(r, c)) for c in (0, 1, 6, 11, 12, 13, 14, 16)))
)").trimmed().toStdString(),
              "Selectie 10\n"
              "[(4, 5, 7, 9), (4, 5, 9, 11), (4, 5, 13, 15), (4, 5, 15, 18), (4, 6, 1, 2), (4, 6, 2, 3), (4, 6, 3, 4), "
              "(4, 6, 4, 5), (4, 6, 5, 6), (4, 6, 6, 7), (4, 6, 12, 13), (4, 6, 20, 21), (4, 6, 21, 22)]\n"
              "1.0|DEALU|POPA ION|P2|" + LandCategories()[0].toStdString() + "||0.2345|-\n"
              "2.0|DEALU|POPA ION|12|" + LandCategories()[10].toStdString() + "|0.5|0.5|-\n"
              "3.0|DEALU|POPA ION|P1|" + LandCategories()[2].toStdString() + "|1.0||01.03.1995");
    QTemporaryDir out;
    const QString csv = xlstest::officeConvert(report, "csv", out.filePath("csv"), out.filePath("profile"));
    ASSERT_FALSE(csv.isEmpty());
    const QStringList lines = QString::fromUtf8(testsupport::readFile(csv)).split('\n');
    // Stops a short file here, as lines[9] would be out of range.
    ASSERT_GE(lines.size(), 10);
    // The total stands right under the parcels: 0.5 + 1.0 = 1.5 for SUPIN and 0.2345 + 0.5 =
    // 0.7345 for SUPEX. Counting fields by commas works only while no earlier cell of the line
    // holds a comma.
    EXPECT_EQ(lines[9].section(',', 12, 14), "TOTAL,1.5,0.7345");
}
