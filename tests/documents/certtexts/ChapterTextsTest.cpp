/*
 * Checks the wording that register chapters get on a certificate. Captions are first shortened by
 * rule; then each fixture test inserts rows for one household and year, lets an Add function read
 * them through the shared ChapterSource, and compares the placeholder values gathered in pairs.
 * Since lookups return the first pair of a name, a test that runs a second time empties pairs
 * beforehand. Many expected texts differ only in a space or a full stop, and those differences are
 * part of what is checked.
 */
#include "documents/certtexts/CaptionRules.h"
#include "documents/certtexts/ChapterTexts.h"
#include "documents/certtexts/MemberTexts.h"
#include "documents/certtexts/ParcelTexts.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::cert;

// The rules differ in what they cut and in case. A drops brackets and codes and lowers the
// capitals after the first letter, while D leaves "CP" as it is and still cuts "cap. 9". Leading
// blanks go under A, C and D alike.
TEST(CertificateCaptions, EachRuleCutsAndCasesAsItsChaptersNeed)
{
    struct Case {
        const char *caption;
        CaptionRule rule;
        const char *expected;
    } cases[] = {
        {"Teren arabil (incl. sere si solarii)", CaptionRule::A, "Teren arabil"},
        {"TOTAL AGRICOL cod (1+2+3+4+7+9)", CaptionRule::A, "Total agricol"},
        {"     din care: vii pe rod", CaptionRule::A, "Din care: vii pe rod"},
        {"Suprafata agricola in proprietate Cap.2a, cod 10", CaptionRule::B, "Suprafata agricola in proprietate"},
        {"Suprafata agricola primita cod (3+..+8)", CaptionRule::B, "Suprafata agricola primita"},
        {"  Meri total COD 2", CaptionRule::C, "Meri total"},
        {"Bovine total (cod 2+8+13+26)", CaptionRule::D, "Bovine total"},
        {" - alevini", CaptionRule::D, "- alevini"},
        {"Tractoare pana la 45 CP cap. 9", CaptionRule::D, "Tractoare pana la 45 CP"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CertificateCaption(QString::fromLatin1(c.caption), c.rule), QString::fromLatin1(c.expected)) << c.caption;
}

// A reference runs to the closing bracket that follows it. Without one, five characters go: "(cod
// " is removed from "a) x (cod 12" and the 12 stays. Text is trimmed only if a reference was
// found, so " plain text " keeps its blanks.
TEST(CertificateCaptions, CodeReferencesGoUpToTheirBracketOrFiveCharacters)
{
    EXPECT_EQ(RemoveCodeReferences("Ovine (cod 4) total "), "Ovine  total");
    EXPECT_EQ(RemoveCodeReferences("Ovine cod (3+4)"), "Ovine");
    EXPECT_EQ(RemoveCodeReferences("a) x (cod 12"), "a) x 12"); // its ")" lies before: five characters
    EXPECT_EQ(RemoveCodeReferences(" plain text "), " plain text ");
}

// reg must stay declared before source, because members are initialised in order and source is
// built from reg. The date is the last day of the first half-year, which the animal test depends
// on.
class Texts : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    ChapterSource source{reg.db, reg.dataFolder(), 7, 2023, QDate(2023, 6, 30)};
    CertPairs pairs;

    // Column names and bound values line up because keys() and values() of a QVariantMap come in
    // the same key order.
    void insert(const QString &table, const QVariantMap &values)
    {
        QStringList marks(values.size(), QStringLiteral("?"));
        reg.db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(reg.table(table), values.keys().join(", "), marks.join(", ")),
                       values.values());
    }
    // Takes the map by value so the household and year can be added without touching the caller's.
    // Tables filled through insert directly, such as Cap11 and Cap12, are given no year.
    void yearRow(const QString &table, QVariantMap values)
    {
        values.insert("IDID", source.idid);
        values.insert("ANUL", source.year);
        insert(table, values);
    }
    QString value(const QString &placeholder) const
    {
        const CertPair *pair = pairs.find(placeholder);
        if (!pair)
            return QStringLiteral("<none>");
        return pair->isRtf ? QString::fromLatin1(pair->rtf) : pair->text;
    }
    // Only parcel 1 has land inside the built-up area, 12530 square metres. Each parcel has 5000
    // outside it, so parcel 1 measures 17530 in all.
    void parcels(int count)
    {
        for (int n = 1; n <= count; ++n)
            yearRow("Cap2B", {{"RAND", n}, {"TARLA", "12"}, {"NRTARLA", "3"}, {"NRPARC", QString::number(n)},
                              {"CATEG", 1}, {"BLOCF", "B7"}, {"SUPIN", n == 1 ? 12530 : 0}, {"SUPEX", 5000}});
    }
};

