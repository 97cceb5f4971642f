/*
 * Holds the export's text rules to exact results: tables of stored values go through free
 * functions and the returned text is compared with the text expected in the document. Two subjects
 * carry state from one call to the next, the serial passed to CnpVirtual and the counter inside
 * XmlNumbering, so the order of lines matters in their tests. The later tests do the same for the
 * record and row chapters, where free text is turned into codes, names and dated mentions.
 */
#include "ranexport/ValueRules.h"
#include "ranexport/XmlNumbering.h"

#include "core/helpers/PersonalCode.h"

#include <gtest/gtest.h>

using namespace ranexport;

TEST(RanValueRules, TextSauPunctAndNumarNormalizat)
{
    // Blank text becomes a full stop, so the exported field is not left empty; other text is only
    // trimmed.
    EXPECT_EQ(TextSauPunct("   "), ".");
    EXPECT_EQ(TextSauPunct(""), ".");
    EXPECT_EQ(TextSauPunct("  Str. Mare "), "Str. Mare");
    // The whole trimmed text must be a signed 32-bit integer. 2147483647 is kept, 2147483648 is
    // one too many and gives "0", as do "12A" and "3.5". Leading zeros go: "0042" gives "42".
    const struct {
        const char *text;
        const char *written;
    } numbers[] = {{"12A", "0"}, {"3.5", "0"}, {"0042", "42"}, {"", "0"}, {"-17", "-17"},
                   {"2147483647", "2147483647"}, {"2147483648", "0"}, {"123456789012", "0"}, {" 15 ", "15"},
                   {"T.12 P.34", "0"}};
    for (const auto &n : numbers)
        EXPECT_EQ(NumarNormalizat(n.text), n.written) << n.text;
}

TEST(RanValueRules, ImparteNume)
{
    // A second word of one letter, with or without its full stop, goes to initialaTata; a longer
    // one stays in prenume, as in "ION VASILE". Runs of blanks count as one and double quotes
    // become single ones.
    const struct {
        const char *name;
        const char *nume, *prenume, *initiala;
    } cases[] = {
        {"POPESCU I. ION", "POPESCU", "ION", "I"},
        {"POPESCU ION VASILE", "POPESCU", "ION VASILE", ""},
        {"POPESCU ION", "POPESCU", "ION", ""},
        {"ION I. VASILE", "ION", "VASILE", "I"},
        {"  POPESCU   I  ION  ", "POPESCU", "ION", "I"},
        {"POPESCU", "POPESCU", "", ""},
        {"", "", "", ""},
        {"POP \"IO\" AN", "POP", "'IO' AN", ""},
    };
    for (const auto &c : cases) {
        const NumeImpartit split = ImparteNume(QString::fromUtf8(c.name));
        EXPECT_EQ(split.nume, c.nume) << c.name;
        EXPECT_EQ(split.prenume, c.prenume) << c.name;
        EXPECT_EQ(split.initialaTata, c.initiala) << c.name;
    }
}

TEST(RanValueRules, ContineCuvantAndFormaOrganizare)
{
    // The word has to stand alone: SA is not found in "SCA" or "SAT". Full stops and blanks
    // between single letters do not hide it, so "S.R.L." and "P F A" match. An empty word is
    // found, and "Ş" does not count as "S".
    const struct {
        const char *word, *text;
        bool found;
    } words[] = {
        {"SRL", "ABC S.R.L.", true}, {"SRL", "abc srl", true}, {"SA", "ABC SCA", false}, {"SA", "AGRO SA", true},
        {"SA", "SAT NOU", false},     {"", "ORICE", true},      {"SA", "", false},       {"II", "ION II-LEA", true},
        {"SA", "ŞA", false},          {"PFA", "P F A ION", true},
    };
    for (const auto &w : words)
        EXPECT_EQ(ContineCuvant(w.word, QString::fromUtf8(w.text)), w.found) << w.word << " in " << w.text;

    // A name without a known form falls back to SRL, and "ABC SNC SA", which has two, gives SNC.
    const struct {
        const char *name, *form;
    } forms[] = {{"FERMA ION PFA", "PFA"}, {"AGROMEC", "SRL"}, {"ABC S.A.", "SA"}, {"ABC SCA", "SCA"},
                 {"ABC SNC SA", "SNC"},    {"ION I.F.", "IF"}};
    for (const auto &f : forms)
        EXPECT_EQ(FormaOrganizare(f.name), f.form) << f.name;
}

TEST(RanValueRules, CnpVirtualCountsOnWithACheckedCode)
{
    // The serial is raised first and then written with five digits after "1010101": 1000 gives
    // 01001, and the check digit 2 closes the code. The caller's variable keeps the new value, so
    // the next call goes on with 01002.
    qint32 serial = 1000;
    EXPECT_EQ(CnpVirtual(serial), "1010101010012");
    EXPECT_EQ(serial, 1001);
    EXPECT_EQ(CnpVirtual(serial), "1010101010020");
    // The last serial that fits five digits: 99998 is raised to 99999.
    serial = 99998;
    const QString last = CnpVirtual(serial);
    EXPECT_EQ(last.left(12), "101010199999");
    EXPECT_EQ(last.right(1), QString(cnp::CheckDigit(last.left(12))));
}

