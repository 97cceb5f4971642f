/*
 * Checks how contracts are stored, changed, deleted and measured against each other, along with
 * the small rules for their periods, years and numbers. A contract is kept as two mirrored rows,
 * one for each party, and much of the checking is that both rows change together or not at all.
 * Pair supplies a register with three households to act as parties and as the page a change is
 * made from. The change log is read as well, since it must tell of the changes made and of nothing
 * that was refused.
 */
#include "records/contracts/Contracts.h"

#include "platform/base/Error.h"
#include "records/contracts/ContractTerms.h"
#include "tests/records/contracts/ContractFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace records;
using contractstest::Year;

namespace {

// The order of the members matters: a, b and c are created through r, so r has to come first. The
// second argument is the position that the log shows, so changes from a's page carry "Poz.4" and
// those from b's "Poz.5".
struct Pair {
    contractstest::Register r;
    Household a = r.addHousehold(1, 4);
    Household b = r.addHousehold(2, 5);
    Household c = r.addHousehold(3, 6);
};

} // namespace

TEST(Contracts, ASavedPairMirrorsBothParties)
{
    Pair p;
    const qint64 id = AddContract(p.r.store, ContractKind::Lease, p.a, p.r.contract(1, 2, QStringLiteral("1.2345")));
    // Sorting by SUPPRIM puts the giver's row first, with 0, and the taker's second, with 1.2345.
    sql::Dataset rows = p.r.db.select(
        QStringLiteral("SELECT * FROM %1 ORDER BY SUPPRIM").arg(p.r.store.table(QStringLiteral("Cap15A"))));
    ASSERT_EQ(rows.recordCount(), 2);
    // The dataset has one current row, so the lambda moves to the wanted row before reading the
    // column.
    const auto at = [&](int row, const char *column) {
        rows.moveTo(row);
        return rows.value(QLatin1String(column));
    };
    EXPECT_EQ(at(0, "IDID").toLongLong(), 1);
    EXPECT_EQ(at(0, "IDID2").toLongLong(), 2);
    // A row names the other party: the giver's row holds the taker's name, and the taker's row the
    // giver's.
    EXPECT_EQ(at(0, "NUME").toString(), u"LUAT 2");
    EXPECT_DOUBLE_EQ(at(0, "SUPDATA").toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(at(0, "SUPPRIM").toDouble(), 0);
    EXPECT_EQ(at(1, "IDID").toLongLong(), 2);
    EXPECT_EQ(at(1, "IDID2").toLongLong(), 1);
    EXPECT_EQ(at(1, "NUME").toString(), u"DAT 1");
    EXPECT_DOUBLE_EQ(at(1, "SUPDATA").toDouble(), 0);
    EXPECT_DOUBLE_EQ(at(1, "SUPPRIM").toDouble(), 1.2345);
    // The terms, the parcel and the id are the same in both rows; only the parties, the name and
    // the two area columns differ.
    for (const char *column : {"ID15A", "NRCON", "DATACON", "PER0", "PER1", "CATEG", "BLOCF", "TARLA", "NRTARLA", "NRPARC",
                               "REDEVENTA", "MENTIUNI"})
        EXPECT_EQ(at(0, column), at(1, column)) << column;
    EXPECT_EQ(at(0, "ID15A").toLongLong(), id);
    EXPECT_EQ(at(0, "NRCON").toString(), u"12/A");
    EXPECT_DOUBLE_EQ(at(0, "REDEVENTA").toDouble(), 150.5);
    // Two rows are written but one log line, under the page the contract was added from.
    EXPECT_EQ(p.r.logRows(), QStringList{QStringLiteral("R1|Adaugare Contract Cap.15 a) SAT TIP 1 Vol.1 Poz.4 Nr.contract 12/A")});

    // Reading joins the two rows again: the taker's name comes from the giver's row and the
    // giver's name from the taker's.
    const std::optional<Contract> back = ReadContract(p.r.db, p.r.dataFolder(), ContractKind::Lease, id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->giver, 1);
    EXPECT_EQ(back->taker, 2);
    EXPECT_EQ(back->giverName, u"DAT 1");
    EXPECT_EQ(back->takerName, u"LUAT 2");
    EXPECT_EQ(back->area.toText(), u"1.2345");
    EXPECT_EQ(back->parcel.nrParc, u"7");
    EXPECT_EQ(back->remarks, u"PLATA ANUALA");
}

TEST(Contracts, ConcessionsHaveTheirOwnTableAndCounter)
{
    Pair p;
    AddContract(p.r.store, ContractKind::Lease, p.a, p.r.contract(1, 2, QStringLiteral("1")));
    const qint64 id = AddContract(p.r.store, ContractKind::Concession, p.b, p.r.contract(2, 3, QStringLiteral("0.5")));
    // The lease added before also got id 1, so the two kinds count separately and an id means
    // nothing without its kind.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(p.r.rows(ContractKind::Concession), (QStringList{QStringLiteral("2 3 1 LUAT 3 0.5 0 31.12.2026"),
                                                                QStringLiteral("3 2 1 DAT 2 0 0.5 31.12.2026")}));
    EXPECT_EQ(p.r.logRows().last(), u"R2|Adaugare Contract Cap.15 b) SAT TIP 1 Vol.1 Poz.5 Nr.contract 12/A");
}