TEST_F(Texts, Chapter2aWritesHectaresAndAresAndBuildingsInSquareMetres)
{
    AddCap2a(source, pairs);
    EXPECT_EQ(value("[CAP2A]"), " - nu detine.");
    EXPECT_EQ(value("[CAP2AREZUMAT]"), ""); // dots on the paper
    EXPECT_EQ(value("[CAP2AR18]"), "");

    pairs = {};
    // The areas are in square metres: 12530 is 1 ha and 2530 left over, written as 25.30 ari. Row
    // 14 holds buildings, whose parts are printed in square metres, and row 18 holds the totals.
    yearRow("Cap2A", {{"LOC1", 12530}, {"INTRA1", 12530}, {"LOC14", 530}, {"INTRA14", 530}, {"INTRA18", 13060},
                      {"EXTRA18", 0}, {"TOT1", 12530}});
    AddCap2a(source, pairs);
    EXPECT_EQ(value("[CAP2A]"), "Teren arabil: 1 ha 25.30 ari, din care: intravilan 1 ha 25.30 ari si extravilan nu detine; "
                                "Constructii: 5.30 ari, din care: intravilan 530 mp si extravilan 0 mp; ");
    EXPECT_EQ(value("[CAP2AMP]"), "Teren arabil: 1 ha 25.30 ari, din care: intravilan 12530 mp si extravilan - nu detine; "
                                  "Constructii: 5.30 ari, din care: intravilan 530 mp si extravilan - nu detine; ");
    // 13060 square metres inside the built-up area become 1.3060 ha, and the 530 of row 14 are
    // named as buildings.
    EXPECT_EQ(value("[CAP2AREZUMAT]"), "1.3060 ha intravilan, din care 530 mp constructii, teren extravilan 0.0000 ha.");
    EXPECT_EQ(value("[CAP2AR1]"), "1.2530 ha");
    EXPECT_EQ(value("[CAP2A1+2+3]"), "1.2530 ha");
}

TEST_F(Texts, ParcelsGiveRowKeysToTheFiftiethAndBlanksAfterTheLast)
{
    parcels(3);
    AddParcelTexts(source, pairs);
    EXPECT_EQ(value(".H1."), "1");
    // The first parcel's 17530 square metres split into 1 in .H1. and the remaining 75.30 ares in
    // .A1.
    EXPECT_EQ(value(".A1."), "75.30");
    // Parcel 1 has land of both sorts and is still marked intravilan; the others have none inside
    // and are extravilan.
    EXPECT_EQ(value(".INC1."), "intravilan");
    EXPECT_EQ(value(".INC2."), "extravilan");
    EXPECT_EQ(value(".C1."), "Teren arabil");
    // 17530 + 5000 + 5000 = 27530 square metres, printed as 2.75 ha.
    EXPECT_EQ(value(".TOTAL."), "2.75");
    // Unused row keys up to 50 are filled with a space, so no key is left standing in the printed
    // table. Key 51 is not added at all.
    EXPECT_EQ(value(".H4."), " ");
    EXPECT_EQ(value(".E50."), " ");
    EXPECT_EQ(value(".H51."), "<none>");
    EXPECT_TRUE(value("[CAP2B]").startsWith("Tarlaua 12 nr.3 Parcela nr.1 Bloc fizic: B7 Categoria: Teren arabil "
                                            "intravilan: 1 ha 25.30 ari;extravilan: 50.00 ari; \\par Tarlaua"))
        << value("[CAP2B]").toStdString();
    EXPECT_TRUE(value("[CAP2BMP]").contains("intravilan: 12530 m.p.;")) << value("[CAP2BMP]").toStdString();
    EXPECT_TRUE(value("[Cap2bTabel]").contains("VECINATATI VEST:"));

    // [APIACAP2B] is given once per parcel with other keys between, so the first one is used.
    const QList<const CertPair *> apia = pairs.all("[APIACAP2B]");
    ASSERT_EQ(apia.size(), 3);
    EXPECT_EQ(apia.first()->rtf, QByteArray(" BF   B7\\tab 1.75 ha;  categorie de folosinta: Teren arabil"));
    // Both pointers lead into the same list, so a difference above 1 proves that other pairs lie
    // between the two.
    EXPECT_GT(apia.at(1) - apia.at(0), 1);

    pairs = {};
    reg.db.execute(QStringLiteral("DELETE FROM %1").arg(reg.table("Cap2B")));
    // Fifty is the limit for blank filling only: with 55 parcels, row 55 still gets its values.
    // Its 5000 square metres make 0 whole hectares.
    parcels(55);
    AddParcelTexts(source, pairs);
    EXPECT_EQ(value(".H55."), "0");
    EXPECT_EQ(value(".I55."), "0");
    EXPECT_EQ(ParcelCount(source), 55);
}

