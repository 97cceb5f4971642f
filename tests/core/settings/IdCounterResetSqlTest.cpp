/*
 * Checks how ResetIdCounters brings the id counters in line with the data tables. A counter holds
 * the next id to give out, so the reset raises it to the highest id found plus one and never
 * lowers it. Most tests make small tables with makeTables, tie the data folder and a SQL database
 * to a RegisterContext, set a counter, run the reset and read the counter back. Damaged or unfit
 * tables must stop the reset with an error, and the last test runs real processes that take ids
 * while another keeps starting the program.
 */
#include "core/register/RegisterContext.h"
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Each table of the reset with its id column only (the reset reads nothing else).
void makeTables(const QString &folder, const QHash<QString, QList<qint64>> &ids)
{
    // Walks the reset's own list, so each table it will read exists. Tables not named in ids are
    // made without records.
    for (const settings::CounterSource &s : settings::kResetCounters) {
        const QString table = QString::fromLatin1(s.table);
        dbf::Table t = dbf::Table::create(QDir(folder).filePath(table + QStringLiteral(".dbf")),
                                          {dbf::Column::decimal(QString::fromLatin1(s.column), 10)});
        QList<QVariantList> rows;
        for (qint64 id : ids.value(table))
            rows << QVariantList{id};
        if (!rows.isEmpty())
            t.appendMany(rows);
    }
}

QString child(const char *name)
{
    // The child programs are looked for beside the test program unless HALMEX_TEST_BIN names
    // another folder.
    const QString dir = qEnvironmentVariableIsEmpty("HALMEX_TEST_BIN") ? QCoreApplication::applicationDirPath()
                                                                      : qEnvironmentVariable("HALMEX_TEST_BIN");
    return QDir(dir).filePath(QLatin1String(name));
}

} // namespace

TEST(IdCounterReset, CountersFollowTheTables)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.DataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(context.DataFolder);
    context.Db = &db;
    makeTables(context.DataFolder, {{QStringLiteral("Identificare"), {3, 250, 17}}, {QStringLiteral("Cap16"), {5}}});
    // 400 lies above the 251 that the table would give, and 77 above the 1 of an empty Log, so the
    // first reset has to leave both.
    context.SetId(QStringLiteral("IDID"), Currency::fromInt(400));
    context.SetId(QStringLiteral("IDLOG"), Currency::fromInt(77));

    context.ResetIdCounters();
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("400")); // never lowered
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDLOG")), QStringLiteral("77"));
    context.SetId(QStringLiteral("IDID"), Currency::fromInt(9));
    context.SetId(QStringLiteral("IDLOG"), Currency::fromInt(0));
    context.ResetIdCounters();
    // The highest id counts, not the last one written: 3, 250, 17 gives 250 + 1.
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("251"));
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("NRMENT")), QStringLiteral("6"));
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDLOG")), QStringLiteral("1")); // an empty Log
    // The counters are kept in the INDEX section of the settings; an empty Volume gives 1.
    EXPECT_EQ(context.ReadSetting(QStringLiteral("INDEX"), QStringLiteral("IDVOL")), QStringLiteral("1"));
}

TEST(IdCounterReset, IdsOfRecordsPastTheHeadersCountAreNotHandedOutAgain)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.DataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(context.DataFolder);
    context.Db = &db;
    QList<qint64> ids;
    for (qint64 id = 1; id <= 302; ++id)
        ids.append(id);
    makeTables(context.DataFolder, {{QStringLiteral("Identificare"), ids}});
    // Another program's header counts ten records fewer than the file holds.
    const QString file = QDir(context.DataFolder).filePath(QStringLiteral("Identificare.dbf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const quint32 count = 292;
        // A dBASE header holds its record count in the four bytes from offset 4.
        f.seek(4);
        f.write(reinterpret_cast<const char *>(&count), 4); // little-endian, as the header keeps it
    }
    // A low start value makes sure that the result below comes from the table and not from the old
    // counter.
    context.SetId(QStringLiteral("IDID"), Currency::fromInt(1));

    context.ResetIdCounters();
    // By the header's 292 records the counter would become 293, an id that one of the ten
    // uncounted records already has.
    EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("303"));
}

