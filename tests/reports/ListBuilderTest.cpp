/*
 * Checks how conditions on chapter values become a query, and how the household list and the
 * directory of positions come out of it. The first tests look at the pieces alone: the bounds, the
 * value expressions and the dialog hints. The later ones build whole workbooks from a shared
 * register of five households and read them back. Failure cases also look at the folders, since a
 * list that fails must leave neither work tables nor a report.
 */
#include "reports/ListBuilder.h"

#include "platform/base/Error.h"
#include "tests/reports/ReportFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using liste::Condition;

// Row and column count from 1. A bound of 0 means that the bound is not set, so a condition cannot
// ask for "at most 0".
Condition On(const char *cap, int rand, int coloana, double minim, double maxim, const char *caption = "rand")
{
    Condition c;
    c.cap = QString::fromLatin1(cap);
    c.rand = rand;
    c.coloana = coloana;
    c.minim = minim;
    c.maxim = maxim;
    c.descriere = QString::fromLatin1(caption);
    return c;
}

struct Lists : ReportFixture {
    // Households 1 (DEALU, 3 ha of chapter-2a row 1, 2 cows), 2 (ALBA, 0.5 ha, no chapter 7 row),
    // 3 (a legal entity, 6 ha), 4 (annulled, 3 ha), 5 (no chapter-2a row of the year).
    Lists()
    {
        volume(1, "DEALU", 1);
        volume(2, "ALBA", 1);
        volume(3, "DEALU", 3);
        position(1, 1, "POPA ION", "NU", 1, "1800101000001");
        // An empty annulled mark counts as not annulled: this household is expected in the lists
        // below.
        position(2, 2, "ANTON ANA", "");
        position(3, 3, "AGRO SRL", "NU", 3, "RO123");
        position(4, 1, "ANULAT ION", "DA");
        position(5, 1, "FARA RAND");
        // TOT1 is in square metres, so 30000 is 3 ha; LOC1 is half of it, which gives the second
        // column its own values.
        for (const auto &[idid, tot1] : {std::pair{1, 30000}, {2, 5000}, {3, 60000}, {4, 30000}})
            insert("Cap2A", {{"IDID", idid}, {"ANUL", 2021}, {"TOT1", tot1}, {"LOC1", tot1 / 2}});
        // The largest surface of all, but of 2020; household 5 would turn up in the lists if the
        // year were not tested.
        insert("Cap2A", {{"IDID", 5}, {"ANUL", 2020}, {"TOT1", 90000}});
        insert("Cap7", {{"IDID", 1}, {"ANUL", 2021}, {"SEMI1", 2}});
        // A row holding zero is not the same as no row: household 3 stays in a list with a
        // chapter-7 condition and shows an empty cell, while household 2 drops out.
        insert("Cap7", {{"IDID", 3}, {"ANUL", 2021}, {"SEMI1", 0}});
    }

    std::string list(const QList<Condition> &conditions, bool all = true, int columns = 17)
    {
        // The year, then locality and type, where empty and 0 leave the choice open, then whether
        // all conditions must hold or just one.
        liste::ListOptions options{2021, {}, 0, all};
        const QString report = liste::BuildList(context, filler, conditions, options);
        EXPECT_EQ(shell.requests.last().path, report);
        // The titles are in row 6 and the households start in row 7, so an empty result reads as
        // an empty string.
        return sheet(report, 7, columns);
    }
};

} // namespace

// The bounds travel as parameters in the order of their question marks. The flag chooses AND or OR
// between conditions only; the two bounds of one condition are joined by AND in either case.
TEST(ListBuilder, GroupsHoldTheBoundsThatAreSet)
{
    const QList<std::tuple<double, double, QString, QVariantList>> cases = {
        {0, 5, "((VAL1 <= ?))", {5.0}},
        {2, 0, "((VAL1 >= ?))", {2.0}},
        {2, 5, "((VAL1 >= ? AND VAL1 <= ?))", {2.0, 5.0}},
    };
    for (const auto &[minim, maxim, where, params] : cases) {
        const liste::Selection s = liste::SelectionOf({On("2A", 1, 1, minim, maxim)}, true);
        EXPECT_EQ(s.where, where);
        EXPECT_EQ(s.params, params);
    }
    const QList<Condition> two{On("2A", 1, 1, 2, 0), On("7", 1, 1, 0, 3)};
    EXPECT_EQ(liste::SelectionOf(two, true).where, "((VAL1 >= ?) AND (VAL2 <= ?))");
    EXPECT_EQ(liste::SelectionOf(two, false).where, "((VAL1 >= ?) OR (VAL2 <= ?))");
}

