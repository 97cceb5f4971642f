/*
 * Checks the parcel rules that work on plain values: codes, holders, areas, dates, categories and
 * the number filter. Nothing here opens a register, so each expectation depends only on its
 * arguments.
 */
#include "records/parcels/ParcelRules.h"

#include <gtest/gtest.h>

using namespace records;

// Gaps are not filled: {1, 3} gives 4 and not 2. An empty list starts at 1.
TEST(ParcelRules, ProposedCodeIsLargestPlusOne)
{
    EXPECT_EQ(ProposedCode({}), 1);
    EXPECT_EQ(ProposedCode({1, 3}), 4);
    EXPECT_EQ(ProposedCode({1, 2, 5}), 6);
}

TEST(ParcelRules, CodeTakenMatchesWholeCodes)
{
    const QString codes = CodesText({1, 2, 15});
    EXPECT_EQ(codes, u"1;2;15;");
    EXPECT_TRUE(CodeTaken(1, codes));
    EXPECT_TRUE(CodeTaken(15, codes));
    // 5 is the end of "15;" but no code of its own, so a plain text search would answer wrongly
    // here.
    EXPECT_FALSE(CodeTaken(5, codes));
    EXPECT_FALSE(CodeTaken(3, {}));
}

TEST(ParcelRules, HoldersStoredWithSemicolonsAndShownOnePerLine)
{
    // Blank holders are dropped and the others trimmed, and the last one gets its semicolon too.
    EXPECT_EQ(JoinHolders({QStringLiteral("A"), QString(), QStringLiteral("  B ")}), u"A; B;");
    EXPECT_EQ(HolderLines(QStringLiteral("A; B;")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Only text closed by a semicolon is a holder, so "rest" is left out.
    EXPECT_EQ(HolderLines(QStringLiteral("A; rest")), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(HolderLines({}).isEmpty());
}

TEST(ParcelRules, Areas)
{
    EXPECT_EQ(AreaSquareMetres(0, 0, 0), 0);
    EXPECT_EQ(AreaSquareMetres(0, 0, 1), 1);
    EXPECT_EQ(AreaSquareMetres(2.5, 0, 0), 25000);
    // A hectare is 10000 square metres and an ar 100, so 1 ha, 2.5 ari and 3 mp make 10000 + 250 +
    // 3. `SplitArea` goes the other way: 15000 is 1 ha and 50 ari.
    EXPECT_EQ(AreaSquareMetres(1, 2.5, 3), 10253);
    const AreaParts parts = SplitArea(15000);
    EXPECT_EQ(parts.ha, 1);
    EXPECT_EQ(parts.ari, 50);
    EXPECT_EQ(parts.mp, 0);
    EXPECT_EQ(HectaresText(25000), u"2.5000");
    EXPECT_EQ(HectaresText(1), u"0.0001");
}

TEST(ParcelRules, DocumentDateText)
{
    EXPECT_EQ(DocumentDateText(NoDocumentDate()), u"-");
    EXPECT_EQ(DocumentDateText(QDate()), u"-");
    // The last day that still counts as no date; the next one is printed.
    EXPECT_EQ(DocumentDateText(QDate(1900, 12, 31)), u"-");
    EXPECT_EQ(DocumentDateText(QDate(1901, 1, 1)), u"01.01.1901");
}

TEST(ParcelRules, CategoryRows)
{
    // Indexed by category. Rows follow the categories up to 4, then skip: 5 goes to row 7, 6 to 9,
    // 7 to 11, and 8 to 11 take rows 13 to 16. 0 means no row, as for the categories outside 1 to
    // 11.
    const int expected[] = {0, 1, 2, 3, 4, 7, 9, 11, 13, 14, 15, 16, 0};
    for (int c = 0; c <= 12; ++c)
        EXPECT_EQ(Cap2aRowOfCategory(c), expected[c]) << c;
    EXPECT_EQ(Cap2aRowOfCategory(-1), 0);
    EXPECT_EQ(CategoryText(12), u"(12)");
}

// The filter matches the start of the number, so "12" finds "12A" but not "112". The SQL wildcards
// % and _ and the quote stand for themselves.
TEST(ParcelRules, ParcelNumberFilterIsLiteral)
{
    EXPECT_TRUE(ParcelNumberMatches(QStringLiteral("12A"), QStringLiteral("12")));
    EXPECT_FALSE(ParcelNumberMatches(QStringLiteral("112"), QStringLiteral("12")));
    EXPECT_FALSE(ParcelNumberMatches(QStringLiteral("12"), QStringLiteral("1%")));
    EXPECT_FALSE(ParcelNumberMatches(QStringLiteral("12"), QStringLiteral("1_")));
    EXPECT_TRUE(ParcelNumberMatches(QStringLiteral("1%2"), QStringLiteral("1%")));
    EXPECT_TRUE(ParcelNumberMatches(QStringLiteral("A'B"), QStringLiteral("A'")));
}
