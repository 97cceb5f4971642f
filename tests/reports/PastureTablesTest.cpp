/*
 * Checks the pasture and hayfield reports by writing a few register rows, running a report and
 * reading its workbook back with xlrd. The fixture supplies four volumes, of types 1 to 4, and
 * helpers for parcels and household heads, while the tests add the positions. The workbook's path
 * comes from the last recorded opening, so report() needs a report to have run and reads the
 * newest one. Areas go in as square metres and come out as hectares: 5000 reads 0.5.
 */
#include "reports/PastureTables.h"

#include "tests/reports/ReportFixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TEST(PastureTables, AddressAndDeedTexts)
{
    // Each part brings its own label, and an empty part drops out together with it, so no stray
    // label or space remains.
    EXPECT_EQ(reports::PastureAddress("", "", "X", "5", "", "", "").toStdString(), "str. X nr.5");
    EXPECT_EQ(reports::PastureAddress("Olt", "Vale", "", "", "B2", "1", "4").toStdString(), "jud. Olt loc. Vale bl.B2 sc.1 ap.4");
    EXPECT_EQ(reports::PastureAddress("", "", "", "", "", "", "").toStdString(), "");
    // 19.05.1927 is written after the number; the day before it and an invalid date leave the deed
    // as type and number alone.
    const std::pair<QDate, const char *> deeds[] = {
        {QDate(2001, 3, 4), "TP 12/04.03.2001"}, {QDate(1927, 5, 18), "TP 12"}, {QDate(1927, 5, 19), "TP 12/19.05.1927"}, {QDate(), "TP 12"},
    };
    for (const auto &[date, text] : deeds)
        EXPECT_EQ(reports::PastureDeed("TP", "12", date).toStdString(), text) << text;
}

struct Pastures : ::testing::Test {
    ReportFixture f;
    reports::PastureHeading heading{"OLT", "DEALU"};

    Pastures()
    {
        f.volume(1, "Dealu", 1);
        f.volume(2, "Vale", 2);
        f.volume(3, "Dealu", 3);
        f.volume(4, "Dealu", 4);
    }
    // The tarla text fills both NRTARLA and, with a T before it, TARLA. The deed number is the
    // household's IDID, so a printed row can be traced back to its household.
    void parcel(int idid, int category, int inside, int outside, const QString &tarla, const QString &number,
                const QString &cadastral = {}, const QString &act = "TP", int year = 2021)
    {
        f.insert("Cap2B", {{"IDID", idid}, {"ANUL", year}, {"CATEG", category}, {"SUPIN", inside}, {"SUPEX", outside},
                           {"TARLA", "T" + tarla}, {"NRTARLA", tarla}, {"NRPARC", number}, {"NRCAD", cadastral},
                           {"ACT", act}, {"NRACT", QString::number(idid)}});
    }
    void head(int idid, const QString &name, const QString &deceased)
    {
        f.insert("Cap1", {{"IDID", idid}, {"ANUL", 2021}, {"RAND", 1}, {"COD", "1"}, {"NUME", name}, {"INIT", "I"},
                          {"PRENUME", "ANA"}, {"DECEDAT", deceased}});
    }
    std::string report(int fromRow, int columns) { return ReportFixture::sheet(f.shell.requests.last().path, fromRow, columns); }
    // The first n lines of a sheet's text, the total row under them left out.
    static std::string lines(const std::string &text, int n)
    {
        // For three one-letter lines and n = 2, the first find stops at 1, the second starts at 2
        // and stops at 3, and three characters are returned. Adding k > 0 steps over the newline
        // just found; without it the search would stay there. With too few newlines end becomes
        // npos, and substr gives the whole text.
        size_t end = 0;
        for (int k = 0; k < n && end != std::string::npos; ++k)
            end = text.find('\n', end + (k > 0));
        return text.substr(0, end);
    }
};

TEST_F(Pastures, HoldersTablePutsPasturesBeforeHayfieldsAndEntitiesUnderTheirName)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.position(1, 1, "POP ION");
    f.position(3, 3, "SC AGRO SRL", "NU", 3);
    f.position(9, 1, "ANULAT", "DA");
    // The hayfield goes in first, so pastures coming out ahead of it is the report's doing and not
    // the order of insertion.
    parcel(1, 3, 5000, 0, "2", "7");
    parcel(1, 2, 10000, 5000, "1", "4");
    parcel(1, 2, 5000, 0, "1", "4"); // the same tarla and parcel: one row
    parcel(1, 1, 9000, 0, "1", "5"); // arable land
    parcel(1, 2, 9000, 0, "1", "6", {}, "TP", 2020);
    parcel(3, 2, 20000, 0, "3", "1");
    parcel(9, 2, 20000, 0, "3", "1");
    reports::PastureHolders(f.context, f.filler, heading, "Dealu", 0, "", true);
    // The 2.0 is 10000 + 5000 + 5000 square metres on tarla 1, parcel 4, inside and outside areas
    // together. Pastures and hayfields have separate columns, and the holder's name is repeated on
    // the hayfield row. Arable land, the 2020 parcel and the annulled position add nothing.
    EXPECT_EQ(lines(report(9, 11), 3), "1.0|POP ION|Dealu|2.0|1|4|||||\n"
                                       "2.0|POP ION|Dealu||||||0.5|2|7\n"
                                       "3.0|SC AGRO SRL|Dealu|2.0|3|1|||||");
    EXPECT_EQ(lines(report(1, 6), 2), "OLT||||| \nDEALU|||||Localitatea : Dealu");

    // Type 2 keeps the entity and leaves out the person of volume 1, and numbering starts again at
    // 1. Without a locality its heading cell holds a single space.
    reports::PastureHolders(f.context, f.filler, heading, "", 2, "Juridice", true);
    EXPECT_EQ(lines(report(1, 6), 2), "OLT|||||Persoane : Juridice\nDEALU||||| ");
    EXPECT_EQ(lines(report(9, 3), 1), "1.0|SC AGRO SRL|Dealu");
}