TEST_F(Texts, ParcelsWithoutAnyAndACategoryOutsideTheList)
{
    AddParcelTexts(source, pairs);
    EXPECT_EQ(value("[CAP2B]"), " - nu detine.");
    EXPECT_EQ(value("[Cap2bTabel]"), " - nu detine terenuri.");
    EXPECT_EQ(value(".H1."), " ");
    // A category number outside the list gives a dash instead of reading past its end.
    EXPECT_EQ(CategoryName(12), "-");
    EXPECT_EQ(CategoryName(0, true), "-");
}

TEST_F(Texts, AnimalsReadTheSemesterOfTodayWithTheirUnits)
{
    // rows 1 and 2: bovines; 78: bee families; 82: alevins; 79: fish in tonnes
    yearRow("Cap7", {{"SEMI1", 1}, {"SEMI2", 3}, {"SEMI78", 1}, {"SEMI82", 5}, {"SEMI79", 2}, {"SEMII1", 9}});
    AddFixedChapters(source, pairs);
    const QString june = value("[CAP7]");
    // The unit follows the count, "cap" for one and "capete" for more, and rows without animals
    // are left out.
    EXPECT_TRUE(june.startsWith("Bovine total: 1 cap; Bovine sub 1 an - total: 3 capete; ")) << june.toStdString();
    EXPECT_TRUE(june.contains(": 1 familie; ")) << june.toStdString();
    EXPECT_TRUE(june.contains("Pesti - total: 2 tone; - reproducatori") == false);
    EXPECT_TRUE(june.contains("- alevini: 5 mil.buc.; ")) << june.toStdString();
    EXPECT_EQ(value("[CAP7C1]"), "1");

    pairs = {};
    // One day later the SEMII columns are read, where only row 1 is filled, so the nine bovines
    // replace all the June figures.
    source.today = QDate(2023, 7, 1);
    AddFixedChapters(source, pairs);
    EXPECT_EQ(value("[CAP7]"), "Bovine total: 9 capete; ");
    EXPECT_EQ(value("[CAP8]"), "- nu detine;");
}

TEST_F(Texts, AreaChaptersGiveTheirSingleValuesAndEmptyTexts)
{
    // Cap3 is in square metres: 12548 gives 1 ha and 25,48 ares. The single values use a decimal
    // comma, the running text a point. Row 17, being under a hectare, has no "ha" part.
    yearRow("Cap3", {{"S1", 12548}, {"S17", 2548}});
    // Cap10B is in ares, unlike Cap3, so 150 reads as 1 ha 50.00 ari.
    yearRow("Cap10B", {{"POS3", 150}});
    AddFixedChapters(source, pairs);
    EXPECT_EQ(value("[CAP3CR1HA]"), "1");
    EXPECT_EQ(value("[CAP3CR1ARI]"), "25,48");
    EXPECT_EQ(value("[CAP3CR2ARI]"), "0");
    EXPECT_EQ(value("[CAP3]"), "Suprafata agricola in proprietate: 1 ha 25.48 ari;Suprafata agricola utilizata: 25.48 ari;");
    EXPECT_EQ(value("[CAP4A]"), " - nu detine.");
    EXPECT_EQ(value("[CAP4B1]"), "- nu detine.");
    EXPECT_EQ(value("[CAP5A]"), "- nu detine;");
    EXPECT_EQ(value("[CAP5DC1]"), "0,0000");
    EXPECT_EQ(value("[CAP10B]"), " Potasice: suprafata 1 ha 50.00 ari;");
}

TEST_F(Texts, BuildingsWithoutADwellingSayItAndListThemAll)
{
    // Type C1ZZi does not count as a dwelling, so [CASA1] says there is none while [CAP11] still
    // lists the building.
    insert("Cap11", {{"IDID", source.idid}, {"RAND", 1}, {"SUPRAF4", 40.5}, {"TIP4", "C1ZZi"}, {"ANULT4", 1990},
                     {"ADRESA", "Str. Mare 2"}});
    AddCap11(source, pairs);
    EXPECT_EQ(value("[CASA1]"), "nu detine");
    EXPECT_EQ(value("[CAP11DET]"), "nu detine");
    EXPECT_EQ(value("[CAP11]"), "Constructia 1: Tip C1ZZi, cu suprafata construita desfasurata de 40.50 mp, din anul 1990, "
                                "situata in Str. Mare 2; ");

    // The first building stays in the table, so this one is number 2. Its type C1ZZa. makes it a
    // dwelling, and the year and address it lacks are left out of the text.
    pairs = {};
    insert("Cap11", {{"IDID", source.idid}, {"RAND", 2}, {"SUPRAF4", 80}, {"TIP4", "C1ZZa."}, {"DET", "parter"}});
    AddCap11(source, pairs);
    EXPECT_EQ(value("[CASA1]"), "locuinta cu suprafata construita desfasurata de 80.00 mp");
    EXPECT_TRUE(value("[CAP11DET]").endsWith("Constructia 2: Tip C1ZZa., cu suprafata construita desfasurata de 80.00 mp parter;"));
}