TEST(IdCounterReset, TableWithoutItsIdColumnIsAnError)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.DataFolder = root.path();
    context.Db = &db;
    makeTables(context.DataFolder, {});
    // Cap12 is replaced by a valid table that lacks the id column, so the error comes from its
    // layout and not from damage.
    QFile::remove(QDir(context.DataFolder).filePath(QStringLiteral("Cap12.dbf")));
    dbf::Table::create(QDir(context.DataFolder).filePath(QStringLiteral("Cap12.dbf")),
                       {dbf::Column::character(QStringLiteral("ALTA"), 5)});
    EXPECT_THROW(context.ResetIdCounters(), platform::Error);
    // The counters before it were set.
    EXPECT_EQ(context.ReadSetting(QStringLiteral("INDEX"), QStringLiteral("NRMENT")), QStringLiteral("1"));
}

TEST(IdCounterReset, ADamagedTableStopsTheResetWithoutLoweringItsCounter)
{
    struct Case {
        const char *what;
        qint64 keptBytes; // -1: half the file
    };
    // The half keeps a whole header but loses about 1000 of the 2000 records; five bytes are less
    // than a header.
    for (const Case c : {Case{"cut to half its size", -1}, Case{"cut to a few bytes", 5}}) {
        QTemporaryDir root;
        sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
        reg::RegisterContext context;
        context.DataFolder = root.filePath(QStringLiteral("Data"));
        QDir().mkpath(context.DataFolder);
        context.Db = &db;
        QList<qint64> ids;
        for (qint64 id = 1; id <= 2000; ++id)
            ids.append(id);
        makeTables(context.DataFolder, {{QStringLiteral("Identificare"), ids}});
        context.SetId(QStringLiteral("IDID"), Currency::fromInt(2001));
        const QString file = QDir(context.DataFolder).filePath(QStringLiteral("Identificare.dbf"));
        QFile f(file);
        ASSERT_TRUE(f.resize(c.keptBytes < 0 ? f.size() / 2 : c.keptBytes)) << c.what;

        // Stays empty if nothing is thrown, and the checks on its text then fail.
        QString message;
        try {
            context.ResetIdCounters();
        } catch (const platform::Error &e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(QStringLiteral("Identificare.dbf"))) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("deteriorata"))) << c.what << ": " << message.toStdString();
        // Counting the rows that are left would give a value near 1000 and hand out the lost ids a
        // second time.
        EXPECT_EQ(context.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("2001")) << c.what;
    }
}

TEST(IdCounterReset, ATableWithThousandsOfFieldsIsRefusedInAShortMessage)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.DataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(context.DataFolder);
    context.Db = &db;
    makeTables(context.DataFolder, {});
    // 2040 one-byte fields, more than the SQL engine takes in one table.
    const int fields = 2040;
    // A 32-byte header, 32 bytes for each field and one end byte: 32 + 65280 + 1 = 65313, which
    // still fits the header's 16-bit length.
    QByteArray bytes(32 + 32 * fields + 1, '\0');
    bytes[0] = 0x03;
    const int headerLength = int(bytes.size());
    // Header length at offset 8 and record length at offset 10, low byte first. A record is one
    // byte longer than its fields because of the leading deletion mark.
    bytes[8] = char(headerLength & 0xFF);
    bytes[9] = char(headerLength >> 8);
    bytes[10] = char((fields + 1) & 0xFF);
    bytes[11] = char((fields + 1) >> 8);
    for (int i = 0; i < fields; ++i) {
        const QByteArray name = "F" + QByteArray::number(i);
        // The name takes up to 11 bytes, filled with zeros; the longest here, F2039, needs five.
        // The type letter follows at offset 11 and the field length at 16.
        bytes.replace(32 + 32 * i, name.size(), name);
        bytes[32 + 32 * i + 11] = 'C';
        bytes[32 + 32 * i + 16] = 1;
    }
    // 0x0D closes the field list. The record count stays 0, so the file ends with the 0x1A mark
    // right after the header.
    bytes[32 + 32 * fields] = 0x0D;
    const QString file = QDir(context.DataFolder).filePath(QStringLiteral("Volume.dbf"));
    QFile::remove(file);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes + char(0x1A));
    out.close();

    QString message;
    try {
        context.ResetIdCounters();
    } catch (const platform::Error &e) {
        message = e.message();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("Volume.dbf"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("255"))) << message.toStdString();
    // The limit fails a message that lists the 2040 fields by name.
    EXPECT_LT(message.size(), 400) << message.toStdString();
}

