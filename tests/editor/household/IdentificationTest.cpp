/*
 * Checks the identification logic without its dialogs: the fields computed for the household list,
 * the saving of chosen columns, the name of the head and the test for locality codes. Rows are
 * stored through HouseholdFixture, and rowOf turns a stored row into the lookup by column name
 * that ComputeHouseholdFields reads. The locality test also needs a TForm1 with its context set,
 * because the code list is opened through that window.
 */
#include "core/siruta/SirutaU.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "editor/household/Identification.h"
#include "tests/editor/household/HouseholdFixture.h"

#include <gtest/gtest.h>

using namespace household;

namespace {

// The row of a household of the list: Identificare and the volume's type.
RowValue rowOf(HouseholdFixture &f, qint64 idid)
{
    // The register type is stored in the volume and not in Identificare, hence the join. The
    // dataset is held by a shared pointer because the returned function reads from it after rowOf
    // has ended.
    auto rows = std::make_shared<sql::Dataset>(f.db.select(
        QStringLiteral("SELECT I.*, V.TIPRA FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL WHERE I.IDID = ?")
            .arg(f.reg.table(QStringLiteral("Identificare")), f.reg.table(QStringLiteral("Volume"))),
        {idid}));
    return [rows](const QString &column) { return rows->value(column); };
}

} // namespace

TEST(Identification, ComputedFieldsByRegisterType)
{
    HouseholdFixture f;
    // Volume, position and type share one number, so rowOf(f, 3) is a household of type 3.
    for (int type = 1; type <= 4; ++type)
        f.addVolume(type, QStringLiteral("DEALU"), type, 1);
    // One row fills the columns of all the types at once, with different texts, so a value taken
    // from the wrong group shows up in the comparison.
    const QVariantMap common{{QStringLiteral("NUME1"), QStringLiteral("POPESCU ION")},
                             {QStringLiteral("CNP1"), QStringLiteral("1234")},
                             {QStringLiteral("NUI1"), QStringLiteral("N1")},
                             {QStringLiteral("STRADA1"), QStringLiteral("Morii")},
                             {QStringLiteral("NR1"), QStringLiteral("12A")},
                             {QStringLiteral("JUD2"), QStringLiteral("ALBA")},
                             {QStringLiteral("LOC2"), QStringLiteral("ABRUD")},
                             {QStringLiteral("APART2"), QStringLiteral("3")},
                             {QStringLiteral("NUME3"), QStringLiteral("AGRO SRL")},
                             {QStringLiteral("JUD3"), QStringLiteral("ALBA")},
                             {QStringLiteral("LOC3"), QStringLiteral("DEALU")},
                             {QStringLiteral("STRADA3"), QStringLiteral("Mare")},
                             {QStringLiteral("CUIR"), QStringLiteral("RO123")},
                             {QStringLiteral("NUIR"), QStringLiteral("NR")},
                             {QStringLiteral("LOCR"), QStringLiteral("VALE")},
                             {QStringLiteral("NRR"), QStringLiteral("5")},
                             {QStringLiteral("NUME4"), QStringLiteral("PUNCT LUCRU")},
                             {QStringLiteral("LOC4"), QStringLiteral("SAT")},
                             {QStringLiteral("ETAJ4"), QStringLiteral("2")},
                             {QStringLiteral("TIPEXPLOAT"), 3},
                             {QStringLiteral("ANULIN"), 2022},
                             {QStringLiteral("ANULAT"), QStringLiteral("DA")}};
    for (int type = 1; type <= 4; ++type)
        f.addPosition(type, type, type, common);
    // The counterpart to the common row: no holding type, entered in an earlier year and not
    // cancelled.
    f.addPosition(5, 1, 5, {{QStringLiteral("TIPEXPLOAT"), 0}, {QStringLiteral("ANULIN"), 2021}});

    struct Expected {
        QString numeaf, cnp, nuis, adresa, sediu;
    };
    // Types 1 and 2 share name and code but take the address from different column groups. Types 3
    // and 4 fill the seat as well: for type 3 the address is just the street of that seat, while
    // for type 4 it comes from the representative's columns. Parts without a value leave no label
    // behind, and type 4 shows no code although CUIR is filled.
    const QList<Expected> expected{
        {"POPESCU ION", "1234", "N1", "str.Morii nr.12A", ""},
        {"POPESCU ION", "1234", "N1", "jud.ALBA loc.ABRUD ap.3", ""},
        {"AGRO SRL", "RO123", "NR", "str.Mare", "jud.ALBA loc.DEALU str.Mare"},
        {"PUNCT LUCRU", "", "NR", "loc.VALE nr.5", "loc.SAT et.2"},
    };
    for (int type = 1; type <= 4; ++type) {
        const HouseholdFields h = ComputeHouseholdFields(rowOf(f, type), 2022);
        const Expected &e = expected.at(type - 1);
        EXPECT_EQ(h.numeaf, e.numeaf) << type;
        EXPECT_EQ(h.cnp, e.cnp) << type;
        EXPECT_EQ(h.nuis, e.nuis) << type;
        EXPECT_EQ(h.adresaaf, e.adresa) << type;
        EXPECT_EQ(h.sediuf, e.sediu) << type;
        EXPECT_EQ(h.tipExploaS, QStringLiteral("Regie autonoma"));
        // ANULIN equals the year passed in, which marks the position as new. Household 5 has 2021
        // and gets no mark.
        EXPECT_EQ(h.pozNoua, QStringLiteral("X"));
        EXPECT_EQ(h.anulatS, QStringLiteral("X"));
    }
    const HouseholdFields other = ComputeHouseholdFields(rowOf(f, 5), 2022);
    EXPECT_EQ(other.tipExploaS, QStringLiteral("* nespecificat *"));
    EXPECT_EQ(other.pozNoua, QString());
    EXPECT_EQ(other.anulatS, QString());
}

