/*
 * Runs the member operations against a fixture database and checks what they leave behind. A test
 * seeds households with the fixture's add calls, makes a change through a scope of household and
 * year, then compares the list from members(), whose entries read rank:surname:kinship code.
 * Comparing the whole list shows a wrongly shifted neighbour as well as the changed row.
 * Identification columns, raw table records and thrown errors are checked where the member list
 * alone would not tell enough.
 */
#include "core/helpers/PersonalCode.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "editor/household/MemberRules.h"
#include "editor/household/Members.h"
#include "tests/editor/household/HouseholdFixture.h"

#include <QDate>

#include <functional>

#include <gtest/gtest.h>

using namespace household;

// Lists print as their items.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << list.join(QStringLiteral(" ")).toStdString();
}
QT_END_NAMESPACE

namespace {

constexpr int Year = 2022;

// The first name is fixed, so a head built here as NOU is expected in the identification row as
// "NOU Ion". Land and the other fields keep their defaults unless a test sets them.
Member member(int rank, const QString &nume, const QString &kinship, const QString &cnp = {})
{
    Member m;
    m.rank = rank;
    m.nume = nume;
    m.prenume = QStringLiteral("Ion");
    m.kinship = kinship;
    m.cnp = cnp;
    return m;
}

// A household 10 of type 1 with five members: the head, a spouse and three children.
struct FiveMembers : HouseholdFixture {
    // The position is added without NUME1, so tests can see a new head's name arrive there or stay
    // absent. The single row in Year + 1 is a control: a change that ignored the year would
    // disturb it.
    FiveMembers()
    {
        // Arguments are the volume's key, locality, register type and volume number. The position
        // below refers to the volume by that key.
        addVolume(1, QStringLiteral("DEALU"), 1, 1);
        addPosition(10, 1, 7);
        addMember(10, Year, 1, QStringLiteral("A"), QStringLiteral("Ana"), QStringLiteral("1"));
        addMember(10, Year, 2, QStringLiteral("B"), QStringLiteral("Bogdan"), QStringLiteral("2"));
        addMember(10, Year, 3, QStringLiteral("C"), QStringLiteral("Cezar"), QStringLiteral("3"));
        addMember(10, Year, 4, QStringLiteral("D"), QStringLiteral("Dan"), QStringLiteral("3"));
        addMember(10, Year, 5, QStringLiteral("E"), QStringLiteral("Elena"), QStringLiteral("3"));
        addMember(10, Year + 1, 1, QStringLiteral("A"), QStringLiteral("Ana"), QStringLiteral("1"));
    }
};

} // namespace

TEST(MemberRules, KinshipCodesAndLandText)
{
    // Several texts can share a code: the concubine and the unrelated person both give 5. A text
    // outside the list gives 0.
    EXPECT_EQ(KinshipTexts().size(), 14);
    EXPECT_EQ(KinshipCode(QStringLiteral("cap de gospodarie")), 1);
    EXPECT_EQ(KinshipCode(QStringLiteral("sot/sotie")), 2);
    EXPECT_EQ(KinshipCode(QStringLiteral("fiu/fiica")), 3);
    EXPECT_EQ(KinshipCode(QStringLiteral("var/vara")), 4);
    EXPECT_EQ(KinshipCode(QStringLiteral("concubin/concubina")), 5);
    EXPECT_EQ(KinshipCode(QStringLiteral("neinrudit")), 5);
    EXPECT_EQ(KinshipCode(QStringLiteral("vecin")), 0);

    // Eleven land values, told apart by index: 0 and 10 print in hectares with four decimals, 5 in
    // ari and 8 in square metres with two. Zero values are left out, so an all-zero list gives an
    // empty text.
    QList<double> land(11, 0.0);
    land[0] = 0.5;
    land[5] = 10;
    EXPECT_EQ(LandText(land), QStringLiteral("0.5000 ha arabil, 10.00 ari gradini"));
    land = QList<double>(11, 0.0);
    land[5] = 12.5;
    EXPECT_EQ(LandText(land), QStringLiteral("12.50 ari gradini"));
    land[8] = 120;
    land[10] = 0.25;
    EXPECT_EQ(LandText(land), QStringLiteral("12.50 ari gradini, 120.00 mp constructii, 0.2500 ha ape"));
    EXPECT_EQ(LandText(QList<double>(11, 0.0)), QString());
}

