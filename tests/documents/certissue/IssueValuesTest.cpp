/*
 * Checks the texts printed on one certificate and the edits made to its model, all on data built
 * in memory. The small builders below supply a unit, a household and two members, which
 * AddIssueValues and AddressText turn into placeholder values that valueOf reads back. The later
 * tests cover CheckIssue, which must pass before issuing makes sense, the growth of the parcel
 * table and the warning about placeholders broken inside the model.
 */
#include "documents/certissue/ApiaModel.h"
#include "documents/certissue/CertificateIssue.h"
#include "documents/certissue/IssueValues.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::cert;

admin::CommuneIdentity commune()
{
    admin::CommuneIdentity unit;
    unit.county = "CLUJ";
    unit.commune = "FLORESTI";
    unit.localityKind = 0;
    unit.localityKindName = "COMUNA";
    return unit;
}

// Types below 3 get a person's name and the others a company's. The editor type follows the type
// here, so a test that needs the two to differ must set editorType itself.
HouseholdView household(int type)
{
    HouseholdView h;
    h.idid = 5;
    h.type = type;
    h.year = 2023;
    h.editorType = QString::number(type);
    h.locality = "Floresti";
    h.fields = {{"ROL", "17"}, {"NUMEAF", type < 3 ? "POP ION" : "AGRO SRL"}, {"ADRESAAF", "str.Mare nr.2"},
                {"CUIR", "RO123"}, {"NUME3", "AGRO SRL"}, {"LOC3", "Floresti"}, {"NUMER", "Ionescu"}, {"CODEXPL4", "x"}};
    h.memberLines = {"1. POP ION", "2. POP ANA"};
    return h;
}

// Only the first member has a code, so a [CNP] value can only have come from matching the holder
// to POP ION.
QList<Member> members()
{
    Member a, b;
    a.name = "POP";
    a.firstName = "ION";
    a.code = "1800101123456";
    b.name = "POP";
    b.firstName = "ANA";
    return {a, b};
}

QString valueOf(const CertPairs &pairs, const char *placeholder)
{
    const CertPair *pair = pairs.find(QString::fromLatin1(placeholder));
    return pair ? pair->text : QStringLiteral("<none>");
}

TEST(IssueValues, HolderAndSecondPersonFromTheMemberList)
{
    IssueForm form;
    // The member list is matched without regard to case, so "pop ion" finds the code of POP ION,
    // while [TITULAR] keeps the spelling typed in the form.
    form.holder = "pop ion";
    form.second = "POP ANA";
    form.relation = "sotie";
    form.number = "12";
    form.receiptDate = QDate(2023, 3, 1);
    CertPairs p;
    AddIssueValues(form, commune(), household(1), members(), p);
    EXPECT_EQ(valueOf(p, "[CNP]"), "1800101123456");
    EXPECT_EQ(valueOf(p, "[TITULAR]"), "pop ion CNP 1800101123456");
    EXPECT_EQ(valueOf(p, "[TITULAR2]"), " si POP ANA in calitate de sotie");
    EXPECT_EQ(valueOf(p, "[TITULAR2FARASI]"), "  si POP ANA in calitate de sotie");
    // No receipt number was given, so underscores stand in its place, while the date that was
    // given is written out.
    EXPECT_EQ(valueOf(p, "[CHITNR]"), "____________");
    EXPECT_EQ(valueOf(p, "[CHITDATA]"), "01.03.2023");
    EXPECT_EQ(valueOf(p, "[ALTEMENTIUNI]"), " ");
    EXPECT_EQ(valueOf(p, "[NRPERS]"), "2 (doi)");
    EXPECT_EQ(valueOf(p, "[CODEXPL]"), "01");
    EXPECT_EQ(valueOf(p, "[LOCART]"), "comunei");
    EXPECT_EQ(valueOf(p, "[ANUL]"), "2023");
    EXPECT_EQ(valueOf(p, "[PJDETALIAT]"), "<none>");

    // A holder who is not in the member list is accepted. The pairs are fresh because values left
    // from the first call could otherwise be found instead.
    form.holder = "Vecinul";
    CertPairs typed;
    AddIssueValues(form, commune(), household(1), members(), typed);
    EXPECT_EQ(valueOf(typed, "[CNP]"), ""); // dots on the paper, never "[CNP]"
    EXPECT_EQ(valueOf(typed, "[TITULAR]"), "Vecinul");
}

TEST(IssueValues, LegalEntitiesGiveTheirNameAndDetail)
{
    // Both types print the company's name with no CNP, but only type 4 is JURIDICA. Type 3 still
    // counts as FIZICA and keeps exploitation code 01.
    for (int type : {3, 4}) {
        IssueForm form;
        CertPairs p;
        AddIssueValues(form, commune(), household(type), members(), p);
        EXPECT_EQ(valueOf(p, "[NUMECAP]"), "AGRO SRL");
        EXPECT_EQ(valueOf(p, "[TITULAR]"), "AGRO SRL");
        EXPECT_EQ(valueOf(p, "[CNP]"), "");
        EXPECT_EQ(valueOf(p, "[CUI]"), "RO123");
        EXPECT_EQ(valueOf(p, "[TIPPF]"), type == 4 ? "JURIDICA" : "FIZICA");
        EXPECT_EQ(valueOf(p, "[CODEXPL]"), type == 4 ? "" : "01");
        EXPECT_EQ(valueOf(p, "[PJDETALIAT]").toStdString(),
                  "AGRO SRL cu sediul localitatea Floresti reprezentata legal prin dl/dna Ionescu cu domiciliul C.U.I./C.N.P. RO123");
        EXPECT_EQ(valueOf(p, "[CAP1CR1]"), "<none>");
    }
}

