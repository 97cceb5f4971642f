/*
 * Exercises the actions on chapter 2b parcels: add, modify, delete, renumber and move, plus the
 * duplicate warning and the page texts. The tests that touch tables build their own
 * parcelstest::Register, call an action with a Household from addHousehold, then read back parcel
 * codes, photo paths and log rows. A photo is tied to its parcel by household, year and code, so
 * whatever changes a code has to change the photo row too. The last table tests check that two
 * processes do not hand out the same code and that a failing statement undoes the whole action.
 */
#include "records/parcels/ParcelActions.h"

#include "platform/base/Error.h"
#include "records/parcels/ParcelPhotos.h"
#include "records/parcels/ParcelRules.h"
#include "tests/records/parcels/ParcelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

using namespace records;
using parcelstest::Year;

namespace {

// The default plot, plot number and parcel number (LUNCA, 3, 7) must match the row inserted by
// hand in the duplicate warning test, or that test finds no match.
Parcel parcel(qint64 rand, const QString &tarla = QStringLiteral("LUNCA"), const QString &nrParc = QStringLiteral("7"))
{
    Parcel p;
    p.rand = rand;
    p.tarla = tarla;
    p.nrTarla = QStringLiteral("3");
    p.nrParc = nrParc;
    p.supIn = 25000;
    p.titulari = JoinHolders({QStringLiteral("A"), QStringLiteral("B")});
    p.dataElib = NoDocumentDate();
    return p;
}

} // namespace

TEST(ParcelActions, AddStoresTheRowAndItsLog)
{
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    AddParcel(r.store, h, Year, parcel(1));
    const QList<Parcel> rows = ReadParcels(r.store, 1, Year);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].supIn, 25000);
    EXPECT_EQ(rows[0].supEx, 0);
    // Areas are stored as whole numbers, ten thousand to the hectare: 25000 reads as 2.5000.
    EXPECT_EQ(HectaresText(rows[0].supIn), u"2.5000");
    EXPECT_EQ(rows[0].titulari, u"A; B;");
    EXPECT_EQ(rows[0].dataElib, NoDocumentDate());
    EXPECT_EQ(DocumentDateText(rows[0].dataElib), u"-");
    EXPECT_TRUE(rows[0].inLoc);
    EXPECT_EQ(r.logRows(), QStringList{QStringLiteral("R1|Adaugare Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 1")});
}

TEST(ParcelActions, TooLongHoldersAreRefusedNotCut)
{
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    Parcel p = parcel(1);
    // One character over the limit. The action must throw before it leaves a parcel or a log row
    // behind.
    p.titulari = QString(HoldersWidth + 1, u'X');
    EXPECT_THROW(AddParcel(r.store, h, Year, p), platform::Error);
    EXPECT_EQ(r.count(QStringLiteral("Cap2B")), 0);
    EXPECT_TRUE(r.logRows().isEmpty());
}

TEST(ParcelActions, ModifyCarriesThePhotoToTheNewCode)
{
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addParcel(1, 1);
    r.addParcel(1, 2);
    r.addPhoto(1, 2, QStringLiteral("/p/a.jpg"));
    ModifyParcel(r.store, h, Year, 2, parcel(9));
    EXPECT_EQ(r.codes(1), (QList<qint64>{1, 9}));
    EXPECT_EQ(PhotoPath(r.store, 1, Year, 9), QStringLiteral("/p/a.jpg"));
    // The old code must have no photo left, otherwise a later parcel given code 2 would show this
    // one's picture.
    EXPECT_FALSE(PhotoPath(r.store, 1, Year, 2));
    // Same code in and out: only the other fields change, and the row must not be taken for a
    // clash with itself.
    ModifyParcel(r.store, h, Year, 9, parcel(9, QStringLiteral("DEAL")));
    EXPECT_EQ(ReadParcels(r.store, 1, Year).at(1).tarla, u"DEAL");
}

TEST(ParcelActions, DeleteTakesThePhotoRowAlong)
{
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addParcel(1, 1);
    r.addPhoto(1, 1, QStringLiteral("/p/a.jpg"));
    // Same household and code in another year. Deleting the parcel of Year must leave this photo,
    // which is the one row counted below.
    r.addPhoto(1, 1, QStringLiteral("/p/other-year.jpg"), Year + 1);
    DeleteParcel(r.store, h, Year, 1);
    EXPECT_TRUE(r.codes(1).isEmpty());
    EXPECT_EQ(r.count(QStringLiteral("Fisiere")), 1);
    EXPECT_EQ(r.logRows().last(), u"R1|Stergere Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4");
}