TEST(Contracts, ModifyAndDeleteFromEitherPageActOnBothRows)
{
    Pair p;
    const qint64 id = AddContract(p.r.store, ContractKind::Lease, p.a, p.r.contract(1, 2, QStringLiteral("1")));
    // Another household's pair with the same number stays as it is.
    const qint64 other = AddContract(p.r.store, ContractKind::Lease, p.c, p.r.contract(3, 1, QStringLiteral("2")));

    Contract changed = *ReadContract(p.r.db, p.r.dataFolder(), ContractKind::Lease, id);
    changed.area = *Currency::parse(u"0.75");
    // Changed from b's page, yet a's row must follow: SUPDATA in row 1 and SUPPRIM in row 2 both
    // become 0.75. The log line goes to R2, the page used, and not to the giver.
    ModifyContract(p.r.store, ContractKind::Lease, p.b, changed); // from the taker's page
    EXPECT_EQ(p.r.rows(), (QStringList{QStringLiteral("1 2 1 LUAT 2 0.75 0 31.12.2026"),
                                       QStringLiteral("2 1 1 DAT 1 0 0.75 31.12.2026"),
                                       QStringLiteral("1 3 2 DAT 3 0 2 31.12.2026"),
                                       QStringLiteral("3 1 2 LUAT 1 2 0 31.12.2026")}));
    EXPECT_EQ(p.r.logRows().last(), u"R2|Modificare Contract Cap.15 a) SAT TIP 1 Vol.1 Poz.5 Nr.contract 12/A");

    // A household that is no party reaches neither the pair nor anything else.
    EXPECT_FALSE(DeleteContract(p.r.store, ContractKind::Lease, p.c, id));
    EXPECT_THROW(ModifyContract(p.r.store, ContractKind::Lease, p.c, changed), platform::Error);
    EXPECT_EQ(p.r.rows().size(), 4);

    EXPECT_TRUE(DeleteContract(p.r.store, ContractKind::Lease, p.b, id));
    EXPECT_EQ(p.r.rows(), (QStringList{QStringLiteral("1 3 2 DAT 3 0 2 31.12.2026"),
                                       QStringLiteral("3 1 2 LUAT 1 2 0 31.12.2026")}));
    EXPECT_EQ(p.r.logRows().last(), u"R2|Stergere Contract Cap.15 a) SAT TIP 1 Vol.1 Poz.5 Nr.contract 12/A");
    EXPECT_TRUE(DeleteContract(p.r.store, ContractKind::Lease, p.a, other));
    EXPECT_TRUE(p.r.rows().isEmpty());
    // Deleting a contract that is already gone is no error and returns false.
    EXPECT_FALSE(DeleteContract(p.r.store, ContractKind::Lease, p.a, other));
}

