/*
 * Checks the population lists: the text helpers on their own, then the persons list, the members
 * slip and the count by age as written to a workbook. Each report test puts volumes, positions and
 * members into an empty register, runs the report and compares rows read back through the last
 * recorded opening. Most members are there to fail one condition, such as a death, a missing birth
 * date or an annulled position, so the rows that stay away matter as much as those printed.
 */
#include "reports/PopulationLists.h"

#include "tests/reports/ReportFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PopulationLists, SlipNamesRelationshipsAndAddresses)
{
    EXPECT_EQ(reports::SlipMemberName("POP", "", "ION"), "POP ION");
    EXPECT_EQ(reports::SlipMemberName("POP", "I", "ION"), "POP I. ION");
    EXPECT_EQ(reports::SlipMemberName("  POP ", "", " ION"), "POP ION");
    EXPECT_EQ(reports::SlipMemberName("", "", ""), "");
    EXPECT_EQ(reports::SlipMemberName("A", "", ""), ""); // "A ." is under 3 characters once cleaned
    // Codes without a kinship name, the empty and the non-numeric one included, fall back to
    // "neinrudit" and raise no error.
    const std::pair<const char *, const char *> kin[] = {
        {"1", "cap de gospodarie"}, {"3", "fiu/fiica"}, {"5", "neinrudit"}, {"", "neinrudit"}, {"7", "neinrudit"},
        {"0", "neinrudit"}, {"x", "neinrudit"}};
    for (const auto &[code, name] : kin)
        EXPECT_EQ(reports::KinshipName(code), name) << code;
    // A part holding only a space counts as empty. Each printed part ends in a space, so the text
    // keeps one at its end.
    EXPECT_EQ(reports::SlipAddress({"Lunga", "5", "", " ", "2", ""}), "str.Lunga nr.5 et.2 ");
    EXPECT_EQ(reports::SlipAddress({"", "", "", "", "", ""}), "");
}

struct Population : ::testing::Test {
    ReportFixture f;

    void member(int idid, int rand, const QString &name, const QString &first, const QDate &born, const QString &code = "1",
                const QString &deceased = "NU", const QString &sex = "1")
    {
        // The CNP is built from household and row, 10 * 2 + 1 = 21 for the first member of
        // household 2, which makes each printed member identifiable. INIT is not written.
        QVariantMap v{{"IDID", idid}, {"ANUL", 2021}, {"RAND", rand}, {"NUME", name}, {"PRENUME", first}, {"COD", code},
                      {"DECEDAT", deceased}, {"CODSEX", sex}, {"CNP", QString::number(idid * 10 + rand)}};
        // An invalid date leaves DATAN null, which is how a member without a birth date is made.
        if (born.isValid())
            v.insert("DATAN", born);
        f.insert("Cap1", v);
    }
    std::string report(int fromRow, int columns)
    {
        return ReportFixture::sheet(f.shell.requests.last().path, fromRow, columns);
    }
};

TEST_F(Population, PersonsListTakesLivingMembersOfTypeOneWithABirthDate)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.volume(1, "DEALU", 1);
    f.volume(2, "DEALU", 2);
    f.position(1, 1, "POP ION");
    f.position(2, 2, "RUS ANA");
    f.position(3, 1, "ANULAT", "DA");
    member(1, 1, "POP", "ION", QDate(1950, 1, 2));
    member(1, 2, "POP", "ANA", QDate(1899, 12, 31), "2", "NU", "2");
    member(1, 3, "POP", "VASILE", QDate(1960, 5, 5), "3", "DA");
    member(1, 4, "POP", "FARA DATA", {}, "3");
    member(2, 1, "RUS", "ANA", QDate(1950, 1, 2));
    member(3, 1, "ANULAT", "X", QDate(1950, 1, 2));
    // The lower bound equals ANA's birth date, so the bound itself must let her through.
    reports::PersonsChoice choice{{}, 0, QDate(1899, 12, 31), QDate(2021, 6, 1), "* indiferent *", "* indiferent *"};
    reports::PersonsList(f.context, f.filler, choice, true);
    // ANA was inserted after ION and is listed first, so the rows are ordered by name. The missing
    // initial leaves its dot, "POP . ANA", unlike in SlipMemberName.
    EXPECT_EQ(report(8, 4), "1.0|DEALU|POP . ANA|12\n2.0|DEALU|POP . ION|11");
    EXPECT_EQ(report(3, 3), "Data Nasterii||31.12.1899 - 01.06.2021\n||\nEvidenta populatiei||\n||\nNr. crt.|Localitatea|Nume si prenume\n1.0|DEALU|POP . ANA\n2.0|DEALU|POP . ION");

    choice.from = QDate(1900, 1, 10); // a real lower bound
    // ANA now fails twice, by her birth date and by her CODSEX of 2.
    choice.sex = 1;
    reports::PersonsList(f.context, f.filler, choice, true);
    EXPECT_EQ(report(8, 3), "1.0|DEALU|POP . ION");
}