// The value is converted before it is compared, so bounds are typed in the unit shown. In chapter
// 11 the row picks the family and the year picks the column set: 2022 reads the third, hence
// ANULT3 for row 2.
TEST(ListBuilder, ValueColumnsInTheUnitShown)
{
    const QList<std::pair<Condition, QString>> cases = {
        {On("2A", 1, 1, 1, 0), "B.TOT1 / 10000.0"},
        {On("2A", 3, 5, 1, 0), "B.EXTRA3 / 10000.0"},
        {On("4B1", 2, 1, 1, 0), "B.S2 / 100.0"},
        {On("5A", 4, 2, 1, 0), "B.T4"},
        {On("5B", 1, 2, 1, 0), "B.N1"},
        {On("7", 12, 2, 1, 0), "B.SEMII12"},
        {On("10B", 1, 2, 1, 0), "B.TC1 / 1000.0"},
        {On("10B", 1, 3, 1, 0), "B.AZS1 / 100.0"},
        {On("11", 2, 1, 1, 0), "B.ANULT3"},
        {On("11", 1, 1, 1, 0), "B.SUPRAF3"},
    };
    for (const auto &[condition, expression] : cases)
        EXPECT_EQ(liste::ValueExpression(condition, "B", 2022), expression) << condition.cap.toStdString();
}

// The number tells which control to return to: 0 the chapter, 1 the minimum, 2 the maximum, -1
// when nothing is wrong. Chapters 5A and 9 accept whole numbers only, while the second column of
// 5B takes 2.5.
TEST(ListBuilder, DialogHintsForBoundsAndChapter)
{
    const QList<std::tuple<Condition, QString, int>> cases = {
        {On("2A", 1, 1, 0, 0), "Nu ati specificat nicio valoare!", 1},
        {On("5A", 1, 1, 2.5, 0), "Aici trebuie o valoare intreaga!", 1},
        {On("9", 1, 1, 1, 2.5), "Aici trebuie o valoare intreaga!", 2},
        {On("5B", 1, 2, 2.5, 3.5), "", -1},
        {On("2A", 1, 1, 2.5, 0), "", -1},
        {On("", 1, 1, 1, 0), "Alegeti capitolul!", 0},
    };
    for (const auto &[condition, text, control] : cases) {
        const liste::Problem p = liste::CheckCondition(condition);
        EXPECT_EQ(p.text, text) << condition.cap.toStdString();
        EXPECT_EQ(p.control, control) << condition.cap.toStdString();
    }
    // The entries, their rows from the editor's grids and the codes they record.
    const QList<liste::ChapterEntry> &entries = liste::ChapterEntries();
    ASSERT_EQ(entries.size(), 18);
    EXPECT_EQ(liste::ChapterCode(entries[3].caption), "4A1");
    EXPECT_EQ(liste::RowCaptions(entries[0], 2021).size(), 18);
    EXPECT_EQ(liste::RowCaptions(entries[12], 2021).size(), 121);
    EXPECT_EQ(liste::RowCaptions(entries[17], 2021),
              QStringList({"Suprafata construita desfasurata -mp-", "Anul terminarii constructiei", "Tip constructie"}));
}