// The result holds the new rank for each input position. The head at index 1 gets 1, the spouse at
// index 3 gets 2, the children at 0 and 4 get 3 and 4, the unrelated person keeps 5, and the
// unreadable code goes last with 6.
TEST(MemberRules, RanksByKinshipKeepTheStoredOrderWithinAKinship)
{
    // Stored order: a child, the head, an unrelated person, a spouse, another child, a bad code.
    EXPECT_EQ(RanksByKinship({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("x")}),
              (QList<int>{3, 1, 5, 2, 4, 6}));
}

TEST(Members, AddedHeadDemotesTheOldOneAndShiftsEveryRank)
{
    FiveMembers f;
    // The new head takes rank 1 and the five stored members each move up by one, so A goes from 1
    // to 2 and its code from 1 to 5. The first option matches the register type of the household's
    // volume.
    AddMember(f.scope(10, Year), member(1, QStringLiteral("NOU"), HeadKinship), {1, true});
    EXPECT_EQ(f.members(10, Year), (QStringList{"1:NOU:1", "2:A:5", "3:B:2", "4:C:3", "5:D:3", "6:E:3"}));
    EXPECT_EQ(f.members(10, Year + 1), (QStringList{"1:A:1"})); // other years untouched
    EXPECT_EQ(f.identification(10, QStringLiteral("NUME1")).toString(), QStringLiteral("NOU Ion"));
    // The member list shows code 5, which two kinship texts share, so the stored text is read as
    // well to tell which one the old head received.
    const QString demoted = f.db.scalar(QStringLiteral("SELECT DENUM FROM %1 WHERE IDID = 10 AND ANUL = ? AND RAND = 2")
                                            .arg(f.reg.table(QStringLiteral("Cap1"))),
                                        {Year})
                                .toString();
    EXPECT_EQ(demoted, QStringLiteral("neinrudit"));
}

TEST(Members, HouseholdWithANameKeepsItWhenANewHeadIsRecorded)
{
    FiveMembers f;
    // The fixture leaves NUME1 empty, so an existing name has to be written before the head is
    // added.
    f.db.execute(QStringLiteral("UPDATE %1 SET NUME1 = 'VECHI' WHERE IDID = 10").arg(f.reg.table(QStringLiteral("Identificare"))));
    AddMember(f.scope(10, Year), member(1, QStringLiteral("NOU"), HeadKinship), {1, false});
    EXPECT_EQ(f.identification(10, QStringLiteral("NUME1")).toString(), QStringLiteral("VECHI"));
}

// In a register of type 3 the head's name and code go to NUMER and CUIR, while NUME1 stays null.
// Household 20 starts without members, so no rank has to shift.
TEST(Members, EntityHeadGoesToTheRepresentative)
{
    HouseholdFixture f;
    f.addVolume(2, QStringLiteral("DEALU"), 3, 1);
    f.addPosition(20, 2, 1);
    AddMember(f.scope(20, Year), member(1, QStringLiteral("REPREZ"), HeadKinship, codes::valid(3)), {3, true});
    EXPECT_EQ(f.identification(20, QStringLiteral("NUMER")).toString(), QStringLiteral("REPREZ Ion"));
    EXPECT_EQ(f.identification(20, QStringLiteral("CUIR")).toString(), codes::valid(3));
    EXPECT_TRUE(f.identification(20, QStringLiteral("NUME1")).isNull());
}

TEST(Members, AddedAtATakenRankOpensTheSlotAndBeyondTheLastLeavesAGap)
{
    FiveMembers f;
    // Rank 2 is taken by B, so B to E move to 3 to 6 before X is stored there.
    AddMember(f.scope(10, Year), member(2, QStringLiteral("X"), QStringLiteral("fiu/fiica")), {1, false});
    EXPECT_EQ(f.members(10, Year), (QStringList{"1:A:1", "2:X:3", "3:B:2", "4:C:3", "5:D:3", "6:E:3"}));
    // The last rank is now 6, so asking for 9 leaves 7 and 8 unused: adding does not pull the rank
    // back to the next free one.
    AddMember(f.scope(10, Year), member(9, QStringLiteral("Y"), QStringLiteral("alte rude")), {1, false});
    EXPECT_EQ(f.members(10, Year).last(), QStringLiteral("9:Y:4"));
}

