/*
 * Fills a scratch register with a few households, runs the paid dwelling list and the title deed
 * slip on it, and compares the workbook cells with the rows expected. The type rule and the name
 * split are checked on their own first, since the paid list relies on both. The fixture keeps the
 * register, the filler and the recorded shell requests together, so a test inserts its rows, runs
 * one report and then reads back the file last requested.
 */
#include "reports/DwellingLists.h"

#include "platform/base/Error.h"
#include "tests/reports/ReportFixture.h"

#include <gtest/gtest.h>

namespace {

// The fifth character decides alone and its case matters: "1111a" passes, "1111A" does not. A type
// shorter than five characters, the empty one included, is no dwelling.
TEST(DwellingLists, DwellingTypeIsTheFifthCharacterFromAToH)
{
    const std::pair<const char *, bool> cases[] = {
        {"1111a", true}, {"2222h", true}, {"1111i", false}, {"1111A", false}, {"11115", false}, {"111a", false}, {"", false},
    };
    for (const auto &[type, dwelling] : cases)
        EXPECT_EQ(reports::IsDwellingType(type), dwelling) << type;
}

// The surname ends at the first space and keeps its case; the rest is upper-cased and loses an
// initial such as "I.". A name of one word is all surname and is upper-cased too.
TEST(DwellingLists, OwnerNameSplit)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"Pop I. Ion", "Pop", "ION"},
        {"POP ION MARIA", "POP", "ION MARIA"},
        {"Popescu", "POPESCU", ""},
    };
    for (const auto &[name, surname, first] : cases) {
        const reports::OwnerName owner = reports::SplitOwnerName(name);
        EXPECT_EQ(owner.surname.toStdString(), surname) << name;
        EXPECT_EQ(owner.firstNames.toStdString(), first) << name;
    }
}

struct Dwellings : ::testing::Test {
    ReportFixture f;

    Dwellings()
    {
        f.volume(1, "Dealu", 1);
        f.volume(3, "Dealu", 3);
        f.volume(4, "Vale", 4);
    }
    // SUPRAF2 is the surface in the column set of 2021. RAND stays 1 even when a household gets
    // several buildings, so these tests tell buildings apart by type and surface.
    void building(int idid, const QString &type, double surface)
    {
        f.insert("Cap11", {{"IDID", idid}, {"RAND", 1}, {"TIP2", type}, {"SUPRAF2", surface}});
    }
    std::string report(int fromRow, int columns) { return ReportFixture::sheet(f.shell.requests.last().path, fromRow, columns); }
};

TEST_F(Dwellings, PaidRowsPerDwellingWithOwnerAndAddress)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "Pop I. Ion"}, {"CNP1", "1800101"},
                              {"STRADA1", "Mare"}, {"NR1", "5"}});
    // A cancelled position, yet its dwelling is expected in the list below.
    f.insert("Identificare", {{"IDID", 3}, {"IDVOL", 3}, {"POZ", 3}, {"ANULAT", "DA"}, {"NUME3", "SC A SRL"}, {"CUIR", "RO123"},
                              {"NUIR", "J1"}, {"JUD3", "OLT"}, {"LOC3", "Slatina"}, {"BLOC3", "B1"}});
    // For this type 4 holder the dwelling's street comes from STRADA3, while the holder's own
    // address comes from JUD4, LOC4 and STRADA4.
    f.insert("Identificare", {{"IDID", 4}, {"IDVOL", 4}, {"POZ", 4}, {"ANULAT", "NU"}, {"NUME4", "PUNCT"}, {"CUIR", "RO4"},
                              {"STRADA3", "Sediu"}, {"JUD4", "DOLJ"}, {"LOC4", "Bals"}, {"STRADA4", "Sub"}});
    // The three surfaces end in .5 to pin the rounding, which takes a half to the even number:
    // 80.5 gives 80, 60.5 gives 60 and 81.5 gives 82.
    building(1, "1111a", 80.5);
    building(1, "1111i", 30);  // not a dwelling
    building(1, "111a", 30);   // too short
    building(3, "2222B", 40);  // upper case: not a dwelling
    building(3, "2222b", 60.5);
    building(4, "3333c", 81.5);
    bool told = false;
    reports::PaidList(f.context, f.filler, {"OLT", "DEALU", true}, [&] { told = true; }, true);
    EXPECT_TRUE(told);
    const std::string rows = report(2, 32);
    // The last line is the template's own row, pushed below the dwellings and still holding its
    // preset 100.0 in column 21.
    EXPECT_EQ(rows,
              "1.0|1|FARA RISC SEISMIC|RURAL CASA|OLT|DEALU|Dealu|STRADA|Mare|5|||||80.0||PERSOANA FIZICA|Pop|ION|1800101|100.0|"
              "OLT|DEALU|Dealu|STRADA|Mare|5|||||\n"
              "2.0|2|FARA RISC SEISMIC|RURAL BLOC|OLT|DEALU|Dealu|STRADA|||B1||||60.0||PERSOANA JURIDICA|SC A SRL||RO123|100.0|"
              "OLT|Slatina|Dealu||||B1||||\n"
              "3.0|3|FARA RISC SEISMIC|RURAL CASA|OLT|DEALU|Vale|STRADA|Sediu||||||82.0||PERSOANA JURIDICA|PUNCT||RO4|100.0|"
              "DOLJ|Bals||STRADA|Sub||||||\n"
              "||||||||||||||||||||100.0|||||||||||");
}

