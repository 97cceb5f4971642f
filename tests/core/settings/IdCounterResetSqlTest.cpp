#include "core/Unit1.h"
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each table of the reset with its id column only (the reset reads nothing else).
void makeTables(const QString &folder, const QHash<QString, QList<qint64>> &ids)
{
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

} // namespace

TEST(IdCounterReset, CountersFollowTheTables)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    TForm1 form;
    form.DataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(form.DataFolder);
    form.Db = &db;
    makeTables(form.DataFolder, {{QStringLiteral("Identificare"), {3, 250, 17}}, {QStringLiteral("Cap16"), {5}}});
    form.SetId(QStringLiteral("IDID"), Currency::fromInt(400));
    form.SetId(QStringLiteral("IDLOG"), Currency::fromInt(77));

    form.ResetIdCounters();
    EXPECT_EQ(form.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("251"));
    EXPECT_EQ(form.CurrentIdText(QStringLiteral("NRMENT")), QStringLiteral("6"));
    EXPECT_EQ(form.CurrentIdText(QStringLiteral("IDLOG")), QStringLiteral("1")); // an empty Log
    EXPECT_EQ(form.ReadSetting(QStringLiteral("INDEX"), QStringLiteral("IDVOL")), QStringLiteral("1"));
}

TEST(IdCounterReset, TableWithoutItsIdColumnIsAnError)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    TForm1 form;
    form.DataFolder = root.path();
    form.Db = &db;
    makeTables(form.DataFolder, {});
    QFile::remove(QDir(form.DataFolder).filePath(QStringLiteral("Cap12.dbf")));
    dbf::Table::create(QDir(form.DataFolder).filePath(QStringLiteral("Cap12.dbf")),
                       {dbf::Column::character(QStringLiteral("ALTA"), 5)});
    EXPECT_THROW(form.ResetIdCounters(), platform::Error);
    // The counters before it were set.
    EXPECT_EQ(form.ReadSetting(QStringLiteral("INDEX"), QStringLiteral("NRMENT")), QStringLiteral("1"));
}

TEST(IdCounterReset, ADamagedTableStopsTheResetWithoutLoweringItsCounter)
{
    struct Case {
        const char *what;
        qint64 keptBytes; // -1: half the file
    };
    for (const Case c : {Case{"cut to half its size", -1}, Case{"cut to a few bytes", 5}}) {
        QTemporaryDir root;
        sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
        TForm1 form;
        form.DataFolder = root.filePath(QStringLiteral("Data"));
        QDir().mkpath(form.DataFolder);
        form.Db = &db;
        QList<qint64> ids;
        for (qint64 id = 1; id <= 2000; ++id)
            ids.append(id);
        makeTables(form.DataFolder, {{QStringLiteral("Identificare"), ids}});
        form.SetId(QStringLiteral("IDID"), Currency::fromInt(2001));
        const QString file = QDir(form.DataFolder).filePath(QStringLiteral("Identificare.dbf"));
        QFile f(file);
        ASSERT_TRUE(f.resize(c.keptBytes < 0 ? f.size() / 2 : c.keptBytes)) << c.what;

        QString message;
        try {
            form.ResetIdCounters();
        } catch (const platform::Error &e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(QStringLiteral("Identificare.dbf"))) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("deteriorata"))) << c.what << ": " << message.toStdString();
        EXPECT_EQ(form.CurrentIdText(QStringLiteral("IDID")), QStringLiteral("2001")) << c.what;
    }
}

TEST(IdCounterReset, ATableWithThousandsOfFieldsIsRefusedInAShortMessage)
{
    QTemporaryDir root;
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    TForm1 form;
    form.DataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(form.DataFolder);
    form.Db = &db;
    makeTables(form.DataFolder, {});
    // 2040 one-byte fields, more than the SQL engine takes in one table.
    const int fields = 2040;
    QByteArray bytes(32 + 32 * fields + 1, '\0');
    bytes[0] = 0x03;
    const int headerLength = int(bytes.size());
    bytes[8] = char(headerLength & 0xFF);
    bytes[9] = char(headerLength >> 8);
    bytes[10] = char((fields + 1) & 0xFF);
    bytes[11] = char((fields + 1) >> 8);
    for (int i = 0; i < fields; ++i) {
        const QByteArray name = "F" + QByteArray::number(i);
        bytes.replace(32 + 32 * i, name.size(), name);
        bytes[32 + 32 * i + 11] = 'C';
        bytes[32 + 32 * i + 16] = 1;
    }
    bytes[32 + 32 * fields] = 0x0D;
    const QString file = QDir(form.DataFolder).filePath(QStringLiteral("Volume.dbf"));
    QFile::remove(file);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes + char(0x1A));
    out.close();

    QString message;
    try {
        form.ResetIdCounters();
    } catch (const platform::Error &e) {
        message = e.message();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("Volume.dbf"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("255"))) << message.toStdString();
    EXPECT_LT(message.size(), 400) << message.toStdString();
}
