#include "core/register/RegisterContext.h"
#include "core/log/Log.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DataFolder {
    QTemporaryDir root;
    sql::Database db;
    reg::RegisterContext context;
    DataFolder() : db(root.filePath(QStringLiteral("TmpSQL")))
    {
        context.DataFolder = root.filePath(QStringLiteral("Data"));
        QDir().mkpath(context.DataFolder);
        context.Db = &db;
        context.UserLabel = QStringLiteral("PRIMARIE - ion");
    }
    QString logFile() const { return QDir(context.DataFolder).filePath(QStringLiteral("Log.dbf")); }

    // The rows of Log in file order, live ones only.
    QList<QVariantList> rows()
    {
        QList<QVariantList> out;
        dbf::Table t = dbf::Table::open(logFile(), dbf::OpenMode::ReadOnly);
        for (qint64 r = 0; r < t.recordCount(); ++r) {
            const dbf::Record rec = t.read(r);
            if (!rec.deleted)
                out << rec.values;
        }
        return out;
    }
};

dbf::Columns oldLogColumns()
{
    return {dbf::Column::decimal(QStringLiteral("IDLOG"), 10), dbf::Column::date(QStringLiteral("DATAL")),
            dbf::Column::character(QStringLiteral("ORA"), 12), dbf::Column::character(QStringLiteral("ACTIUNE"), 120),
            dbf::Column::character(QStringLiteral("UTILIZATOR"), 16)};
}

} // namespace

TEST(Log, MissingTableIsCreatedAndTheRowStored)
{
    DataFolder d;
    d.context.WriteLog(QStringLiteral("12"), QStringLiteral("Adaugare pozitie"));
    d.context.WriteLog(QString(), QStringLiteral("Deschidere program"));
    const QList<QVariantList> rows = d.rows();
    ASSERT_EQ(rows.size(), 2);
    const dbf::Table t = dbf::Table::open(d.logFile(), dbf::OpenMode::ReadOnly);
    const int id = t.columnIndex(QStringLiteral("IDLOG")), date = t.columnIndex(QStringLiteral("DATAL")),
              time = t.columnIndex(QStringLiteral("ORA")), rol = t.columnIndex(QStringLiteral("ROL")),
              action = t.columnIndex(QStringLiteral("ACTIUNE")), user = t.columnIndex(QStringLiteral("UTILIZATOR"));
    EXPECT_EQ(rows[0][id].toLongLong(), 1);
    EXPECT_EQ(rows[1][id].toLongLong(), 2);
    EXPECT_EQ(rows[0][date].toDate(), QDate::currentDate());
    EXPECT_EQ(rows[0][time].toString().size(), 8); // HH:mm:ss
    EXPECT_EQ(rows[0][rol].toString(), QStringLiteral("12"));
    EXPECT_EQ(rows[0][action].toString(), QStringLiteral("Adaugare pozitie"));
    EXPECT_EQ(rows[0][user].toString(), QStringLiteral("PRIMARIE - ion"));
    EXPECT_EQ(d.context.CurrentIdText(QStringLiteral("IDLOG")), QStringLiteral("3"));
}

TEST(Log, OldTableWithoutRolGetsTheColumn)
{
    DataFolder d;
    dbf::Table::create(d.logFile(), oldLogColumns()).append({qint64(1), QDate(2021, 3, 4), QStringLiteral("10:00:00"),
                                                             QStringLiteral("vechi"), QStringLiteral("x")});
    d.context.SetId(QStringLiteral("IDLOG"), Currency::fromInt(2));
    d.context.WriteLog(QStringLiteral("245"), QStringLiteral("Modificare Cap.2a"));
    const dbf::Table t = dbf::Table::open(d.logFile(), dbf::OpenMode::ReadOnly);
    ASSERT_GE(t.columnIndex(QStringLiteral("ROL")), 0);
    const QList<QVariantList> rows = d.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][t.columnIndex(QStringLiteral("ACTIUNE"))].toString(), QStringLiteral("vechi"));
    EXPECT_EQ(rows[1][t.columnIndex(QStringLiteral("IDLOG"))].toLongLong(), 2);
    EXPECT_EQ(rows[1][t.columnIndex(QStringLiteral("ROL"))].toString(), QStringLiteral("245"));
}