TEST(ParcelActions, RenumberClosesGapsWithPhotosFollowing)
{
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addHousehold(2, 5);
    // The area is derived from the code, so after renumbering it tells which row went where: the
    // parcel with 500 was code 5 and ends up as code 3.
    for (qint64 code : {1, 2, 5})
        r.addParcel(1, code, 1, code * 100);
    r.addParcel(2, 5);
    r.addPhoto(1, 5, QStringLiteral("/p/five.jpg"));
    r.addPhoto(1, 2, QStringLiteral("/p/two.jpg"));
    // Household 2 has a parcel and a photo under code 5 as well. They must stay, which fails if
    // the renumbering filters by code without the household.
    r.addPhoto(2, 5, QStringLiteral("/p/other.jpg"));
    RenumberParcels(r.store, h, Year, 5);
    EXPECT_EQ(r.codes(1), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(ReadParcels(r.store, 1, Year).at(2).supIn, 500);
    EXPECT_EQ(PhotoPath(r.store, 1, Year, 3), QStringLiteral("/p/five.jpg"));
    EXPECT_EQ(PhotoPath(r.store, 1, Year, 2), QStringLiteral("/p/two.jpg"));
    EXPECT_EQ(r.codes(2), QList<qint64>{5});
    EXPECT_EQ(PhotoPath(r.store, 2, Year, 5), QStringLiteral("/p/other.jpg"));
    EXPECT_EQ(r.logRows().last(), u"R1|Renumerotare Cod rand Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 5");
}

// The match is on plot, plot number and parcel number across households. A parcel of an annulled
// household does not count, nor does the parcel being modified, which the caller names by its
// ParcelKey.
TEST(ParcelActions, DuplicateWarningNamesTheOtherPositionUnlessAnnulled)
{
    struct Case {
        const char *name;
        bool otherAnnulled;
        bool sameParcel; // the parcel being modified is the only match
        bool expectWarning;
    };
    const Case cases[] = {
        {"other household", false, false, true},
        {"annulled household", true, false, false},
        {"the modified parcel itself", false, true, false},
    };
    for (const Case &c : cases) {
        parcelstest::Register r;
        r.addHousehold(1, 4);
        r.addHousehold(2, 9, QStringLiteral("DEAL"), 2, 3, c.otherAnnulled);
        const qint64 owner = c.sameParcel ? 1 : 2;
        // Inserted directly because addParcel does not set TARLA and NRTARLA.
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, TARLA, NRTARLA, NRPARC) VALUES (?, ?, 6, 'LUNCA', '3', '7')")
                         .arg(r.store.table(QStringLiteral("Cap2B"))),
                     {owner, Year});
        // In the third case the key {1, 6} is the inserted row itself, so no other match remains.
        // For a new parcel there is no key to leave out.
        const std::optional<QString> warning =
            DuplicateParcelWarning(r.store, Year, parcel(1), c.sameParcel ? std::optional<ParcelKey>({1, 6}) : std::nullopt);
        EXPECT_EQ(warning.has_value(), c.expectWarning) << c.name;
        if (warning) {
            EXPECT_EQ(*warning, u"Exista deja Parcela nr.7 din Tarlaua LUNCA nr.3 la Poz. 9 Vol.3 Tip 2 Loc.DEAL, "
                                u"Cap.2b cod rand 6 !!\rContinuam asa?");
        }
    }
    parcelstest::Register r;
    r.addHousehold(1, 4);
    r.addParcel(1, 1); // empty plot and numbers compare as they are
    // addParcel leaves plot and numbers unfilled, so a default Parcel matches that row and the
    // warning is given.
    EXPECT_TRUE(DuplicateParcelWarning(r.store, Year, Parcel{}));
}

TEST(ParcelActions, MoveGetsTheTargetsNextCodeAndThePhoto)
{
    struct Case {
        QList<qint64> targetCodes;
        qint64 expected;
    };
    // The new code is the highest one in the target plus one: 1, 2, 7 give 8, not the free 3. An
    // empty target starts at 1.
    for (const Case &c : {Case{{1, 2, 7}, 8}, Case{{}, 1}}) {
        parcelstest::Register r;
        const Household from = r.addHousehold(1, 4);
        const Household to = r.addHousehold(2, 5, QStringLiteral("DEAL"));
        r.addParcel(1, 3);
        r.db.execute(QStringLiteral("UPDATE %1 SET MENTIUNI = 'X' WHERE IDID = 1").arg(r.store.table(QStringLiteral("Cap2B"))));
        r.addPhoto(1, 3, QStringLiteral("/p/a.jpg"));
        for (qint64 code : c.targetCodes)
            r.addParcel(2, code);
        EXPECT_EQ(MoveParcel(r.store, from, to, Year, 3, QStringLiteral("vandut lui \"Ion\"")), c.expected);
        EXPECT_TRUE(r.codes(1).isEmpty());
        // The reason is appended to the existing remarks after a space, and its double quotes
        // become single ones.
        EXPECT_EQ(r.value(QStringLiteral("Cap2B"), QStringLiteral("MENTIUNI"), 2, QStringLiteral("AND RAND = ?"), {c.expected})
                      .toString(),
                  u"X vandut lui 'Ion'");
        EXPECT_EQ(PhotoPath(r.store, 2, Year, c.expected), QStringLiteral("/p/a.jpg"));
        EXPECT_EQ(r.logRows().last(), QStringLiteral("R1|Mutare Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 3 la DEAL TIP 1 "
                                                   "Vol.1 Poz.5 Rand %1")
                                        .arg(c.expected));
    }
}