TEST(Identification, LongAddressIsCutAtNinety)
{
    AddressGroup a;
    // The four values alone are 32 + 32 + 16 + 10 = 90 characters, so the labels push the address
    // over the limit.
    a.strada = QString(32, u'S');
    a.nr = QString(32, u'N');
    a.bloc = QString(16, u'B');
    a.scara = QString(10, u'C');
    // Makes sure the cut is really exercised: with a shorter address the comparison below would
    // pass without one.
    EXPECT_GT(StreetAddress(a).size(), 90);
    HouseholdFixture f;
    f.addVolume(1, QStringLiteral("DEALU"), 1, 1);
    f.addPosition(1, 1, 1, {{QStringLiteral("STRADA1"), a.strada}, {QStringLiteral("NR1"), a.nr},
                            {QStringLiteral("BLOC1"), a.bloc}, {QStringLiteral("SCARA1"), a.scara}});
    EXPECT_EQ(ComputeHouseholdFields(rowOf(f, 1), 2022).adresaaf, StreetAddress(a).left(90));
}

TEST(Identification, SaveWritesOnlyTheKindsColumns)
{
    HouseholdFixture f;
    f.addVolume(1, QStringLiteral("DEALU"), 1, 1);
    // NUME1 belongs to the saved columns and must be overwritten; NUME3 does not and must survive.
    f.addPosition(1, 1, 1, {{QStringLiteral("NUME3"), QStringLiteral("RAMANE")}, {QStringLiteral("NUME1"), QStringLiteral("VECHI")}});
    QVariantMap values;
    // Every column gets the first three letters of its own name, so NUME1 becomes NUM and SIRUTA2
    // becomes SIR. TIPEXPLOAT is read back as a number and therefore gets 2.
    for (const QString &column : IndividualColumns())
        values[column] = column == u"TIPEXPLOAT" ? QVariant(2) : QVariant(column.left(3));
    SaveIdentification(f.reg, 1, values);
    EXPECT_EQ(f.identification(1, QStringLiteral("NUME1")).toString(), QStringLiteral("NUM"));
    EXPECT_EQ(f.identification(1, QStringLiteral("SIRUTA2")).toString(), QStringLiteral("SIR"));
    EXPECT_EQ(f.identification(1, QStringLiteral("TIPEXPLOAT")).toInt(), 2);
    EXPECT_EQ(f.identification(1, QStringLiteral("NUME3")).toString(), QStringLiteral("RAMANE"));
    // Fixes the size of both column lists, so a column added or dropped has to be changed here
    // too.
    EXPECT_EQ(EntityColumns(3).size(), 25);
    EXPECT_EQ(EntityColumns(4).size(), 35);
}

TEST(Identification, HeadNameForAHouseholdWithoutOne)
{
    HouseholdFixture f;
    f.addMember(1, 2022, 1, QStringLiteral("POPESCU"), QStringLiteral("Ion"), QStringLiteral("1"));
    // addMember has no parameter for the initial, so it is set afterwards.
    f.db.execute(QStringLiteral("UPDATE %1 SET INIT = 'V' WHERE IDID = 1").arg(f.reg.table(QStringLiteral("Cap1"))));
    EXPECT_EQ(HeadOfHouseholdName(f.reg, 1, 2022), QStringLiteral("POPESCU V. Ion"));
    // Members are stored by year; without a row for 2023 the name is empty.
    EXPECT_EQ(HeadOfHouseholdName(f.reg, 1, 2023), QString());
    // A blank initial disappears together with its dot and leaves a single space between the
    // names.
    EXPECT_EQ(composeName(QStringLiteral("POPESCU"), QStringLiteral(" "), QStringLiteral("Ion")), QStringLiteral("POPESCU Ion"));
}

TEST(Identification, LocalityCodeAtLeastThousandAndInTheList)
{
    HouseholdFixture f;
    // Two rows of one UAT, with a code on either side of the limit of 1000.
    f.addCodes({{QStringLiteral("1179"), QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("ABRUD-SAT")},
                {QStringLiteral("999"), QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("MIC")}});
    TForm1 form; // the code window opens its table through the start-up window
    // Must be set before the first lookup, as the data folder of the code table comes from this
    // context.
    form.Context = f.context;
    TErori box;
    TSirutaF codes;
    EXPECT_TRUE(IsKnownLocalityCode(codes, QStringLiteral("1179")));
    EXPECT_FALSE(IsKnownLocalityCode(codes, QStringLiteral("999"))); // in the list, but below 1000
    EXPECT_FALSE(IsKnownLocalityCode(codes, QStringLiteral("0")));
    EXPECT_FALSE(IsKnownLocalityCode(codes, QStringLiteral("1180")));
    EXPECT_FALSE(IsKnownLocalityCode(codes, QString()));
    // After five lookups, found or not, the code table must be closed again.
    EXPECT_FALSE(codes.Sx.isOpen());
}