TEST(IssueValues, AddressNamesTheVillageAndTheUnit)
{
    HouseholdView h = household(1);
    // In a commune the unit and the village are both named. In a town, a village of another name
    // stands alone, and a locality equal to the town's name in any case becomes "orasul".
    EXPECT_EQ(AddressText(commune(), h), "comuna FLORESTI, satul Floresti, str.Mare nr.2");
    admin::CommuneIdentity town = commune();
    town.commune = "TURDA";
    town.localityKind = 1;
    h.locality = "Oprisani";
    EXPECT_EQ(AddressText(town, h), "satul Oprisani, str.Mare nr.2");
    h.locality = "Turda";
    EXPECT_EQ(AddressText(town, h), "orasul Turda, str.Mare nr.2");
    // The type is still 1 here, so it is the editor type that drops the locality from the address.
    h.editorType = "2";
    EXPECT_EQ(AddressText(town, h), "str.Mare nr.2");
    h.fields.remove("ADRESAAF");
    EXPECT_EQ(AddressText(town, h), " ");
}

// Each row mends the problem of an earlier one, so the expected field shows the order of the
// checks. A second person equal to the holder is refused, blanks count as empty, and type 3 needs
// no holder.
TEST(IssueChecks, StopAtTheFirstProblemInOrder)
{
    struct Case {
        int type;
        const char *kind, *holder, *second, *serves, *clerk;
        IssueProblem::Field field;
    } cases[] = {
        {1, "", "", "", "", "", IssueProblem::Kind},
        {1, "K", "", "", "", "", IssueProblem::Holder},
        {1, "K", "POP", "POP", "", "", IssueProblem::Second},
        {1, "K", "POP", "", " ", "", IssueProblem::Serves},
        {1, "K", "POP", "", "BANCA", " ", IssueProblem::PreparedBy},
        {3, "K", "", "", "BANCA", "Ana", IssueProblem::None},
        {1, "K", "POP", "", "BANCA", "Ana", IssueProblem::None},
    };
    for (const Case &c : cases) {
        IssueForm f;
        f.kind = c.kind;
        f.holder = c.holder;
        f.second = c.second;
        f.relation = "fiu";
        f.serves = c.serves;
        f.preparedBy = c.clerk;
        EXPECT_EQ(CheckIssue(f, household(c.type)).field, c.field) << c.type << c.holder << c.serves;
        // CheckIssue also edits the form it is given: the relation "fiu" is cleared when there is
        // no second person.
        if (c.field == IssueProblem::None)
            EXPECT_EQ(f.relation, ""); // no second person, no relation
    }
}

TEST(ApiaTable, GrowsFromTheTenthRowAndNumbersTheClosingBlock)
{
    // Row n ends with a block numbered n + 1, so the tenth row closes with \irow11 and \lastrow.
    // The tail repeats \irow10 outside the table to show that text after the table is left alone.
    QByteArray model = "head\r\n";
    for (int n = 1; n <= 10; ++n)
        model += "\\pard\\intbl .h" + QByteArray::number(n) + ".\\cell .a" + QByteArray::number(n) + ".\\cell\r\n \\trowd \\irow"
               + QByteArray::number(n + 1) + "\\irowband" + QByteArray::number(n + 1) + (n == 10 ? "\\lastrow" : "") + "\\row\r\n";
    model += "tail [x] \\trowd \\irow10\\ later\r\n";
    // Up to ten parcels fit the rows already there, so the model comes back unchanged.
    EXPECT_EQ(GrowApiaTable(model, 10), model);
    EXPECT_EQ(GrowApiaTable(model, 7), model);
    const QByteArray grown = GrowApiaTable(model, 14);
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(grown.count(".h" + QByteArray::number(n) + "."), 1) << n;
    EXPECT_EQ(grown.count("\\lastrow"), 1);
    // With 14 parcels the closing block becomes \irow15, that is 14 + 1, but its band number stays
    // 11.
    EXPECT_TRUE(grown.contains("\\trowd \\irow15\\irowband11\\lastrow"));
    for (int k = 11; k <= 14; ++k)
        EXPECT_EQ(grown.count("\\trowd \\irow" + QByteArray::number(k) + "\\"), 1) << k;
    EXPECT_TRUE(grown.endsWith("tail [x] \\trowd \\irow10\\ later\r\n"));
}

TEST(SplitPlaceholders, AreNamedOnceAndAnOmittedOneIsNotLookedFor)
{
    // [TITULAR] is broken twice, once by a line end and once by a control word, yet must be named
    // once. [CNP] is whole, [ADRESA] does not occur, and "[unknown" is never closed.
    const QByteArray model = "\\pard [Titu\r\nlar] and [CNP]\r\n[Tit\\b ular]\r\n[unknown\r\n";
    const QString warning = SplitPlaceholderWarning("m.rtf", model, {"[TITULAR]", "[CNP]", "[ADRESA]"});
    EXPECT_TRUE(warning.contains("[TITULAR]")) << warning.toStdString();
    EXPECT_EQ(warning.count("[TITULAR]"), 1);
    EXPECT_FALSE(warning.contains("[ADRESA]"));
    EXPECT_TRUE(SplitPlaceholderWarning("m.rtf", "[CNP] only\r\n", {"[CNP]"}).isEmpty());
}

} // namespace