TEST_F(Population, MembersSlipNumbersHouseholdsAndFiltersDwellings)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.volume(1, "DEALU", 1);
    f.volume(2, "DEALU", 2);
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ROL", "12"}, {"ANULAT", "NU"}, {"NUME1", "POP ION"},
                              {"STRADA1", "Lunga"}, {"NR1", "3"}});
    f.insert("Identificare", {{"IDID", 2}, {"IDVOL", 2}, {"POZ", 1}, {"ROL", "x"}, {"ANULAT", "NU"}, {"NUME1", "RUS ANA"}});
    member(1, 1, "POP", "ION", QDate(1950, 1, 2), "1");
    member(1, 2, "POP", "DAN", QDate(1980, 1, 2), "3");
    member(1, 3, "POP", "IOANA", QDate(1982, 1, 2), "3");
    member(2, 1, "RUS", "ANA", QDate(1950, 1, 2), "");
    member(2, 2, "", "", QDate(1950, 1, 2), "2"); // no name: left out
    // Household 1 has a dwelling with a surface in 2021 (set 2); household 2's has none.
    f.insert("Cap11", {{"IDID", 1}, {"TIP2", "A.1.a."}, {"SUPRAF2", 80}});
    f.insert("Cap11", {{"IDID", 2}, {"TIP2", "A.1.a."}, {"SUPRAF1", 80}});

    reports::MembersSlip(f.context, f.filler, {{}, 0, 0, 0, "* indiferent *", "* 1 si 2 *"}, true);
    // Household number, role and address appear only on the first member's row. The role "x" is no
    // number and stays blank. Birth dates are spreadsheet serials, days counted from 30.12.1899,
    // so 02.01.1950 reads 18265.
    EXPECT_EQ(report(5, 8),
              "1.0|12.0|POP ION|str.Lunga nr.3|POP ION|11|18265.0|cap de gospodarie\n" // 02.01.1950
              "||||POP DAN|12|29222.0|fiu/fiica\n"
              "||||POP IOANA|13|29953.0|fiu/fiica\n"
              "2.0||RUS ANA||RUS ANA|21|18265.0|neinrudit");
    // The first 46 characters are exactly the six cells of row 2, which keeps the rows below out
    // of the comparison.
    EXPECT_EQ(report(2, 6).substr(0, 46), "Localitatea:|* indiferent *|||TIP :|* 1 si 2 *");

    // The 1 after the locality keeps households with a dwelling surface for the year. Household 2
    // has a surface only in SUPRAF1, which does not count for 2021.
    reports::MembersSlip(f.context, f.filler, {{}, 1, 0, 0, "* indiferent *", "* 1 si 2 *"}, true);
    EXPECT_EQ(report(5, 5), "1.0|12.0|POP ION|str.Lunga nr.3|POP ION\n||||POP DAN\n||||POP IOANA");
    // The 2 in the same place keeps households without such a surface, and the last number asks
    // for type 2. Household 2 meets both, and its number becomes 1.
    reports::MembersSlip(f.context, f.filler, {{}, 2, 0, 2, "* indiferent *", "2"}, true);
    EXPECT_EQ(report(5, 5), "1.0||RUS ANA||RUS ANA");
}

TEST_F(Population, PersonsByAgeCountsPerHouseholdOrderedByRoleAsText)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.volume(1, "DEALU", 1);
    // The roles are chosen so that text and number order disagree: "10" sorts before "9" as text,
    // which puts CAP 2 first.
    for (const auto &[idid, role] : {std::pair{1, "9"}, std::pair{2, "10"}})
        f.insert("Identificare", {{"IDID", idid}, {"IDVOL", 1}, {"POZ", idid}, {"ROL", role}, {"ANULAT", "NU"},
                                  {"NUME1", QString("CAP %1").arg(idid)}});
    member(1, 1, "A", "B", QDate(1990, 1, 1));
    member(1, 2, "A", "C", QDate(1995, 1, 1), "3", "DA");
    member(2, 1, "D", "E", QDate(1990, 1, 1));
    member(2, 2, "D", "F", QDate(2010, 1, 1));
    reports::PersonsByAge(f.context, f.filler, false, QDate(1990, 1, 1), QDate(2000, 1, 1), true);
    EXPECT_EQ(report(2, 1), "nascute in perioada 01.01.1990 - 01.01.2000\n\nNr. crt.\n1.0\n2.0");
    // A birth on 01.01.1990 falls inside the period, so the lower bound is included; the member
    // born in 2010 is outside it. The deceased member of household 1 is not counted.
    EXPECT_EQ(report(5, 7), "1.0|DEALU|1.0|2.0|10|CAP 2|1.0\n2.0|DEALU|1.0|1.0|9|CAP 1|1.0");
    // With true the deceased are counted too, and CAP 1 goes from 1 to 2.
    reports::PersonsByAge(f.context, f.filler, true, QDate(1990, 1, 1), QDate(2000, 1, 1), true);
    EXPECT_EQ(report(6, 7), "2.0|DEALU|1.0|1.0|9|CAP 1|2.0");
}

} // namespace
