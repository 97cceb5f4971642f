/*
 * Checks that an action of many statements either takes effect whole or leaves the table files
 * byte for byte as they were. An Action first prepares a register and then hands back the call to
 * test; runFailingAt takes a snapshot, makes the call with a counting hook in the store, and
 * compares. A first run without failure gives the number of steps, from which the failing runs
 * pick theirs. Two further tests cause a real failure by removing a table file.
 */
#include "tests/editor/positions/RegisterFixture.h"

#include "platform/base/Error.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace positions;
using positionstest::Register;

namespace {

// An action of many statements: prepare sets up the register it needs and gives the action.
struct Action {
    const char *name;
    // The outer function does the setup and the inner one is the action. The inner one keeps a
    // reference to the Register, so it must run while that register is alive.
    std::function<std::function<void()>(Register &)> prepare;
};

struct Outcome {
    int steps = 0;
    bool failed = false;
    bool unchanged = false;
};

// Runs the action on a fresh register, failing at its k-th busy step (never when k is 0).
Outcome runFailingAt(const Action &action, int k)
{
    Register r;
    // Setup has to come before the snapshot and the hook, so that its own writes are neither
    // compared nor counted as steps.
    const std::function<void()> act = action.prepare(r);
    const auto before = r.snapshot();
    Outcome outcome;
    r.store.step = [&] {
        // The count is raised before the comparison, so the first step is 1 and a k of 0 never
        // matches.
        if (++outcome.steps == k)
            throw platform::Error(QStringLiteral("Tabela nu poate fi scrisa."));
    };
    try {
        act();
    } catch (const platform::Error &) {
        // An error of another type is not caught here and fails the test instead of passing as the
        // expected failure.
        outcome.failed = true;
    }
    outcome.unchanged = r.snapshot() == before;
    return outcome;
}

const QList<Action> &actions()
{
    static const QList<Action> list = {
        {"a new volume",
         [](Register &r) {
             r.addVolume(QStringLiteral("ARINI"), 1, 1, 50, QStringLiteral("111"));
             // The new volume shares its locality with the first but has another code, so the
             // action also has to rewrite the first volume's row.
             return [&r] { AddVolume(r.store, {QStringLiteral("ARINI"), 1, QStringLiteral("222"), 2, 50}, 2019); };
         }},
        {"a new position with the shift",
         [](Register &r) {
             const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
             // Positions 1 and 2 are both taken, so adding at number 1 with the shift has rows to
             // move.
             r.addPosition(volume, 2);
             return [&r, volume] {
                 AddPosition(r.store, volume, {volume.idVol, 1, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019}, true);
             };
         }},
        {"a volume renumbered",
         [](Register &r) {
             const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
             // Numbers 1, 5 and 9 leave gaps to close, and the new locality code gives the same
             // action a second kind of change.
             r.addBarePosition(volume, 5);
             r.addBarePosition(volume, 9);
             return [&r, volume] {
                 VolumeFields changed = volume.fields;
                 changed.siruta = QStringLiteral("333");
                 ModifyVolume(r.store, volume, changed, true);
             };
         }},
        {"a move that empties its volume",
         [](Register &r) {
             const VolumeRow from = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
             const VolumeRow to = r.addVolume(QStringLiteral("ARINI"), 1, 2, 50);
             // The automatic first position is the only one in its volume, so moving it leaves
             // that volume empty.
             const PositionRow row = r.position(r.firstPosition(from));
             return [&r, row, to] {
                 ModifyPosition(r.store, row, {QStringLiteral("9"), 1, 3, QStringLiteral("NU"), 2019, true, to, true});
             };
         }},
        {"a volume deleted",
         [](Register &r) {
             const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
             const QString second = r.addPosition(volume, 2, 2023);
             const VolumeRow other = r.addVolume(QStringLiteral("ARINI"), 1, 2, 50);
             // The contract reaches into another volume, so the delete has to touch rows outside
             // the one being removed.
             r.addLease(second, r.firstPosition(other), 1);
             r.addCertificate(second, 5);
             return [&r, volume] { DeleteVolume(r.store, volume); };
         }},
        {"a position deleted with renumbering",
         [](Register &r) {
             const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
             const QString second = r.addPosition(volume, 2);
             // Removing position 2 leaves 1 and 3, which gives the renumbering something to do.
             r.addBarePosition(volume, 3);
             r.addLease(r.firstPosition(volume), second, 1);
             r.addCertificate(second, 6);
             return [&r, second] { DeletePosition(r.store, r.position(second), true); };
         }},
        {"a locality renumbered",
         [](Register &r) {
             const VolumeRow one = r.addVolume(QStringLiteral("ARINI"), 1, 1, 3);
             const VolumeRow two = r.addVolume(QStringLiteral("ARINI"), 1, 2, 3);
             // Volume one holds 1 and 4, volume two holds 1 and 7, so both have numbers to change.
             r.addBarePosition(one, 4);
             r.addBarePosition(two, 7);
             return [&r] { RenumberLocality(r.store, QStringLiteral("ARINI"), 1, 1); };
         }},
    };
    return list;
}

} // namespace

TEST(WholeActions, AFailureAnywhereInAnActionLeavesEveryTableAsBefore)
{
    for (const Action &action : actions()) {
        SCOPED_TRACE(action.name);
        const Outcome whole = runFailingAt(action, 0);
        ASSERT_FALSE(whole.failed);
        // An action that changed nothing would make the unchanged check below meaningless, and one
        // without steps would never reach the failure.
        ASSERT_FALSE(whole.unchanged);
        ASSERT_GT(whole.steps, 0);
        // First, middle and last step: 7 steps give 1, 4 and 7, while a single step gives 1 three
        // times.
        for (const int k : {1, (whole.steps + 1) / 2, whole.steps}) {
            SCOPED_TRACE(k);
            const Outcome broken = runFailingAt(action, k);
            EXPECT_TRUE(broken.failed);
            EXPECT_TRUE(broken.unchanged);
        }
    }
}

TEST(WholeActions, AChapterTableThatCannotBeWrittenLeavesNoHalfPosition)
{
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    // The file goes before the snapshot, so the comparison starts from the register already
    // without Cap9. Adding a position writes to the chapter tables and therefore runs into the
    // gap.
    ASSERT_TRUE(QFile::remove(r.tableFile(QStringLiteral("Cap9"))));
    const auto before = r.snapshot();
    EXPECT_THROW(r.addPosition(volume, 2), platform::Error);
    EXPECT_EQ(r.snapshot(), before);
}

TEST(WholeActions, CertificatesStayWhenTheDeleteFails)
{
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    const QString second = r.addPosition(volume, 2);
    const QString certificate = r.addCertificate(second, 8);
    // The missing table makes the delete fail. A certificate file is not part of the tables and
    // would not come back with them, so it must still be there afterwards.
    ASSERT_TRUE(QFile::remove(r.tableFile(QStringLiteral("Cap15B"))));
    EXPECT_THROW(DeletePosition(r.store, r.position(second), false), platform::Error);
    EXPECT_TRUE(QFile::exists(certificate));
    // One row for each of the five years shows that the position's data stayed as well.
    EXPECT_EQ(r.count(QStringLiteral("Cap1"), QStringLiteral("WHERE IDID = ?"), {second.toLongLong()}), 5);
}
