// A contract modify killed between its two rows: the next reader finds both rows as before.
#include "records/contracts/Contracts.h"
#include "tests/records/contracts/ContractFixture.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace records;

TEST(ContractKill, AModifyKilledBetweenItsRowsLeavesBothAsBefore)
{
    QStringList before;
    QString data;
    // Declared outside the block so that the data outlives the register that made it.
    QTemporaryDir keep;
    {
        contractstest::Register r;
        AddContract(r.store, ContractKind::Lease, contractstest::PageOf(1), r.contract(1, 2, QStringLiteral("1.5")));
        before = r.rows();
        data = keep.filePath(QStringLiteral("Data"));
        // The folder is moved away before r is destroyed, and the child then works on it with no
        // other register open.
        ASSERT_TRUE(QDir().rename(r.dataFolder(), data));
    }
    // The order matters, as both runs share the data: the first dies and must leave 1.5, the
    // second has no kill step and runs to its end, doubling that to 3.
    for (const char *step : {"contract-between-rows", ""}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HALMEX_KILL_AT"), QLatin1String(step));
        child.setProcessEnvironment(env);
        child.start(QDir(qEnvironmentVariable("HALMEX_TEST_BIN")).filePath(QStringLiteral("contract_kill_child")),
                    {data, keep.filePath(QStringLiteral("TmpSQL"))});
        ASSERT_TRUE(child.waitForFinished(60000));
        // A fresh database object is the next reader, so whatever the dead child left behind is
        // dealt with here.
        sql::Database db(keep.filePath(QStringLiteral("TmpSQL2")));
        sql::Dataset rows = db.select(
            QStringLiteral("SELECT IDID, SUPDATA, SUPPRIM FROM %1 ORDER BY IDID").arg(sql::table(QDir(data).filePath(QStringLiteral("Cap15A.dbf")))));
        ASSERT_EQ(rows.recordCount(), 2) << step;
        rows.first();
        const double expected = QByteArray(step).isEmpty() ? 3.0 : 1.5;
        EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), expected) << step;
        rows.next();
        EXPECT_DOUBLE_EQ(rows.value(2).toDouble(), expected) << step;
        if (QByteArray(step).isEmpty())
            break;
        // A child killed by a signal is reported as a crash, or as 137, which is 128 + 9, when a
        // shell passes the signal on as an exit code.
        EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 137);
    }
    (void)before;
}