TEST(Log, RoleColumnIsAddedOnceAsTheUpgradeExpects)
{
    DataFolder d;
    dbf::Table::create(d.logFile(), oldLogColumns());
    logbook::addRoleColumnWhenMissing(d.db, d.logFile());
    logbook::addRoleColumnWhenMissing(d.db, d.logFile()); // already there: nothing changes
    const dbf::Table t = dbf::Table::open(d.logFile(), dbf::OpenMode::ReadOnly);
    ASSERT_EQ(t.columns().size(), oldLogColumns().size() + 1);
    EXPECT_EQ(t.columns().last(), dbf::Column::character(QStringLiteral("ROL"), 9));
}

TEST(Log, TextsAreCleanedAndCut)
{
    DataFolder d;
    d.context.UserLabel = QStringLiteral("CALCULATOR-PRIMARIE - administrator");
    const QString longAction = QStringLiteral("Modificare \"Cap.1\"  ") + QString(200, QLatin1Char('x'));
    d.context.WriteLog(QStringLiteral("7"), longAction);
    const dbf::Table t = dbf::Table::open(d.logFile(), dbf::OpenMode::ReadOnly);
    const QVariantList row = d.rows().value(0);
    const QString action = row.value(t.columnIndex(QStringLiteral("ACTIUNE"))).toString();
    EXPECT_EQ(action.size(), logbook::kActionWidth);
    EXPECT_TRUE(action.startsWith(QStringLiteral("Modificare 'Cap.1' x")));
    EXPECT_EQ(row.value(t.columnIndex(QStringLiteral("UTILIZATOR"))).toString(), QStringLiteral("CALCULATOR-PRIMA"));
}

TEST(Log, FailureAfterTheRepairReachesTheCaller)
{
    DataFolder d;
    // A damaged table: the repair cannot mend it, and the file is left as it was.
    const QByteArray damaged("not a table at all");
    QFile f(d.logFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
    f.close();
    EXPECT_THROW(d.context.WriteLog(QString(), QStringLiteral("x")), platform::Error);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);

    // A data folder that cannot be reached.
    d.context.DataFolder = d.root.filePath(QStringLiteral("absent"));
    EXPECT_THROW(d.context.WriteLog(QString(), QStringLiteral("x")), platform::Error);
}

TEST(Log, TrimKeepsTheRowsWithinTenThousandOfTheLast)
{
    // Ids 1 to lastOfRun, then a last row 12000.
    struct Case { qint64 lastOfRun; int left; qint64 firstLeft; };
    const Case cases[] = {
        {9998, 9999, 1},  // 9999 rows: nothing is trimmed
        {9999, 8001, 2000}, // 10000 rows ending at 12000: the ids below 2000 go
    };
    for (const Case &c : cases) {
        DataFolder d;
        d.context.WriteLog(QString(), QStringLiteral("creare")); // id 1, in the table as the program makes it
        QList<QVariantList> rows;
        for (qint64 id = 2; id <= c.lastOfRun; ++id)
            rows << QVariantList{id, QDate(2024, 1, 1), QStringLiteral("08:00:00"), QString(), QStringLiteral("r"), QStringLiteral("u")};
        rows << QVariantList{qint64(12000), QDate(2024, 1, 2), QStringLiteral("08:00:00"), QString(), QStringLiteral("r"), QStringLiteral("u")};
        {
            dbf::Table t = dbf::Table::open(d.logFile());
            ASSERT_EQ(t.columnIndex(QStringLiteral("ROL")), 3);
            t.appendMany(rows);
        }
        d.context.TrimLog();
        const QList<QVariantList> left = d.rows();
        EXPECT_EQ(left.size(), c.left) << c.lastOfRun;
        EXPECT_EQ(left.value(0).value(0).toLongLong(), c.firstLeft) << c.lastOfRun;
    }
}