TEST_F(Dwellings, PaidWithoutDwellingKeepsHeadsAndTemplateRow)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.position(1, 1, "A");
    // The only building is not a dwelling, so nothing is poured in and the template row stays
    // directly under the headings.
    building(1, "1111i", 30);
    reports::PaidList(f.context, f.filler, {"OLT", "ORAS", false}, {}, true);
    EXPECT_EQ(report(2, 21), "||||||||||||||||||||100.0");
    EXPECT_EQ(report(1, 2), "Nr. crt.|Tip cladire\n|");
}

// URBAN follows from the false in the options, BLOC from the block being filled in; the households
// without a block above get CASA.
TEST_F(Dwellings, UrbanAddressType)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"NUME1", "Pop"}, {"BLOC1", "C2"}});
    building(1, "1111d", 50);
    reports::PaidList(f.context, f.filler, {"OLT", "ORAS", false}, {}, true);
    EXPECT_EQ(report(2, 4), "1.0|1|FARA RISC SEISMIC|URBAN BLOC\n|||");
}

TEST_F(Dwellings, PaidLongerThanASheetIsTheLayersError)
{
    reports::ReportTemplate model(f.context, f.filler, "PAID", "PaidT");
    f.filler.SelectTemplateSheet(1);
    // With the heading above and the template row below, 65535 dwellings need one row more than
    // the 65536 of an .xls sheet.
    const QList<QVariantList> dwellings(65535, QVariantList(39, QVariant(1)));
    try {
        reports::WritePaidRows(f.filler, {"OLT", "DEALU", true}, dwellings);
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains("65536")) << e.what();
    }
}

TEST_F(Dwellings, BorderouPerDeedAndHolderWithOutsideOnlyDeeds)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.position(1, 1, "POP");
    f.position(3, 3, "SC A", "DA", 3);
    auto parcel = [&](int idid, const QString &act, int inside, int outside, int year = 2021) {
        f.insert("Cap2B", {{"IDID", idid}, {"ANUL", year}, {"ACT", "TP"}, {"NRACT", act}, {"SUPIN", inside}, {"SUPEX", outside}});
    };
    // Surfaces are stored in square metres and shown in hectares: 10000 + 5000 gives 1.5 inside,
    // 2500 gives 0.25 outside. A zero sum is an empty cell.
    parcel(1, "10", 10000, 0);
    parcel(1, "10", 5000, 2500);  // the same deed and holder: one row
    parcel(1, "11", 0, 20000);    // outside only: listed
    parcel(1, "12", 0, 0);        // no surface
    parcel(1, "13", 9000, 0, 2020);
    parcel(3, "7", 30000, 0);     // a cancelled position is listed
    reports::TitleDeedSlip(f.context, f.filler, true);
    // Cutting at the last line break drops the sheet's final row, so that only the deed rows are
    // compared.
    EXPECT_EQ(report(6, 11).substr(0, report(6, 11).rfind('\n')),
              "1.0|Dealu|1.0|1.0|1.0|POP|TP|10||1.5|0.25\n"
              "2.0|Dealu|1.0|1.0|1.0|POP|TP|11|||2.0\n"
              "3.0|Dealu|3.0|3.0|3.0|SC A|TP|7||3.0|");
}

} // namespace
