#include "core/helpers/Vocab.h"

#include <gtest/gtest.h>

namespace {

TEST(Vocab, ListsHaveTheirSizesAndEnds)
{
    EXPECT_EQ(TableNames().size(), TableCount);
    EXPECT_EQ(TableTitles().size(), TableCount);
    EXPECT_EQ(TableNames().first(), "VOLUME");
    EXPECT_EQ(TableNames().last(), "ADEVERINTE");
    EXPECT_EQ(TableTitles().at(3), "Terenuri aflate in proprietate");
    EXPECT_EQ(TableTitles().at(29), "AdevElib");
    EXPECT_EQ(KinshipNames(),
              QStringList({"cap de gospodarie", "sot/sotie", "fiu/fiica", "alte rude", "neinrudit"}));
    ASSERT_EQ(LandCategories().size(), 11);
    ASSERT_EQ(LandCategoryShort().size(), 11);
    EXPECT_EQ(LandCategories().at(0), "Teren arabil");
    EXPECT_EQ(LandCategories().at(10), "Ape si balti");
    EXPECT_EQ(LandCategoryShort().at(9), "neproductiv");
    ASSERT_EQ(HoldingTypes().size(), 11);
    EXPECT_EQ(HoldingTypes().at(1),
              QString::fromUtf8("Persoana fizica autorizata/\xc3\x8entreprindere individuala/\xc3\x8entreprindere familiala"));
    EXPECT_TRUE(HoldingTypes().at(10).contains(QString::fromUtf8("asezam\xc3\xa2nt")));
    EXPECT_TRUE(Cap15AColumns().startsWith("IDID, IDID2, ID15A, NUME,NRCON"));
}

TEST(Vocab, TablesOneToThirtyAreTheHouseholdTablesInChapterOrder)
{
    QStringList householdTables;
    for (int i = 1; i <= 30; ++i)
        householdTables.append(TableNames().at(i));
    EXPECT_EQ(householdTables.first(), "IDENTIFICARE");
    EXPECT_EQ(householdTables.last(), "DECLARATII");
    EXPECT_FALSE(householdTables.contains("LOG"));
    EXPECT_FALSE(householdTables.contains("VOLUME"));
    EXPECT_EQ(TableNames().indexOf("CAP2A"), 3);
    EXPECT_EQ(TableNames().indexOf("CAP16"), 27);
    EXPECT_EQ(TableNames().indexOf("FISIERE"), 28);
}

} // namespace