TEST(Members, MemberWithoutCodeGetsMaleSexAndDayZero)
{
    FiveMembers f;
    // Rank 6 follows the last member directly, so no other row moves. The code is left empty,
    // which leaves sex and birth date without a source and brings out their stored defaults.
    AddMember(f.scope(10, Year), member(6, QStringLiteral("F"), QStringLiteral("fiu/fiica")), {1, false});
    sql::Dataset row = f.db.select(QStringLiteral("SELECT CODSEX, DATAN, DENUM, DECEDAT FROM %1 WHERE IDID = 10 AND ANUL = ? AND RAND = 6")
                                       .arg(f.reg.table(QStringLiteral("Cap1"))),
                                   {Year});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("1"));
    // 30 December 1899 is day zero of the Delphi and OLE date count, so the column holds a date
    // here and not null.
    EXPECT_EQ(row.value(1).toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("fiu/fiica"));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("NU"));
}

TEST(Members, MemberMadeHeadExchangesRanksWithTheDemotedHead)
{
    FiveMembers f;
    Member m = member(3, QStringLiteral("C"), HeadKinship);
    // The arguments after the scope are the stored rank and stored kinship code. The member asks
    // for rank 3, but becoming head puts it at 1, which is what the call returns. The old head
    // takes the vacated rank 3 with code 5, and the others stay put, unlike an added head, which
    // shifts them all.
    EXPECT_EQ(ChangeMember(f.scope(10, Year), 3, QStringLiteral("3"), m, {1, true}), 1);
    EXPECT_EQ(f.members(10, Year), (QStringList{"1:C:1", "2:B:2", "3:A:5", "4:D:3", "5:E:3"}));
    EXPECT_EQ(f.identification(10, QStringLiteral("NUME1")).toString(), QStringLiteral("C Ion"));
}