TEST(IdCounterReset, StartsAmongWorkstationsTakingIdsNeverHandAnIdOutTwice)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(data);
    makeTables(data, {{QStringLiteral("Identificare"), {1, 2, 3}}, {QStringLiteral("Cap15A"), {1}}});
    const QString settingsFile = QDir(data).filePath(QStringLiteral("Halmex.set"));
    {
        QFile f(settingsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Both counters start at the highest id of their table plus one, as a finished reset would
        // leave them.
        f.write("[INDEX]\r\nIDID=4\r\nID15A=2\r\n");
    }
    const QString stop = root.filePath(QStringLiteral("stop"));

    // Two workstations take household ids and two contract ids, each writing its row a moment
    // after its take, while a fifth starts the program over and over.
    struct Taker {
        // The counter's name is also the name of the id column in its table, so it is passed to
        // the child twice.
        const char *counter;
        const char *table;
    };
    const Taker takers[] = {{"IDID", "Identificare"}, {"IDID", "Identificare"}, {"ID15A", "Cap15A"}, {"ID15A", "Cap15A"}};
    constexpr int kTakes = 150;
    std::vector<std::unique_ptr<QProcess>> running;
    for (const Taker &t : takers) {
        running.push_back(std::make_unique<QProcess>());
        // The process is already in the list, so the SQL folders are Sql1 to Sql4 and no two
        // children share one.
        running.back()->start(child("core_settings_id_taker_child"),
                              {settingsFile, QLatin1String(t.counter), QString::number(kTakes),
                               QDir(data).filePath(QLatin1String(t.table) + QStringLiteral(".dbf")),
                               QLatin1String(t.counter), root.filePath(QStringLiteral("Sql%1").arg(running.size()))});
    }
    // Between a take and the writing of its row, the table's highest id is behind the counter. A
    // reset that set the counter from the table in that gap would give the same id again.
    QProcess starter;
    starter.start(child("core_settings_id_starter_child"), {data, root.filePath(QStringLiteral("SqlStart")), stop});
    for (const auto &p : running) {
        ASSERT_TRUE(p->waitForFinished(60000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Opening the file creates it, which tells the starter to end. This comes after the takers
    // have finished, so the starts go on through all their takes.
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(starter.waitForFinished(60000));
    ASSERT_EQ(starter.exitCode(), 0) << starter.readAllStandardError().toStdString();
    // With too few starts the takes would hardly have met a reset, and the test would prove
    // little.
    EXPECT_GT(starter.readAllStandardOutput().trimmed().toInt(), 5); // it did start meanwhile

    sql::Database db(root.filePath(QStringLiteral("SqlCheck")));
    for (const char *table : {"Identificare", "Cap15A"}) {
        const QString file = QDir(data).filePath(QLatin1String(table) + QStringLiteral(".dbf"));
        const QString column = QLatin1String(table) == QLatin1String("Cap15A") ? QStringLiteral("ID15A") : QStringLiteral("IDID");
        // Selects the ids that occur more than once, so an empty result is the pass.
        sql::Dataset twice = db.select(
            QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 HAVING COUNT(*) > 1").arg(column, sql::table(file)));
        twice.first();
        EXPECT_TRUE(twice.eof()) << table << ": id " << twice.value(column).toString().toStdString() << " twice";
    }
    // Each workstation saw its counter only rise.
    for (const auto &p : running) {
        // Each output line is one id. A lowered counter would show here as a smaller or equal id,
        // even where the tables hold no duplicate.
        qint64 previous = 0;
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            EXPECT_GT(line.toLongLong(), previous);
            previous = line.toLongLong();
        }
    }
}