// The pair's rows wait for the commit together: nothing is written before it under a rollback
// journal (a clerk's own transaction keeps the moment before the commit to look at).
TEST(Contracts, AnAddOrModifyWritesThePairAtItsCommitWithNoJournal)
{
    Pair p;
    // Lists the journal files in the data folder; one appearing before the commit would mean that
    // rows were already being written.
    const auto journals = [&] { return QDir(p.r.dataFolder()).entryList({QStringLiteral("*.hxj")}, QDir::Files); };
    qint64 id = 0;
    {
        // This outer transaction holds back the commit, so the folder can be looked at after
        // AddContract has returned and before anything is final.
        sql::Transaction tx(p.r.db);
        id = AddContract(p.r.store, ContractKind::Lease, p.a, p.r.contract(1, 2, QStringLiteral("1")));
        EXPECT_EQ(journals(), QStringList());
        tx.commit();
    }
    {
        sql::Transaction tx(p.r.db);
        // The contract is read inside the new transaction, after the first commit, and so holds
        // what was really stored.
        Contract changed = *ReadContract(p.r.db, p.r.dataFolder(), ContractKind::Lease, id);
        changed.area = *Currency::parse(u"0.5");
        ModifyContract(p.r.store, ContractKind::Lease, p.a, changed);
        EXPECT_EQ(journals(), QStringList());
        tx.commit();
    }
    EXPECT_EQ(p.r.rows(), (QStringList{QStringLiteral("1 2 1 LUAT 2 0.5 0 31.12.2026"),
                                       QStringLiteral("2 1 1 DAT 1 0 0.5 31.12.2026")}));
    // A second database object with its own temporary folder must find both rows, which shows that
    // they are in the table itself and not just in what p.r.db holds.
    sql::Database other(p.r.root.filePath(QStringLiteral("TmpSQLOther")));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(p.r.store.table(QStringLiteral("Cap15A")))).toInt(), 2);
}

TEST(Contracts, APairThatBreaksTheModelIsRefusedUnwritten)
{
    Pair p;
    // One broken rule for each contract: a household leasing to itself, no taker, no area, and a
    // number one character longer than the column allows.
    Contract same = p.r.contract(1, 1, QStringLiteral("1"));
    Contract noTaker = p.r.contract(1, -1, QStringLiteral("1"));
    Contract noArea = p.r.contract(1, 2, QStringLiteral("0"));
    Contract longNumber = p.r.contract(1, 2, QStringLiteral("1"));
    longNumber.number = QString(NumberWidth + 1, u'9');
    for (const Contract &c : {same, noTaker, noArea, longNumber})
        EXPECT_THROW(AddContract(p.r.store, ContractKind::Lease, p.a, c), platform::Error);
    // The refusal comes before the first write, so neither a half pair nor a log line is left.
    EXPECT_TRUE(p.r.rows().isEmpty());
    EXPECT_TRUE(p.r.logRows().isEmpty());
}

TEST(Contracts, OverlapCountsTheSameGiverAndParcelWithBothEndsIncluded)
{
    Pair p;
    // The page is chosen to match the giver, so givers other than 1 are added from b's page. The
    // number can be set apart from "12/A" so that a case can leave out one contract by its number.
    const auto add = [&](qint64 giver, qint64 taker, const char *area, const char *nrParc, QDate per0, QDate per1,
                         const char *number = "12/A") {
        Contract c = p.r.contract(giver, taker, QLatin1String(area), QLatin1String(nrParc), per0, per1);
        c.number = QLatin1String(number);
        AddContract(p.r.store, ContractKind::Lease, giver == 1 ? p.a : p.b, c);
    };
    // The two contracts that count, 0.3 and 0.2, leave 1.1.2023 to 31.5.2023 free between them.
    // The other two cover these dates with an area of 5, so a wrong match on parcel or giver would
    // stand out at once.
    add(1, 2, "0.3", "7", QDate(2022, 1, 1), QDate(2022, 12, 31));
    add(1, 3, "0.2", "7", QDate(2023, 6, 1), QDate(2024, 5, 31), "13");
    add(1, 2, "5", "8", QDate(2022, 1, 1), QDate(2030, 1, 1));  // another parcel
    add(2, 3, "5", "7", QDate(2022, 1, 1), QDate(2030, 1, 1));  // another giver
    const ContractParcel parcel = p.r.contract(1, 2, QStringLiteral("1")).parcel;
    struct Case {
        QDate per0, per1;
        // The number of a contract to leave out, so that a contract being modified is not counted
        // against itself; with "12/A" left out, 0.5 falls to 0.2.
        std::optional<QString> except;
        const char *expected;
    } cases[] = {
        {QDate(2023, 1, 1), QDate(2023, 5, 31), std::nullopt, "0"},     // between the two, no day shared
        {QDate(2022, 12, 31), QDate(2023, 5, 31), std::nullopt, "0.3"}, // the last day of the first
        {QDate(2023, 1, 1), QDate(2023, 6, 1), std::nullopt, "0.2"},    // the first day of the second
        {QDate(2020, 1, 1), QDate(2030, 1, 1), std::nullopt, "0.5"},
        {QDate(2020, 1, 1), QDate(2030, 1, 1), QStringLiteral("12/A"), "0.2"}, // a modify of 12/A
    };
    for (const Case &c : cases)
        EXPECT_EQ(AreaContractedElsewhere(p.r.db, p.r.dataFolder(), ContractKind::Lease, 1, parcel, c.per0, c.per1, c.except)
                      .toText(),
                  QLatin1String(c.expected))
            << c.per0.toString().toStdString() << " " << c.per1.toString().toStdString();
}