// Moving 2 to 4 takes B out, lets C and D drop to 2 and 3, and puts B at 4 while E stays. Moving 5
// to 2 pushes B, C and D up instead. Moving 2 to 8 closes the ranks behind B but keeps the
// requested 8.
TEST(Members, MoveOfARankKeepsRanksDense)
{
    struct Case {
        int from, to;
        QStringList expected;
    };
    const QList<Case> cases{
        {2, 4, {"1:A:1", "2:C:3", "3:D:3", "4:B:2", "5:E:3"}},
        {5, 2, {"1:A:1", "2:E:3", "3:B:2", "4:C:3", "5:D:3"}},
        {3, 3, {"1:A:1", "2:B:2", "3:C:3", "4:D:3", "5:E:3"}},
        {2, 8, {"1:A:1", "2:C:3", "3:D:3", "4:E:3", "8:B:2"}}, // beyond the last: a gap
    };
    for (const Case &c : cases) {
        // A new household for each case, so that no move starts from the result of the one before.
        FiveMembers f;
        const QStringList before = f.members(10, Year);
        // Index from - 1 finds the right entry because the fixture's ranks run from 1 to 5 without
        // gaps.
        const QString name = before.at(c.from - 1).section(u':', 1, 1);
        const QString cod = before.at(c.from - 1).section(u':', 2, 2);
        // The cases move codes 2 and 3 alone, so two kinship texts are enough. A case starting
        // from rank 1 would need the head's text too, or it would change the kinship along with
        // the rank.
        Member m = member(c.to, name, cod == u"2" ? SpouseKinship : QStringLiteral("fiu/fiica"));
        EXPECT_EQ(ChangeMember(f.scope(10, Year), c.from, cod, m, {1, false}), c.to);
        EXPECT_EQ(f.members(10, Year), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(Members, DeleteClosesTheGapAndRenumberOrdersByKinship)
{
    FiveMembers f;
    // D and E drop from 4 and 5 to 3 and 4.
    DeleteMember(f.scope(10, Year), 3);
    EXPECT_EQ(f.members(10, Year), (QStringList{"1:A:1", "2:B:2", "3:D:3", "4:E:3"}));

    HouseholdFixture g;
    // The ranks 4, 1, 7 and 9 have gaps and place a child before the spouse. FIU comes before
    // FIICA afterwards because both have code 3 and 4 is the lower old rank. Household 31 keeps
    // its lone rank 5, since the scope covers household 30.
    g.addMember(30, Year, 4, QStringLiteral("FIU"), {}, QStringLiteral("3"));
    g.addMember(30, Year, 1, QStringLiteral("CAP"), {}, QStringLiteral("1"));
    g.addMember(30, Year, 7, QStringLiteral("SOTIE"), {}, QStringLiteral("2"));
    g.addMember(30, Year, 9, QStringLiteral("FIICA"), {}, QStringLiteral("3"));
    g.addMember(31, Year, 5, QStringLiteral("ALTUL"), {}, QStringLiteral("1"));
    RenumberByKinship(g.scope(30, Year));
    EXPECT_EQ(g.members(30, Year), (QStringList{"1:CAP:1", "2:SOTIE:2", "3:FIU:3", "4:FIICA:3"}));
    EXPECT_EQ(g.members(31, Year), (QStringList{"5:ALTUL:1"}));
}

TEST(Members, RenumberWritesOnlyTheHouseholdsOwnRows)
{
    // The household's rows lie among others' and its other year's, after a deleted record, so
    // that a record number taken for another would show.
    HouseholdFixture f;
    // The order of these calls fixes the record numbers used below: GONE 0, FIU 1, VECIN 2,
    // URMATOR 3, SOTIE 4, CAPV 5, CAP 6. Adding or reordering a row means changing those numbers.
    f.addMember(40, Year, 1, QStringLiteral("GONE"), {}, QStringLiteral("1"));
    f.addMember(30, Year, 3, QStringLiteral("FIU"), {}, QStringLiteral("3"));
    f.addMember(31, Year, 2, QStringLiteral("VECIN"), {}, QStringLiteral("3"));
    f.addMember(30, Year + 1, 2, QStringLiteral("URMATOR"), {}, QStringLiteral("3"));
    f.addMember(30, Year, 1, QStringLiteral("SOTIE"), {}, QStringLiteral("2"));
    f.addMember(31, Year, 1, QStringLiteral("CAPV"), {}, QStringLiteral("1"));
    f.addMember(30, Year, 2, QStringLiteral("CAP"), {}, QStringLiteral("1"));
    // A dBASE delete marks the record and leaves it in place, so the later records keep their
    // numbers.
    f.db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 40").arg(f.reg.table(QStringLiteral("Cap1"))));
    const QString file = f.reg.file(QStringLiteral("Cap1"));
    auto records = [&] {
        // The database layer releases the file before it is opened directly, since the records are
        // read here without going through SQL.
        f.db.release(file);
        dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
        QList<QByteArray> raw;
        // Reading by record number takes in the deleted record too, which a SELECT would not
        // return.
        for (qint64 r = 0; r < t.recordCount(); ++r)
            raw << t.readRaw(r);
        return raw;
    };
    const QList<QByteArray> before = records();

    RenumberByKinship(f.scope(30, Year));

    EXPECT_EQ(f.members(30, Year), (QStringList{"1:CAP:1", "2:SOTIE:2", "3:FIU:3"}));
    const QList<QByteArray> after = records();
    ASSERT_EQ(after.size(), before.size());
    // Record 1 is FIU, whose rank 3 is already right, so it too must stay byte for byte the same.
    // The others are the deleted record, household 31 and the next year.
    for (int r : {0, 1, 2, 3, 5})
        EXPECT_EQ(after[r], before[r]) << "record " << r;
    // SOTIE goes from rank 1 to 2 and CAP from 2 to 1, so these two records must differ.
    EXPECT_NE(after[4], before[4]);
    EXPECT_NE(after[6], before[6]);
}

TEST(Members, DuplicateCodeQuestions)
{
    HouseholdFixture f;
    f.addVolume(1, QStringLiteral("DEALU"), 1, 3);
    f.addPosition(10, 1, 7);
    f.addPosition(11, 1, 8);
    f.addPosition(12, 1, 9, {{QStringLiteral("ANULAT"), QStringLiteral("DA")}});
    const QString headCode = codes::valid(1), memberCode = codes::valid(2), annulledCode = codes::valid(4);
    f.addMember(10, Year, 1, QStringLiteral("POP"), QStringLiteral("Ion"), QStringLiteral("1"), headCode);
    f.addMember(10, Year, 2, QStringLiteral("POP"), QStringLiteral("Ana"), QStringLiteral("2"), memberCode);
    // This member is neither a head nor in the household that asks, so the annulled position is
    // what keeps it out of the last check.
    f.addMember(12, Year, 2, QStringLiteral("RUS"), QStringLiteral("Eva"), QStringLiteral("3"), annulledCode);
    // The head's code appears again in household 11, but a year earlier. Without the year
    // condition the first question below, asked for household 10, would find this row.
    f.addMember(11, Year - 1, 2, QStringLiteral("ALT"), QStringLiteral("An"), QStringLiteral("3"), headCode);

    // The identification dialog: never for the household's own head, also for its other members.
    EXPECT_FALSE(FindCodeHolder(f.reg, Year, headCode, 10));
    const auto holder = FindCodeHolder(f.reg, Year, headCode, 11);
    ASSERT_TRUE(holder);
    EXPECT_EQ(IdentificationDuplicateText(*holder),
              QStringLiteral("CNP/CUI mai exista la POP . Ion loc. DEALU, TIP 1\rvolumul 3 pozitia 7!\rMemoram datele asa?"));
    EXPECT_TRUE(FindCodeHolder(f.reg, Year, memberCode, 10));
    EXPECT_FALSE(FindCodeHolder(f.reg, Year, codes::valid(9), 11));

    // The member dialog: another household's member who is not a head, of a live position.
    const auto other = FindMemberCodeElsewhere(f.reg, Year, memberCode, 11);
    ASSERT_TRUE(other);
    EXPECT_EQ(MemberDuplicateText(*other),
              QStringLiteral("\rCNP-ul deja exista loc.DEALU TIP 1 Vol. 3 Poz. 7, POP . Ana\rContinuam asa ?"));
    EXPECT_FALSE(FindMemberCodeElsewhere(f.reg, Year, memberCode, 10)); // the own household
    EXPECT_FALSE(FindMemberCodeElsewhere(f.reg, Year, headCode, 11));   // only a head has it
    EXPECT_FALSE(FindMemberCodeElsewhere(f.reg, Year, annulledCode, 11));
}

TEST(Members, LivingSpouses)
{
    FiveMembers f;
    // The second argument is a rank to leave out. Ranks start at 1, so 0 leaves nobody out.
    EXPECT_TRUE(HasLivingSpouse(f.scope(10, Year), 0));
    EXPECT_FALSE(HasLivingSpouse(f.scope(10, Year), 2)); // the spouse itself being changed
    // The rank alone picks out the spouse, because the fixture has a single row with rank 2.
    f.db.execute(QStringLiteral("UPDATE %1 SET DECEDAT = 'DA' WHERE RAND = 2").arg(f.reg.table(QStringLiteral("Cap1"))));
    EXPECT_FALSE(HasLivingSpouse(f.scope(10, Year), 0));
}

TEST(Members, AFailedChangeLeavesTheMembersAsTheyWere)
{
    // The last statement of each change fails (a land value too wide for its column), after the
    // ranks were already parked, shifted or exchanged.
    QList<double> tooWide(11, 0.0);
    tooWide[0] = 1e9;
    struct Case {
        const char *what;
        // The lambdas hold tooWide by reference, so they must run while this test's locals are
        // alive, as they do in the loop below.
        std::function<void(FiveMembers &)> change;
    };
    const QList<Case> cases{
        {"move", [&](FiveMembers &f) {
             Member m = member(4, QStringLiteral("B"), SpouseKinship);
             m.land = tooWide;
             ChangeMember(f.scope(10, Year), 2, QStringLiteral("2"), m, {1, false});
         }},
        {"head exchange", [&](FiveMembers &f) {
             Member m = member(3, QStringLiteral("C"), HeadKinship);
             m.land = tooWide;
             ChangeMember(f.scope(10, Year), 3, QStringLiteral("3"), m, {1, true});
         }},
        {"new head", [&](FiveMembers &f) {
             Member m = member(1, QStringLiteral("NOU"), HeadKinship);
             m.land = tooWide;
             AddMember(f.scope(10, Year), m, {1, true});
         }},
    };
    for (const Case &c : cases) {
        FiveMembers f;
        const QStringList before = f.members(10, Year);
        EXPECT_THROW(c.change(f), platform::Error) << c.what;
        // The rank list must match the one from before, so an error may not leave a half-finished
        // shift behind. The name check covers the two head cases, which would otherwise fill
        // NUME1.
        EXPECT_EQ(f.members(10, Year), before) << c.what;
        EXPECT_TRUE(f.identification(10, QStringLiteral("NUME1")).isNull()) << c.what;
    }
}
