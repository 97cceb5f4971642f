/*
 * Checks the street and family reports against small registers built by hand, where each household
 * is there to be counted, merged or left out for one reason. The Streets fixture gives four
 * volumes; the tests add households and members, run a report and compare its rows, joined with
 * "|", from the workbook last handed to the shell. Rows must be inserted before the report runs,
 * and report() reads only the latest one.
 */
#include "reports/StreetLists.h"

#include "tests/reports/ReportFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(StreetLists, HouseNumberValueReadsTheDigitsInTheirOrder)
{
    // Digits are joined and everything else is dropped, so "5/7" gives 57 and not 5. No digits
    // give 0, and so does a value too large for a qint32: 2147483647 is kept, 2147483648 becomes
    // 0.
    const std::pair<const char *, qint32> cases[] = {
        {"12A", 12}, {"5/7", 57}, {"15/2", 152}, {"fn", 0}, {"", 0}, {"0", 0}, {" 3 bis", 3},
        {"2147483647", 2147483647}, {"2147483648", 0}, {"123456789012", 0}, {"nr. 0012", 12},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(reports::HouseNumberValue(text), value) << text;
}

struct Streets : ::testing::Test {
    ReportFixture f;

    Streets()
    {
        // Volumes 1 to 3 are one locality in two spellings and of types 1, 2 and 3; volume 4 is
        // another locality, of type 4. The id and the type are the same number, so IDVOL in a test
        // also tells the type.
        f.volume(1, "Dealu", 1);
        f.volume(2, "DEALU", 2);
        f.volume(3, "DEALU", 3);
        f.volume(4, "VALE", 4);
    }
    void house(int idid, int idvol, const QString &name, const QString &street, const QString &number, const QString &cancelled = "NU")
    {
        // The id is also the position and the CNP, so a value such as 4 in a report row leads back
        // to its household.
        f.insert("Identificare", {{"IDID", idid}, {"IDVOL", idvol}, {"POZ", idid}, {"ANULAT", cancelled}, {"NUME1", name},
                                  {"STRADA1", street}, {"NR1", number}, {"CNP1", QString::number(idid)}});
    }
    void members(int idid, int living, int deceased = 0)
    {
        // The living come first: members(1, 2, 1) writes rows 1 and 2 with DECEDAT "NU" and row 3
        // with "DA".
        for (int n = 1; n <= living + deceased; ++n)
            f.insert("Cap1", {{"IDID", idid}, {"ANUL", 2021}, {"RAND", n}, {"NUME", "M"}, {"DECEDAT", n > living ? "DA" : "NU"}});
    }
    // Needs a report that has already run, as last() on an empty list of requests is not allowed.
    std::string report(int fromRow, int columns) { return ReportFixture::sheet(f.shell.requests.last().path, fromRow, columns); }
};

TEST_F(Streets, EvenAndOddRangesPerStreetWithCaseFolded)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    house(1, 1, "A", "Lunga", "2");
    house(2, 1, "B", "lunga", "14");
    house(3, 2, "C", "LUNGA", "8A");
    house(4, 1, "D", "Lunga", "1");
    house(5, 1, "E", "Lunga", "15/2");
    house(8, 2, "H", "Scurta", "3");
    house(6, 1, "F", "Fara numar", "fn");
    // Cancelled, so 99 must not widen the odd range of LUNGA, which stays 1 to 1. The "fn"
    // household above has no number to place, and its street gets no row.
    house(7, 1, "G", "Lunga", "99", "DA");
    reports::StreetsEvenOdd(f.context, f.filler, "DEALU MARE", true);
    // "15/2" reads as 152, which is even: it widens the even range, not the odd one.
    EXPECT_EQ(report(6, 7), "1.0|DEALU|LUNGA|2.0|152.0|1.0|1.0\n2.0|DEALU|SCURTA|||3.0|3.0");
    EXPECT_EQ(report(1, 1).substr(0, 10), "DEALU MARE");
}

