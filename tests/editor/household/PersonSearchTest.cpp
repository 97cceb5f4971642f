/*
 * Builds the person search table for one year and checks both its stored columns and the filters
 * that run over it. The SearchRegister constructor seeds the register and then calls
 * BuildSearchTable, which fills a table file and a SearchList together. From there row() reads the
 * file by key, while find() filters the list and returns the matching names in list order. The
 * seeded names, streets and numbers are near misses of one another, so a filter that matches too
 * loosely picks up an extra row.
 */
#include "editor/household/PersonSearch.h"
#include "tests/editor/household/HouseholdFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace household;

namespace {

constexpr int Year = 2021;

// Two localities: an individual household, an entity with a representative's code and a member
// with a code of its own, an annulled position, a member without a position row, a position
// without members, and one member of another year.
struct SearchRegister : HouseholdFixture {
    // Path of the built table, inside the fixture's root directory.
    QString table;
    // Number of rows the build reported.
    int built = 0;
    SearchList list;

    // The rows must be in place before the build at the end, since the table and the list are
    // filled from the register at that point. Rows a test adds later would not be in them.
    SearchRegister()
    {
        // Volumes 1 and 3 share a locality but differ in type, so the type filter cannot pass by
        // matching the locality.
        addVolume(1, QStringLiteral("DEALU"), 1, 1);
        addVolume(2, QStringLiteral("VALE"), 2, 1);
        addVolume(3, QStringLiteral("DEALU"), 3, 1);
        addPosition(345, 1, 12, {{QStringLiteral("NUME1"), QStringLiteral("POPESCU-LUCA ION")},
                                 {QStringLiteral("STRADA1"), QStringLiteral("Morii")},
                                 {QStringLiteral("NR1"), QStringLiteral("12")},
                                 {QStringLiteral("ROL"), QStringLiteral("A345")}});
        addMember(345, Year, 1, QStringLiteral("POPESCU-LUCA"), QStringLiteral("Ion Vasile"), QStringLiteral("1"), codes::valid(1));
        // A two-digit rank, which tests that position and rank can still be told apart in the key.
        // This is also the one deceased member.
        addMember(345, Year, 12, QStringLiteral("POPESCU"), QStringLiteral("Ana"), QStringLiteral("3"), codes::valid(2),
                  QStringLiteral("DA"));
        // The percent sign in the name, the number 120 beside 12, and Morilor beside Morii are
        // there for the filter tests. LOC2 gives this household a domicile other than its volume's
        // locality.
        addPosition(400, 2, 1, {{QStringLiteral("NUME1"), QStringLiteral("STAN 100% BIO")},
                                {QStringLiteral("LOC2"), QStringLiteral("ORAS")},
                                {QStringLiteral("STRADA1"), QStringLiteral("Morilor")},
                                {QStringLiteral("NR1"), QStringLiteral("120")},
                                {QStringLiteral("ANULAT"), QStringLiteral("DA")}});
        addMember(400, Year, 1, QStringLiteral("STAN"), QStringLiteral("100% Bio"), QStringLiteral("1"));
        addMember(400, Year, 2, QStringLiteral("ŞTEFAN"), QStringLiteral("Maria"), QStringLiteral("2"));
        // The underscore is the other SQL wildcard that must be taken literally. CUIR differs from
        // the representative's own code below, so the two code columns can be checked apart.
        addPosition(500, 3, 1, {{QStringLiteral("NUME3"), QStringLiteral("AGRO_SRL")},
                                {QStringLiteral("LOC3"), QStringLiteral("SEDIU")},
                                {QStringLiteral("CUIR"), QStringLiteral("RO14399840")},
                                {QStringLiteral("STRADA3"), QStringLiteral("Mare")}});
        addMember(500, Year, 1, QStringLiteral("IONESCU"), QStringLiteral("Dan"), QStringLiteral("1"), codes::valid(3));
        addMember(600, Year, 1, QStringLiteral("FARA"), QStringLiteral("Pozitie"), QStringLiteral("1")); // no Identificare row
        addPosition(700, 1, 2, {{QStringLiteral("NUME1"), QStringLiteral("GOALA")}});
        addMember(345, Year + 1, 1, QStringLiteral("ALT"), QStringLiteral("An"), QStringLiteral("1"));
        table = QDir(root.path()).filePath(QStringLiteral("FindTmp0.dbf"));
        built = BuildSearchTable(reg, Year, table, {}, &list);
    }