// Both refusals must come before anything is written: the parcel keeps its household and code, and
// the log stays empty.
TEST(ParcelActions, MoveRefusesTheSameHouseholdAndTooLongRemarks)
{
    parcelstest::Register r;
    const Household from = r.addHousehold(1, 4);
    const Household to = r.addHousehold(2, 5);
    r.addParcel(1, 3);
    EXPECT_THROW(MoveParcel(r.store, from, from, Year, 3, QStringLiteral("x")), platform::Error);
    EXPECT_THROW(MoveParcel(r.store, from, to, Year, 3, QString(RemarksWidth + 1, u'x')), platform::Error);
    EXPECT_EQ(r.codes(1), QList<qint64>{3});
    EXPECT_TRUE(r.logRows().isEmpty());
    // With no earlier remarks the reason stands alone, without a leading space.
    EXPECT_EQ(RemarksAfterMove({}, QStringLiteral("motiv")), u"motiv");
}

// The next code is read from the target and then written, so two movers that read at the same time
// could both choose it. Separate processes are used to get the contention between workstations
// that a single connection would not show.
TEST(ParcelActions, TwoWorkstationsMovingParcelsIntoOneHouseholdNeverGiveTwoTheSameCode)
{
    parcelstest::Register r;
    r.addHousehold(1, 4);
    r.addHousehold(2, 5);
    r.addHousehold(3, 6);
    constexpr int kParcels = 25;
    {
        // Must be committed before the child processes start, since they open the same data folder
        // and need to see these rows.
        sql::Transaction tx(r.db);
        for (qint64 code = 1; code <= kParcels; ++code)
            for (qint64 idid : {1, 2})
                r.addParcel(idid, code);
        r.addParcel(3, 1);
        tx.commit();
    }
    // Argument order expected by the child program: data folder, source household, target
    // household, year.
    const auto mover = [&](const QString &from) {
        return QStringList{r.dataFolder(), from, QStringLiteral("3"), QString::number(Year)};
    };
    for (const testsupport::ProcessResult &p :
         testsupport::runTogether(QStringLiteral("records_parcels_mover_child"), {mover(QStringLiteral("1")), mover(QStringLiteral("2"))}))
        ASSERT_EQ(p.exitCode, 0) << p.err.toStdString();
    const QList<qint64> codes = r.codes(3);
    // 25 parcels from each source plus the one already in household 3 make 51. A smaller number
    // means a move was lost.
    EXPECT_EQ(codes.size(), 2 * kParcels + 1);
    // The set drops repeated codes, so equal sizes mean that each code occurs once.
    EXPECT_EQ(QSet<qint64>(codes.begin(), codes.end()).size(), codes.size()) << "a code taken twice";
    EXPECT_TRUE(r.codes(1).isEmpty());
    EXPECT_TRUE(r.codes(2).isEmpty());
}

TEST(ParcelActions, AFailedStatementLeavesTheParcelsAsTheyWere)
{
    // One signature for the three actions, so that the loop can run them alike; only the move uses
    // the second household.
    const std::function<void(parcelstest::Register &, const Household &, const Household &)> actions[] = {
        [](parcelstest::Register &r, const Household &h, const Household &) { ModifyParcel(r.store, h, Year, 5, parcel(9)); },
        [](parcelstest::Register &r, const Household &h, const Household &) { RenumberParcels(r.store, h, Year, 5); },
        [](parcelstest::Register &r, const Household &h, const Household &to) {
            MoveParcel(r.store, h, to, Year, 5, QStringLiteral("motiv"));
        },
    };
    for (const auto &action : actions) {
        // A fresh register for each action, because the photo table is deleted below.
        parcelstest::Register r;
        const Household h = r.addHousehold(1, 4);
        const Household to = r.addHousehold(2, 5);
        r.addParcel(1, 2);
        r.addParcel(1, 5);
        // The photo table is gone: the statement on it fails after the parcel's own.
        ASSERT_TRUE(QFile::remove(r.store.dataFolder() + QStringLiteral("/Fisiere.dbf")));
        EXPECT_THROW(action(r, h, to), platform::Error);
        // Codes 2 and 5 with a gap make a partial change visible: a modify that stuck would show
        // 9, a renumbering 1 and 2, and a move would leave only 2 here and a code in household 2.
        EXPECT_EQ(r.codes(1), (QList<qint64>{2, 5}));
        EXPECT_TRUE(r.codes(2).isEmpty());
    }
}

TEST(ParcelActions, RowTextsOfThePage)
{
    Parcel p = parcel(1);
    p.categ = 12;
    const ParcelTexts t = TextsOf(p);
    EXPECT_EQ(t.dataElibT, u"-");
    EXPECT_EQ(t.supInTxt, u"2.5000");
    EXPECT_EQ(t.supExTxt, u"0.0000");
    EXPECT_EQ(t.categTxt, u"(12)");
    // The stored form "A; B;" is shown one holder per line, without the closing separator.
    EXPECT_EQ(t.titulariS, u"A\r\nB");
}