TEST_F(Streets, HouseholdsAndStreetCountsFoldCaseAndLeaveOutTypeFour)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    house(1, 1, "POP ION", "Lunga", "2");
    house(2, 2, "RUS ANA", "lunga", "3");
    house(3, 1, "FARA STRADA", "", "");
    f.insert("Identificare", {{"IDID", 4}, {"IDVOL", 3}, {"POZ", 4}, {"ANULAT", "NU"}, {"NUME3", "SC AGRO"}, {"STRADA3", "Morii"},
                              {"NR3", "1"}});
    // Volume 4 is of type 4: neither the street in STRADA3 nor the one in STRADA4 may appear in
    // the two reports below.
    f.insert("Identificare", {{"IDID", 5}, {"IDVOL", 4}, {"POZ", 5}, {"ANULAT", "NU"}, {"NUME3", "SC SEDIU"}, {"STRADA3", "Garii"},
                              {"NR3", "7"}, {"NUME4", "SC FERMA"}, {"STRADA4", "Alta"}});
    reports::StreetsByHousehold(f.context, f.filler, "DEALU MARE", true);
    EXPECT_EQ(report(6, 6), "1.0|DEALU|FARA STRADA|||1.0\n2.0|DEALU|POP ION|LUNGA|2|1.0\n3.0|DEALU|RUS ANA|LUNGA|3|2.0\n"
                            "4.0|DEALU|SC AGRO|MORII|1|3.0");
    reports::StreetsList(f.context, f.filler, "DEALU MARE", true);
    EXPECT_EQ(report(6, 4), "1.0|DEALU||1.0\n2.0|DEALU|LUNGA|2.0\n3.0|DEALU|MORII|1.0\nTOTAL LOCUINTE|||0.0");
}

TEST_F(Streets, CountyLayoutListsEntitiesAtTheirSeatAndHouseholdsWithLivingMembers)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    house(1, 1, "POP ION", "Lunga", "2");
    members(1, 2, 1);
    // Left out for having no member rows, although it has a street. The next one has a living
    // member but a blank street and is left out as well.
    house(2, 1, "FARA MEMBRI", "Lunga", "4");
    house(3, 2, "FARA ADRESA", " ", "");
    members(3, 1);
    f.insert("Identificare", {{"IDID", 5}, {"IDVOL", 4}, {"POZ", 5}, {"ANULAT", "NU"}, {"NUME3", "SC SEDIU"}, {"STRADA3", "Garii"},
                              {"NR3", "7"}, {"CUIR", "RO7"}, {"NUME4", "SC FERMA"}, {"STRADA4", "Alta"}});
    reports::StreetsGalatiFormat(f.context, f.filler, "DEALU MARE", true);
    // POP ION counts 2.0 of three member rows, as the deceased one is not taken. The entity comes
    // with NUME3 and Garii 7, not with NUME4 and Alta.
    EXPECT_EQ(report(6, 8), "1.0|DEALU|LUNGA|2|POP ION|2.0||1\n2.0|VALE|GARII|7|||SC SEDIU|RO7");
}

TEST_F(Streets, FamilySizesCountEveryMemberOfTypeOneHouseholds)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    house(1, 1, "POP ION", "Lunga", "2");
    members(1, 2, 1);
    house(2, 1, "ANULAT", "Lunga", "3", "DA"); // counted too
    members(2, 3);
    house(3, 2, "TIP DOI", "Lunga", "4");
    members(3, 3);
    house(4, 1, "SINGUR", "", "");
    members(4, 1);
    reports::FamilySizeSummary(f.context, f.filler, true);
    // Size 3 has two households: POP ION with two living and one deceased member, and the
    // cancelled one with three. "TIP DOI" lies in the type 2 volume and adds nothing.
    EXPECT_EQ(report(6, 4), "1.0|Dealu|1.0|1.0\n2.0|Dealu|3.0|2.0");
    EXPECT_EQ(report(2, 1).substr(0, 9), "anul 2021");

    reports::HouseholdsByMemberCount(f.context, f.filler, true);
    // Here only the living count and cancelled households are dropped: POP ION shows 2.0 where the
    // summary above took him as a family of 3.
    EXPECT_EQ(report(6, 5), "1.0|SINGUR|4|Dealu|1.0\n2.0|POP ION|1|Dealu, str.Lunga nr.2|2.0\nTOTAL||||0.0");
}

} // namespace