TEST(ListBuilder, AllOrOneConditionWithOneJoinPerChapterInHectares)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Lists l;
    // Two conditions on chapter 2a share its join; the chapter-7 one leaves out household 2,
    // which has no chapter-7 row of the year.
    const QList<Condition> conditions{On("2A", 1, 1, 2, 0, "Total 01"), On("2A", 1, 2, 0, 1, "Loc 01"),
                                      On("7", 1, 1, 1, 0, "Bovine")};
    // Both chapter-2a conditions read from alias C and the chapter-7 one from D. The VAL numbers
    // follow the order of the conditions, not that of the joins.
    const reports::Statement select = liste::ListSelect(l.context, conditions, {2021, {}, 0, true});
    EXPECT_EQ(select.text.count("Cap2A.dbf"), 1);
    EXPECT_NE(select.text.indexOf("C.TOT1 / 10000.0 AS VAL1, C.LOC1 / 10000.0 AS VAL2, D.SEMI1 AS VAL3 FROM "), -1)
        << select.text.toStdString();
    // Nobody meets all three: households 1 and 3 have 1.5 and 3 ha in the second column, above its
    // maximum of 1.
    EXPECT_EQ(l.list(conditions, true), "");
    // With one condition enough, household 2 would pass on its 0.25 ha in the second column, but
    // the chapter-7 join has already removed it.
    EXPECT_EQ(l.list(conditions, false), "1.0|DEALU|3.0|3.0|3.0||AGRO SRL|RO123|||||||6.0|3.0|\n"
                                         "2.0|DEALU|1.0|1.0|1.0||POPA ION|1800101000001|||||||3.0|1.5|2.0");
    const std::string titles = ReportFixture::sheet(l.filler.LastReport, 6, 17).substr(0, 200);
    EXPECT_NE(titles.find("|Ap.|Total 01|Loc 01|Bovine"), std::string::npos) << titles;

    // The households without the chapter-7 row drop out; the rest is ordered by locality, name.
    EXPECT_EQ(l.list({On("2A", 1, 1, 0.5, 0, "Total 01")}, true, 15),
              "1.0|ALBA|1.0|2.0|2.0||ANTON ANA||||||||0.5\n"
              "2.0|DEALU|3.0|3.0|3.0||AGRO SRL|RO123|||||||6.0\n"
              "3.0|DEALU|1.0|1.0|1.0||POPA ION|1800101000001|||||||3.0");
    // A minimum above the maximum matches nothing: the headings alone.
    EXPECT_EQ(l.list({On("2A", 1, 1, 5, 1)}, true, 15), "");
}

TEST(ListBuilder, ChapterElevenTestsTheFamilyOfItsRow)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Lists l;
    // Year 2021 is the second column set.
    l.insert("Cap11", {{"IDID", 1}, {"RAND", 1}, {"ANULT2", 1995}, {"TIP2", "1101a."}});
    // The 1995 lies within the bounds but belongs to another year's column set, so it must not
    // bring this household in.
    l.insert("Cap11", {{"IDID", 2}, {"RAND", 1}, {"ANULT2", 2005}, {"ANULT1", 1995}});
    // 1990 equals the minimum, and the bounds are inclusive.
    l.insert("Cap11", {{"IDID", 3}, {"RAND", 1}, {"ANULT2", 1990}, {"TIP2", "1102"}});
    EXPECT_EQ(l.list({On("11", 2, 1, 1990, 2000, "Anul terminarii constructiei")}, true, 15),
              "1.0|DEALU|3.0|3.0|3.0||AGRO SRL|RO123|||||||1990.0\n"
              "2.0|DEALU|1.0|1.0|1.0||POPA ION|1800101000001|||||||1995.0");
    // The building type is text and is shown as such, "1102" and not 1102.0. With 1102 as the
    // minimum, "1101a." stays out.
    EXPECT_EQ(l.list({On("11", 3, 1, 1102, 0, "Tip constructie")}, true, 15),
              "1.0|DEALU|3.0|3.0|3.0||AGRO SRL|RO123|||||||1102");
}

TEST(ListBuilder, AtMostTheConditionsTheSheetHasColumnsFor)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Lists l;
    liste::ConditionTable table(l.context);
    for (int i = 0; i < liste::MaxConditions; ++i)
        table.Add(On("2A", 1, 1, 0, 100, "Total"));
    EXPECT_THROW(table.Add(On("2A", 1, 1, 0, 100)), platform::Error);
    const QList<Condition> all = table.All();
    // Fourteen fixed columns come before the values, so 241 conditions reach column 255 of the 256
    // an .xls sheet has. Index 254 below is the value of the last condition.
    ASSERT_EQ(all.size(), 241);
    // The numbers rise in the order of adding, and the list comes back in that order.
    EXPECT_LT(all.front().idfil, all.back().idfil);
    const QString report = liste::BuildList(l.context, l.filler, all, {2021, "ALBA", 1, true});
    EXPECT_EQ(xlstest::xlrd(report, "s = book.sheet_by_index(0)\nprint(s.ncols, s.cell_value(6, 254), s.cell_value(5, 254))")
                  .trimmed(),
              "256 0.5 Total");

    QList<Condition> tooMany = all;
    tooMany << all.front();
    // Counted before the call: a list of 242 conditions handed over directly, past the table's own
    // limit, must fail without leaving a report file.
    const int files = QDir(l.context.ProgramFolder).entryList({"Rap*.xls"}).size();
    EXPECT_THROW(liste::BuildList(l.context, l.filler, tooMany, {2021, {}, 0, true}), platform::Error);
    EXPECT_EQ(QDir(l.context.ProgramFolder).entryList({"Rap*.xls"}).size(), files);
}