TEST_F(Pastures, HeadsTableSplitsLivingAndDeceasedAndTakesBlankAsLiving)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    // The four households share volume 1, so their volume type cannot influence the split between
    // living and deceased.
    f.position(1, 1, "A");
    f.position(2, 1, "B");
    f.position(5, 1, "C");
    f.position(6, 1, "D");
    head(1, "VIU", "NU");
    head(2, "MORT", "DA");
    head(5, "GOL", "");
    head(6, "ALTUL", "X");
    parcel(1, 2, 10000, 0, "1", "1", {}, "A1");
    parcel(2, 3, 0, 5000, "1", "2", {}, "A2");
    parcel(5, 2, 20000, 0, "1", "3", {}, "A5");
    parcel(6, 2, 20000, 0, "1", "4", {}, "A6");
    reports::PastureHeads(f.context, f.filler, heading, {}, true);
    // A living head is named in the eighth column and a deceased one in the ninth. The empty
    // DECEDAT of GOL puts that name among the living.
    EXPECT_EQ(lines(report(9, 9), 3), "A1|1||T1|1|1|1.0|VIU I. ANA|\n"
                            "A2|2||T1|1|2|0.5||MORT I. ANA\n"
                            "A5|5||T1|1|3|2.0|GOL I. ANA|");
    EXPECT_NE(report(3, 5).find("LOCALITATII DEALU"), std::string::npos);

    // The category here is not the CATEG code: 2 selects the hayfield of household 2, which is
    // stored with CATEG 3. Placing 2 asks for an area in SUPEX. The two texts are expected in the
    // heading in capitals.
    reports::PastureChoice outside;
    outside.placing = 2;
    outside.placingText = "Extravilan";
    outside.category = 2;
    outside.categoryText = "Fanete";
    reports::PastureHeads(f.context, f.filler, heading, outside, true);
    EXPECT_EQ(lines(report(9, 9), 1), "A2|2||T1|1|2|0.5||MORT I. ANA");
    const std::string top = report(3, 5);
    EXPECT_NE(top.find("FANETE"), std::string::npos) << top;
    EXPECT_NE(top.find("EXTRAVILAN"), std::string::npos) << top;
}

TEST_F(Pastures, EntitiesTableListsParcelsBesideEachTarlaTotal)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.position(3, 3, "E3", "NU", 3);
    f.position(4, 4, "E4", "NU", 4);
    f.position(1, 1, "PERSOANA");
    parcel(3, 2, 10000, 0, "1", "3", "C3");
    parcel(4, 2, 10000, 0, "1", "4");
    parcel(3, 3, 10000, 0, "1", "7", "C7");
    parcel(3, 2, 5000, 0, "2", " ");
    parcel(1, 2, 5000, 0, "1", "9", "C9");
    reports::PastureEntities(f.context, f.filler, heading, {}, true);
    // Parcels are grouped by tarla across holders and categories, so T1 adds three areas of 10000
    // from households 3 and 4. The person's parcel would bring in 9, C9 and another 0.5. A parcel
    // number of one space is left out of the list, though its area counts.
    EXPECT_EQ(lines(report(9, 5), 2), "T1|1|3, 4, 7|C3, C7|3.0\n"
                            "T2|2|||0.5");
}

TEST_F(Pastures, AddressTableNamesSubunitsAndWritesAddressAndDeed)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "POP"}, {"STRADA1", "X"}, {"NR1", "5"}});
    // Two name groups are filled; for this type 4 volume the report must take the fourth, both for
    // the name and for the locality.
    f.insert("Identificare", {{"IDID", 4}, {"IDVOL", 4}, {"POZ", 4}, {"ANULAT", "NU"}, {"NUME3", "SEDIU"}, {"NUME4", "PUNCT"},
                              {"LOC4", "Vale"}});
    parcel(1, 2, 10000, 5000, "1", "1", "C1");
    // parcel() does not write DATAELIB, so it is set afterwards for household 1; household 4 keeps
    // an undated deed.
    f.db.execute("UPDATE " + f.testRegister.table("Cap2B") + " SET DATAELIB = ? WHERE IDID = 1", {QDate(2003, 2, 1)});
    parcel(4, 3, 0, 20000, "2", "2");
    reports::PastureAddresses(f.context, f.filler, heading, true);
    // The total of column 7 is the record row's formula, copied with each row; its value is the
    // spreadsheet's to compute.
    const std::string rows = xlstest::xlrd(f.shell.requests.last().path, R"(
s = book.sheet_by_index(0)
for r in (2, 3):
    print('|'.join(str(s.cell_value(r, c)) for c in range(12) if c != 6))
)").trimmed().toStdString();
    // Household 1 has no county or locality of its own, so OLT and DEALU come from the heading,
    // while household 4 shows Vale. An area of zero prints as a blank.
    EXPECT_EQ(rows, "1.0|DEALU|Dealu|POP|jud. OLT loc. DEALU str. X nr.5||1.0|0.5|C1||TP 1/01.02.2003\n"
                    "2.0|DEALU|Dealu|PUNCT|loc. Vale|||2.0|||TP 4");
}

} // namespace