    // "NUMEP" of the rows the filter keeps, in list order.
    QStringList find(const SearchFilter &filter, const QString &order = {})
    {
        // An empty order leaves the list sorted as it is, which after the build is by name. A
        // column given here sorts the list itself, before the filter runs.
        if (!order.isEmpty())
            list.SortBy(order);
        QStringList out;
        // The filter yields row indexes, and the name is then read from the list by index.
        for (int row : list.Filter(filter))
            out << list.Value(row, QStringLiteral("NUMEP")).toString();
        return out;
    }
    // In this table IDID is a key made of position and rank, position * 100 + rank, and not the
    // household's own IDID. Rank 12 of position 345 is 34512.
    sql::Dataset row(qint64 key)
    {
        return db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(sql::table(table)), {key});
    }
};

SearchFilter byName(const QString &name)
{
    SearchFilter f;
    f.name = name;
    return f;
}

} // namespace

TEST(PersonSearch, TableHoldsTheYearsMembersOnePerRow)
{
    SearchRegister r;
    // Two members each in 345 and 400 and one each in 500 and 600. The next year's member and the
    // empty position 700 add nothing.
    EXPECT_EQ(r.built, 6);
    EXPECT_EQ(CountYearMembers(r.reg, Year), 6);
    EXPECT_EQ(PositionOfKey(345 * 100 + 12), 345);

    sql::Dataset child = r.row(345 * 100 + 12);
    ASSERT_FALSE(child.isEmpty());
    // Names are stored in capitals, though the register holds "Ana".
    EXPECT_EQ(child.value(QStringLiteral("NUMEP")).toString(), QStringLiteral("POPESCU ANA"));
    EXPECT_EQ(child.value(QStringLiteral("NUMEG")).toString(), QStringLiteral("POPESCU-LUCA ION"));
    EXPECT_EQ(child.value(QStringLiteral("LOCALIT")).toString(), QStringLiteral("DEALU"));
    // Position 345 has no LOC2, so the domicile falls back to the volume's locality. Position 400
    // below has one and shows ORAS.
    EXPECT_EQ(child.value(QStringLiteral("LOCDOM")).toString(), QStringLiteral("DEALU"));
    EXPECT_EQ(child.value(QStringLiteral("ROL")).toString(), QStringLiteral("A345"));
    EXPECT_EQ(child.value(QStringLiteral("POZ")).toInt(), 12);
    // The labels for block, staircase, floor and flat are written even when their values are
    // empty.
    EXPECT_EQ(child.value(QStringLiteral("ADRESA")).toString(), QStringLiteral("str.Morii nr.12 bl. sc. et. ap."));
    EXPECT_TRUE(child.value(QStringLiteral("ANULAT")).isNull());

    EXPECT_EQ(r.row(400 * 100 + 1).value(QStringLiteral("LOCDOM")).toString(), QStringLiteral("ORAS"));
    EXPECT_EQ(r.row(400 * 100 + 1).value(QStringLiteral("ANULAT")).toString(), QStringLiteral("DA"));
    sql::Dataset entity = r.row(500 * 100 + 1);
    // For an entity, CNP holds the entity's own code and CNP34 the representative's, so a search
    // by code can find either.
    EXPECT_EQ(entity.value(QStringLiteral("CNP")).toString(), QStringLiteral("RO14399840"));
    EXPECT_EQ(entity.value(QStringLiteral("CNP34")).toString(), codes::valid(3));
    EXPECT_EQ(entity.value(QStringLiteral("NUMEG")).toString(), QStringLiteral("AGRO_SRL"));
    EXPECT_EQ(entity.value(QStringLiteral("LOCDOM")).toString(), QStringLiteral("SEDIU"));
    sql::Dataset orphan = r.row(600 * 100 + 1);
    // A member without a position row is still listed, with the position's columns null. The
    // reverse does not hold: position 700 has no members and gives no row.
    ASSERT_FALSE(orphan.isEmpty());
    EXPECT_TRUE(orphan.value(QStringLiteral("LOCALIT")).isNull());
    EXPECT_TRUE(r.row(700 * 100 + 1).isEmpty());
}