TEST(ListBuilder, WorkTablesGoWhateverWayTheListEnds)
{
    Lists l;
    const QString temp = QDir(l.context.ProgramFolder).filePath("Temp/TmpRA");
    {
        // The table lives only in this block. Its file must be gone once the block ends, which the
        // listing at the end of the test confirms.
        liste::ConditionTable table(l.context);
        EXPECT_TRUE(QFileInfo::exists(table.File()));
        EXPECT_TRUE(QFileInfo(table.File()).fileName().startsWith("Filtru"));
    }
    EXPECT_THROW(liste::BuildList(l.context, l.filler, {On("", 1, 1, 1, 0)}, {2021, {}, 0, true}), platform::Error);
    EXPECT_THROW(liste::BuildList(l.context, l.filler, {}, {2021, {}, 0, true}), platform::Error);
    // Without its table the chapter-7 statement fails while the list is being built, later than
    // the two refusals above.
    QFile::remove(l.testRegister.tableFile("Cap7"));
    EXPECT_THROW(liste::BuildList(l.context, l.filler, {On("7", 1, 1, 1, 0)}, {2021, {}, 0, true}), platform::Error);
    const QStringList left = QDir(temp).entryList({"*.dbf", "*.DBF", "*.xls"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();
}

TEST(PositionsDirectory, ByTypeLocalityAndNameWithoutTheAnnulled)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Lists l;
    l.volume(4, "ALBA", 4);
    // The name sorts last and the locality first, but type 4 puts this position at the end: type
    // goes before locality, and locality before name.
    l.position(6, 4, "ZETA ASOC", "NU", 4, "44");
    l.position(7, 2, "BALAN DAN");
    const QString report = liste::PositionsDirectory(l.context, l.filler);
    // FARA RAND is listed although it has no chapter row of the year, as the directory does not
    // depend on the chapters; the annulled position is missing.
    EXPECT_EQ(l.sheet(report, 6, 8), "1.0|1.0|ALBA|ANTON ANA||2.0|2.0|2.0\n"
                                     "2.0|1.0|ALBA|BALAN DAN||2.0|7.0|7.0\n"
                                     "3.0|1.0|DEALU|FARA RAND||1.0|5.0|5.0\n"
                                     "4.0|1.0|DEALU|POPA ION|1800101000001|1.0|1.0|1.0\n"
                                     "5.0|3.0|DEALU|AGRO SRL|RO123|3.0|3.0|3.0\n"
                                     "6.0|4.0|ALBA|ZETA ASOC|44|4.0|6.0|6.0");
    EXPECT_EQ(l.sheet(report, 3, 4), std::string("|||REPERTOAR POZITII\n|||\nNr. crt.|TIP|Localitatea|Denumire gospodarie\n")
                                         + "1.0|1.0|ALBA|ANTON ANA\n2.0|1.0|ALBA|BALAN DAN\n3.0|1.0|DEALU|FARA RAND\n"
                                         + "4.0|1.0|DEALU|POPA ION\n5.0|3.0|DEALU|AGRO SRL\n6.0|4.0|ALBA|ZETA ASOC");
}

TEST(PositionsDirectory, EmptyRegisterGivesTheHeadingsOnly)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    ReportFixture f;
    // Reading starts at the heading row, so a single line back means that no position row follows
    // it.
    EXPECT_EQ(ReportFixture::sheet(liste::PositionsDirectory(f.context, f.filler), 5, 3), "Nr. crt.|TIP|Localitatea");
}