TEST(RanValueRules, AreasNumbersAndDates)
{
    // One hectare is 10000 square metres and one ar is 100: 123456 gives 12 ha, and the remaining
    // 3456 give 34.56 ari. A fraction of a square metre is cut off, not rounded, so 2550.7 gives
    // 25.5.
    const struct {
        double squareMetres;
        const char *ha, *ari;
    } areas[] = {{123456, "12", "34.56"}, {25500, "2", "55"}, {9999, "0", "99.99"}, {10000, "1", "0"}, {0, "0", "0"},
                 {2550.7, "0", "25.5"}};
    for (const auto &a : areas) {
        const HaAri split = SuprafataHaAri(a.squareMetres);
        EXPECT_EQ(split.nrHA, a.ha) << a.squareMetres;
        EXPECT_EQ(split.nrARI, a.ari) << a.squareMetres;
    }
    EXPECT_EQ(NumarText(55), "55");
    EXPECT_EQ(NumarText(34.56), "34.56");
    EXPECT_EQ(NumarText(1000000), "1000000");
    // The text has as many digits as are needed to read back the same double, so the binary error
    // of the sum stays visible.
    EXPECT_EQ(NumarText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(DataOraXml(QDate(2024, 3, 5), QTime(14, 7, 9)), "2024-03-05T14:07:09");
    EXPECT_EQ(DataOraXml(QDate(2024, 3, 5)), "2024-03-05T00:00:00");
    // An invalid date is written as 1899-12-30, the day from which Day() counts in the numbering
    // test below.
    EXPECT_EQ(DataOraXml(QDate()), "1899-12-30T00:00:00");
}

TEST(RanXmlNumbering, IdentifiersOfOneRun)
{
    XmlNumbering numbering;
    numbering.Init(45356, 512345678);
    // Read without hyphens, the end is 4, 20297, the day 45356 and the counter, with zeros filling
    // the left side up to 32 digits. The counter is raised before use, so 512345678 gives
    // 512345679 first.
    EXPECT_EQ(numbering.Next(4, "20297"), "00000000-0000-4202-9745-356512345679");
    EXPECT_EQ(numbering.Next(4, "20297"), "00000000-0000-4202-9745-356512345680");

    numbering.Init(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    EXPECT_EQ(numbering.Day(), 45356);
    // The counter starts at the fraction of the day in billionths: noon is one half, 500000000.
    EXPECT_EQ(numbering.Counter(), 500000000);
    numbering.Init(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 999)));
    // Just before midnight the start must still fit nine digits, or the identifier would grow past
    // its 36 characters.
    EXPECT_LE(numbering.Counter(), 999999999);
    EXPECT_EQ(numbering.Next(42, "179132").size(), 36);
}

#include "ranexport/RecordChapters.h"
#include "ranexport/RowChapters.h"

TEST(RanRecordRules, CodTipActFindsTheFirstKnownWord)
{
    // Full stops do not hide a word: "C.V.C. 12/2001" gives CP just as "CV" does. Empty text and
    // text without a known word give ALT.
    const struct {
        const char *act, *code;
    } cases[] = {{"CV", "CP"},           {"contract donatie nr. 12", "CD"}, {"", "ALT"},          {"C.V.C. 12/2001", "CP"},
                 {"mostenire", "CM"},     {"T.P. 123", "TP"},                {"partaj voluntar", "APV"},
                 {"Certificat", "CMO"},   {"act de alipire", "AAC"},         {"sentinta", "ALT"}};
    for (const auto &c : cases)
        EXPECT_EQ(CodTipAct(c.act), c.code) << c.act;
}

TEST(RanRecordRules, MentionTextStartsAtTheFirstDate)
{
    EXPECT_EQ(MentionText("-"), "");
    // What stands before the first date is dropped, the \tab and \par marks go, runs of blanks
    // shrink to one and double quotes become single. Text without a date gives nothing.
    EXPECT_EQ(MentionText(" \\tab 01.02.2024: vandut  teren \\par  \\tab 03.04.2024: \"casa\""),
              "01.02.2024: vandut teren 03.04.2024: 'casa'");
    EXPECT_EQ(MentionText("fara data"), "");
}

TEST(RanRowRules, MembersFirstNamesAndRelationship)
{
    // A short first word leaves the names and gives its first letter as the token: "AL ION"
    // becomes "ION" with "A". A single name is kept and still gives its letter, while two full
    // names give no token.
    const struct {
        const char *prenume, *names, *token;
    } cases[] = {{"I. ION", "ION", "I"}, {"ION", "ION", "I"}, {"ION VASILE", "ION VASILE", ""}, {"", "", ""}, {"AL ION", "ION", "A"}};
    for (const auto &c : cases) {
        const FirstNames split = SplitFirstNames(c.prenume);
        EXPECT_EQ(split.names, c.names) << c.prenume;
        EXPECT_EQ(split.token, c.token) << c.prenume;
    }
    EXPECT_EQ(RelationshipName("1"), "Cap gospodarie/Cap exploatatie agricola fara personalitate juridica");
    // A missing code and an unknown one differ: the empty code has a name of its own, while "7"
    // gives empty text.
    EXPECT_EQ(RelationshipName(""), QString::fromUtf8("Neînrudit"));
    EXPECT_EQ(RelationshipName("7"), "");
    EXPECT_EQ(Semester(QDate(2024, 6, 30)), "1");
    EXPECT_EQ(Semester(QDate(2024, 7, 1)), "2");
}