TEST(ContractTerms, PeriodAndYears)
{
    // The last day belongs to the period, so 1.3.2024 to 28.2.2027 is three full years. Only full
    // years count: starting a month later gives 2, and an inverted period gives 0 rather than a
    // negative number.
    EXPECT_EQ(YearsOfPeriod(QDate(2024, 3, 1), QDate(2027, 2, 28)), 3);
    EXPECT_EQ(YearsOfPeriod(QDate(2024, 2, 1), QDate(2027, 2, 28)), 3);
    EXPECT_EQ(YearsOfPeriod(QDate(2024, 4, 1), QDate(2027, 2, 28)), 2);
    EXPECT_EQ(YearsOfPeriod(QDate(2024, 3, 1), QDate(2024, 3, 2)), 0);
    EXPECT_EQ(YearsOfPeriod(QDate(2024, 3, 1), QDate(2023, 3, 1)), 0);
    // The reverse of the above: add the years, then step back one day. 1.3.2024 plus 3 years is
    // 1.3.2027, which gives 28.2.2027. Zero years therefore end the day before the start.
    EXPECT_EQ(EndAfterYears(QDate(2024, 3, 1), 3), QDate(2027, 2, 28));
    EXPECT_EQ(EndAfterYears(QDate(2024, 4, 1), 2), QDate(2026, 3, 31));
    EXPECT_EQ(EndAfterYears(QDate(2024, 4, 1), 0), QDate(2024, 3, 31));
    // Blanks are dropped even inside the number, and a double quote becomes an apostrophe.
    EXPECT_EQ(CleanContractNumber(QStringLiteral(" 12 / A ")), u"12/A");
    EXPECT_EQ(CleanContractNumber(QStringLiteral("5\"B")), u"5'B");
    // The count of days from 30 December 1899, as spreadsheets number their dates.
    EXPECT_EQ(DayNumber(QDate(2024, 1, 1)), 45292);
}

TEST(ContractTerms, TheLastNewContractIsProposedNext)
{
    contractstest::Register r;
    const QDate today(2024, 5, 10);
    // With nothing remembered yet, the number is 1 and both the signing and the start are today.
    // The end is the same day a year later, not the day before it as EndAfterYears would give.
    RememberedContract none = ReadRememberedContract(r.settingsFile(), today);
    EXPECT_EQ(none.number, u"1");
    EXPECT_EQ(none.signedOn, today);
    EXPECT_EQ(none.per0, today);
    EXPECT_EQ(none.per1, QDate(2025, 5, 10));
    // The number is proposed as it was typed, without adding one. Text that is not a plain number,
    // such as "12/A", and 0 both fall back to 1, while the dates are remembered either way.
    for (const auto &[typed, proposed] : {std::pair{"12/A", "1"}, std::pair{"12", "12"}, std::pair{"0", "1"}}) {
        RememberContract(r.settingsFile(), {QLatin1String(typed), QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2029, 1, 31)});
        const RememberedContract next = ReadRememberedContract(r.settingsFile(), today);
        EXPECT_EQ(next.number, QLatin1String(proposed)) << typed;
        EXPECT_EQ(next.signedOn, QDate(2024, 1, 1));
        EXPECT_EQ(next.per0, QDate(2024, 2, 1));
        EXPECT_EQ(next.per1, QDate(2029, 1, 31));
    }
}