TEST(PersonSearch, NameMatchesAWordOrAHyphenPartButNotTheMiddleOfAWord)
{
    SearchRegister r;
    // What is typed must begin at the start of the name, of a later word or of a part after a
    // hyphen, and may run on over a space or hyphen, as "ION VAS" does. A lone "%" finds nothing
    // even though "100%" contains one, because no word begins with it.
    struct Case {
        QString typed;
        QStringList found;
    };
    const QList<Case> cases{
        {"POP", {"POPESCU ANA", "POPESCU-LUCA ION VASILE"}},
        {"vasile", {"POPESCU-LUCA ION VASILE"}},  // a later word, any case
        {"LUCA", {"POPESCU-LUCA ION VASILE"}},    // after a hyphen
        {"ESCU", {}},                             // the middle of a word
        {"ștefan", {"ŞTEFAN MARIA"}},             // comma-below typed, cedilla stored
        {"100%", {"STAN 100% BIO"}},
        {"%", {}},                                // no name begins with a percent sign
        {"_", {}},
        {"POPESCU-LU", {"POPESCU-LUCA ION VASILE"}},
        {"ION VAS", {"POPESCU-LUCA ION VASILE"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(r.find(byName(c.typed)), c.found) << c.typed.toStdString();
}

TEST(PersonSearch, OtherFiltersAndTheirLiterals)
{
    SearchRegister r;
    SearchFilter f;
    // The household's name is compared here, not the member's, so ANA is found too although her
    // own name has no LUCA in it.
    f.householdName = QStringLiteral("luca");
    EXPECT_EQ(r.find(f), (QStringList{"POPESCU ANA", "POPESCU-LUCA ION VASILE"}));
    f = {};
    // Unlike the member's name, the household's name may match in the middle of a word, so "%"
    // finds "100%". As a wildcard it would have returned all six rows.
    f.householdName = QStringLiteral("%");
    EXPECT_EQ(r.find(f), (QStringList{"STAN 100% BIO", "ŞTEFAN MARIA"}));
    f.householdName = QStringLiteral("_");
    EXPECT_EQ(r.find(f), (QStringList{"IONESCU DAN"}));
    f = {};
    // Both Morii and Morilor begin with MORI, which gives two members from each of two households.
    // The number is then added to the same filter, so both conditions apply.
    f.street = QStringLiteral("MORI");
    EXPECT_EQ(r.find(f).size(), 4);
    f.number = QStringLiteral("12");
    EXPECT_EQ(r.find(f), (QStringList{"POPESCU ANA", "POPESCU-LUCA ION VASILE"})); // 120 is not 12
    f = {};
    f.code = QStringLiteral("RO1439");
    EXPECT_EQ(r.find(f), (QStringList{"IONESCU DAN"}));
    // The first seven characters of the representative's code, which is kept in a different column
    // from the entity's code searched just above.
    f.code = codes::valid(3).left(7);
    EXPECT_EQ(r.find(f), (QStringList{"IONESCU DAN"}));
    f = {};
    f.rol = QStringLiteral("A3");
    EXPECT_EQ(r.find(f).size(), 2);
    f = {};
    f.domicile = QStringLiteral("ORAS");
    EXPECT_EQ(r.find(f).size(), 2);
    f = {};
    f.registerType = 3;
    EXPECT_EQ(r.find(f), (QStringList{"IONESCU DAN"}));
}

TEST(PersonSearch, DeceasedHeadsAndOrder)
{
    SearchRegister r;
    SearchFilter f;
    EXPECT_EQ(r.find(f).size(), 6);
    // The deceased are included by default; leaving them out drops ANA alone, from six to five.
    f.withDeceased = false;
    EXPECT_FALSE(r.find(f).contains(QStringLiteral("POPESCU ANA")));
    EXPECT_EQ(r.find(f).size(), 5);
    f = {};
    f.headsOnly = true;
    // One head each in 345, 400, 500 and 600, the last one without a position row.
    EXPECT_EQ(r.find(f).size(), 4);
    f = {};
    EXPECT_EQ(r.find(f).first(), QStringLiteral("FARA POZITIE"));
    EXPECT_EQ(r.find(f, QStringLiteral("POZ")).last(), QStringLiteral("POPESCU ANA"));   // 12, after the head by key
    EXPECT_EQ(r.find(f, QStringLiteral("LOCALIT")).first(), QStringLiteral("FARA POZITIE")); // no locality first
}
