#include "core/helpers/Texts.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char *in;
    const char *out;
};

TEST(Texts, SqlSafeTrimsJoinsBlanksAndReplacesTheSignsLiteralsCannotHold)
{
    const TextCase cases[] = {
        {"  Ion   Pop  ", "Ion Pop"},
        {"Asociatia \"Viitorul\"", "Asociatia 'Viitorul'"},
        {"C:\\Date\\x", "C:/Date/x"},
        {"{a}", "(a)"},
        {"\t linie\r\n", "linie"},
        {"", ""},
        {"a  \"  b", "a ' b"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(helpers::SqlSafe(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texts, CapitalizeFirstAndWordsChangeOnlyLatinLetters)
{
    const TextCase first[] = {
        {"  ion POP ", "Ion pop"},
        {"   ", ""},
        {"\xc8\x98TEFAN", "\xc8\x98tefan"}, // Ş is left as it is
        {"1abc", "1abc"},
    };
    for (const TextCase &c : first)
        EXPECT_EQ(helpers::CapitalizeFirst(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    const TextCase words[] = {
        {"ion-ion  pop", "Ion-Ion Pop"},
        {"ION  POPESCU", "Ion Popescu"},
        {"str. mihai viteazu nr.5", "Str. Mihai Viteazu Nr.5"},
        {"ana -maria", "Ana -maria"}, // a word that begins with a sign keeps its letter
        {"3mai", "3mai"},
        {"m\xc4\x83rin", "M\xc4\x83rin"}, // a Romanian letter stays inside its word
        {"a\"b", "A'B"},
    };
    for (const TextCase &c : words)
        EXPECT_EQ(helpers::CapitalizeWords(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texts, ReplaceAllGoesOnAfterEachReplacement)
{
    EXPECT_EQ(helpers::ReplaceAll("a.b.c", ".", ". "), "a. b. c");
    EXPECT_EQ(helpers::ReplaceAll("xx", "x", "xx"), "xxxx"); // one pass, no endless growth
    EXPECT_EQ(helpers::ReplaceAll("abc", "", "z"), "abc");
    EXPECT_EQ(helpers::ReplaceAll("aaa", "aa", "b"), "ba");
}

TEST(Texts, JoinFiltersPutsAndBetweenGroups)
{
    EXPECT_EQ(helpers::JoinFilters(" (A)(B)(C) "), "(A) AND (B) AND (C)");
    EXPECT_EQ(helpers::JoinFilters("(A) (B)"), "(A) (B)");
    EXPECT_EQ(helpers::JoinFilters("   "), "");
    EXPECT_EQ(helpers::JoinFilters("((A)(B))"), "((A) AND (B))");
}

} // namespace