TEST_F(Texts, RecordRowsPrintADashForEmptyDatesAndFillToTheirLimit)
{
    insert("Cap12", {{"IDID", source.idid}, {"ID12", 3}, {"AVIZNR", "12"}, {"ATESTDATA", QDate(2023, 2, 1)}});
    insert("Cap15A", {{"IDID", source.idid}, {"IDID2", 9}, {"ID15A", 1}, {"NUME", "POP"}, {"SUPDATA", 1.5}, {"CATEG", 14}});
    AddCap12Rows(source, pairs);
    AddContractRows(source, pairs, true);
    // One row is stored, and the rest are filled with dashes up to row 50 for Cap12 and row 200
    // for the contracts. A date missing from a stored row is a dash too.
    EXPECT_EQ(value(".AVN1."), "12");
    EXPECT_EQ(value(".AVD1."), "-");
    EXPECT_EQ(value(".ATD1."), "01.02.2023");
    EXPECT_EQ(value(".CARD50."), "-");
    EXPECT_EQ(value(".15AS1."), "1.5000");
    EXPECT_EQ(value(".15AD1."), "-");
    EXPECT_EQ(value(".15AF1."), "-");
    EXPECT_EQ(value(".15AR200."), "-");
}

TEST_F(Texts, MembersAsListLinesLandLinesAndTable)
{
    AddMemberTexts({}, pairs);
    EXPECT_EQ(value("[CAP1]"), " gospodarie fara membri;");
    EXPECT_EQ(value("[CAP1L]"), ""); // prints dots, never "[CAP1L]"
    EXPECT_TRUE(value("[CAP1TABEL]").contains("DATA NASTERII"));

    // SUP1 is printed in hectares and SUP6 in ares. Neither row stores the sex; the texts give
    // "masculin" for the code beginning with 1 and "feminin" for the one beginning with 2.
    yearRow("Cap1", {{"RAND", 1}, {"NUME", "POP"}, {"INIT", "I"}, {"PRENUME", "ION"}, {"CNP", "1800101123456"},
                     {"DENUM", "cap de gospodarie"}, {"SUP1", 1.25}, {"SUP6", 3}});
    yearRow("Cap1", {{"RAND", 2}, {"NUME", "POP"}, {"PRENUME", "ANA"}, {"CNP", "2800101123456"}, {"DENUM", "sotie"},
                     {"DECEDAT", "DA"}, {"MENTIUNI", "plecata"}});
    pairs = {};
    AddMemberTexts(ReadMembers(source), pairs);
    EXPECT_EQ(value("[CAP1]"), "POP I. ION CNP 1800101123456 in calitate de cap de gospodarie, POP ANA CNP 2800101123456 "
                               "in calitate de sotie decedat;");
    // [CAP1L] and [CAP1M] are added once per member, in row order, so all() is needed to see the
    // second.
    const QList<const CertPair *> lines = pairs.all("[CAP1L]");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1)->text, "POP ANA CNP 2800101123456, sex feminin, in calitate de sotie decedat; plecata. ");
    const QList<const CertPair *> land = pairs.all("[CAP1M]");
    ASSERT_EQ(land.size(), 2);
    EXPECT_EQ(land.at(0)->text, "POP I. ION CNP 1800101123456, sex masculin, in calitate de cap de gospodarie "
                                "Mentiuni speciale: Teren arabil = 1.25 ha; Gradini familiale = 3 ari; ");
    // A member without land still gets the special mentions, with a dash in place of the areas.
    EXPECT_TRUE(land.at(1)->text.endsWith("plecata; Mentiuni speciale:  - ;"));
    EXPECT_TRUE(value("[CAP1TABEL]").contains("*Mentiuni:  decedat; plecata"));
}

TEST_F(Texts, APositionWithOneNamelessRowHasNoMembers)
{
    // One row with an empty name counts as no members, but its texts are not those of an empty
    // list: [CAP1] has no leading space here and the table gives way to a sentence.
    yearRow("Cap1", {{"RAND", 1}, {"NUME", ""}});
    AddMemberTexts(ReadMembers(source), pairs);
    EXPECT_EQ(value("[CAP1]"), "gospodarie fara membri;");
    EXPECT_EQ(value("[CAP1M]"), "gospodarie fara membri;");
    EXPECT_EQ(value("[CAP1TABEL]"), "pozitie fara membri;");
}

} // namespace
