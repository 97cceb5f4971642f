/*
 * Checks the id counters kept as text in the [INDEX] section of a settings file: taking the next
 * id, looking at it, setting it and raising it at a reset. The number stored is the next id to
 * hand out, so a take returns it and stores one more. The tests work on a temporary data folder,
 * several of them writing the settings file byte for byte first, and compare the ids returned with
 * what the file holds afterwards. One test starts two child processes on one file, so that takes
 * compete across processes as well.
 */
#include "core/register/RegisterContext.h"
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test makes its own, and the temporary folder goes with it at the end. No settings file is
// created here, so a test that writes none starts without one.
struct DataFolder {
    QTemporaryDir root;
    reg::RegisterContext context;
    DataFolder() { context.DataFolder = root.path(); }
    // Gives the text as stored, without a take's reading of a missing or zero counter as 1.
    QString index(const char *key) const
    {
        return context.ReadSetting(QStringLiteral("INDEX"), QString::fromLatin1(key));
    }
};

QString takerChild()
{
    // The variable wins when it is set and not empty; otherwise the child is expected beside the
    // test executable.
    const QString dir = qEnvironmentVariableIsEmpty("HALMEX_TEST_BIN") ? QCoreApplication::applicationDirPath()
                                                                      : qEnvironmentVariable("HALMEX_TEST_BIN");
    return QDir(dir).filePath(QStringLiteral("core_settings_id_taker_child"));
}

} // namespace

TEST(IdCounters, FirstTakeOnANewDataFolder)
{
    DataFolder d;
    // With no file yet the counter stands at 1: the take returns 1 and stores 2. The second take
    // names the key in lower case and must find the same entry, so it returns 2 and leaves 3.
    EXPECT_EQ(d.context.NextIdText(QStringLiteral("IDLOG")), QStringLiteral("1"));
    EXPECT_EQ(d.index("IDLOG"), QStringLiteral("2"));
    EXPECT_EQ(d.context.NextIdText(QStringLiteral("idlog")), QStringLiteral("2"));
    EXPECT_EQ(d.index("IDLOG"), QStringLiteral("3"));
}

TEST(IdCounters, ZeroOrGarbageCountsAsMissing)
{
    DataFolder d;
    // IDID=0 and IDVOL=abc both hand out 1, and IDID is then stored as 2. ID12=250 is the
    // contrast: a usable number is handed out itself and 251 is stored.
    ASSERT_TRUE(testsupport::writeFile(d.context.SettingsFile(), "[INDEX]\r\nIDID=0\r\nIDVOL=abc\r\nID12=250\r\n"));
    EXPECT_EQ(d.context.NextId(QStringLiteral("IDID")), Currency::fromInt(1));
    EXPECT_EQ(d.context.NextId(QStringLiteral("IDVOL")), Currency::fromInt(1));
    EXPECT_EQ(d.context.NextIdText(QStringLiteral("ID12")), QStringLiteral("250"));
    EXPECT_EQ(d.index("IDID"), QStringLiteral("2"));
    EXPECT_EQ(d.index("ID12"), QStringLiteral("251"));
}

TEST(IdCounters, CurrentIdWritesNothing)
{
    DataFolder d;
    EXPECT_EQ(d.context.CurrentIdText(QStringLiteral("IDADEV")), QStringLiteral("1"));
    // Looking at a missing counter gives 1 but must not create the file. This has to be checked
    // before SetId, which writes it.
    EXPECT_FALSE(QFile::exists(d.context.SettingsFile()));
    d.context.SetId(QStringLiteral("IDADEV"), Currency::fromInt(400));
    EXPECT_EQ(d.context.CurrentId(QStringLiteral("IDADEV")), Currency::fromInt(400));
    EXPECT_EQ(d.index("IDADEV"), QStringLiteral("400"));
    d.context.WriteIndexText(QStringLiteral("DATACONTRACT"), QStringLiteral("01.02.2023"));
    EXPECT_EQ(d.index("DATACONTRACT"), QStringLiteral("01.02.2023"));
}

TEST(IdCounters, TwoWorkstationsNeverTakeTheSameId)
{
    DataFolder d;
    // The counter passes 999 to 1000 on the way, so both ways of writing it meet.
    const QByteArray before = "; the commune's settings\r\n[CONST]\r\nPRIMAR=POPESCU ION\r\nINDEXARE=DA\r\n"
                              "[INDEX]\r\nIDVOL=12\r\nIDID=100\r\nIDLOG=5000\r\nNRADEV=33\r\n[INIT]\r\nWIN=1\r\n";
    ASSERT_TRUE(testsupport::writeFile(d.context.SettingsFile(), before));
    // Large enough for the runs of the two children to overlap, and for the counter to grow from
    // three digits to four.
    constexpr int kTakes = 2000;
    QProcess a, b;
    const QStringList args{d.context.SettingsFile(), QStringLiteral("IDID"), QString::number(kTakes)};
    // Both children are started before either is waited for to the end; waiting for the first one
    // here would run them one after the other and prove nothing about sharing.
    a.start(takerChild(), args);
    b.start(takerChild(), args);
    ASSERT_TRUE(a.waitForStarted(10000)) << takerChild().toStdString();
    ASSERT_TRUE(b.waitForStarted(10000));
    ASSERT_TRUE(a.waitForFinished(100000));
    ASSERT_TRUE(b.waitForFinished(100000));
    // The child exits with 1 and the message on stderr when a take throws, and with 2 when its
    // argument count is wrong.
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    // The set drops repeats, so an id printed twice leaves fewer than 4000 entries. Each output
    // ends with a line feed, which makes the last piece of the split empty; it is skipped.
    QSet<QString> ids;
    for (QProcess *p : {&a, &b}) {
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines)
            if (!line.isEmpty())
                ids.insert(QString::fromLatin1(line));
    }
    EXPECT_EQ(ids.size(), 2 * kTakes);
    // 4000 takes from 100 hand out 100 to 4099 and leave 4100. An update lost between the two
    // processes would leave a smaller number.
    EXPECT_EQ(d.index("IDID"), QString::number(100 + 2 * kTakes));
    // Every other line as it was.
    QByteArray after = before;
    after.replace("IDID=100\r\n", "IDID=" + QByteArray::number(100 + 2 * kTakes) + "\r\n");
    EXPECT_EQ(testsupport::readFile(d.context.SettingsFile()), after);
}

TEST(IdCounters, ATakeKeepingTheLengthOfACounterResetAtStartIsWrittenInPlace)
{
    struct Case {
        const char *counter;
        const char *stored;
        // True when the file number read before the take must still be there after it, false when
        // it must have changed.
        bool inPlace;
    };
    const Case cases[] = {
        {"IDLOG", "998", true},
        {"idid", "41", true},
        {"IDLOG", "999", false},  // to 1000: the file's length changes
        {"NRMENT", "", false},    // a new key
        {"NRADEV", "5", false},   // not reset at start: a lost take would give a number twice
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.counter) + "=" + c.stored);
        DataFolder d;
        QByteArray text = "[CONST]\r\nSIRUTA=161954\r\n[INDEX]\r\nNRCONTRACT=77\r\n";
        // An empty stored value writes no line at all, so the key is missing rather than present
        // and empty.
        if (*c.stored)
            text += QByteArray(c.counter) + "=" + c.stored + "\r\n";
        text += "[INIT]\r\nWIN=1\r\n";
        ASSERT_TRUE(testsupport::writeFile(d.context.SettingsFile(), text));
        const quint64 file = testsupport::fileNumber(d.context.SettingsFile());
        // Empty text converts to 0 and max lifts it to 1: NRMENT hands out 1 and stores 2, while
        // 999 hands out 999 and stores 1000.
        const qint64 stored = QByteArray(c.stored).toLongLong();
        EXPECT_EQ(d.context.NextId(QString::fromLatin1(c.counter)), Currency::fromInt(std::max<qint64>(stored, 1)));
        EXPECT_EQ(d.index(c.counter), QString::number(std::max<qint64>(stored, 1) + 1));
        EXPECT_EQ(testsupport::fileNumber(d.context.SettingsFile()) == file, c.inPlace);
        // The key above the counter and the sections on both sides are read back, since a write at
        // a wrong place or length would damage them.
        EXPECT_EQ(d.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA")), QStringLiteral("161954"));
        EXPECT_EQ(d.index("NRCONTRACT"), QStringLiteral("77"));
        EXPECT_EQ(d.context.ReadSetting(QStringLiteral("INIT"), QStringLiteral("WIN")), QStringLiteral("1"));
    }
}

TEST(IdCounters, ResetRaisesEveryCounterToTheLargestInUsePlusOneAndLowersNone)
{
    DataFolder d;
    ASSERT_TRUE(testsupport::writeFile(d.context.SettingsFile(), "[INDEX]\r\nIDID=400\r\nIDLOG=17\r\nNRADEV=33\r\n"));
    QStringList asked;
    // The callback takes the database's place: it answers with the largest id in use, 0 for an
    // empty table, and records each question so that the tables and their order can be compared.
    settings::resetCounters(d.context.SettingsFile(), d.context.DataFolder, [&](const QString &tableFile, const QString &column) {
        asked << QFileInfo(tableFile).fileName() + QLatin1Char('.') + column;
        EXPECT_EQ(QFileInfo(tableFile).absolutePath(), QFileInfo(d.context.DataFolder).absoluteFilePath());
        return column == QLatin1String("IDID") ? qint64(250) : column == QLatin1String("ID15A") ? qint64(7) : qint64(0);
    });
    EXPECT_EQ(asked, (QStringList{"Volume.dbf.IDVOL", "Identificare.dbf.IDID", "Adeverinte.dbf.IDADEV",
                                  "AdevElib.dbf.IDADEVEL", "Cap15A.dbf.ID15A", "Cap15B.dbf.ID15B", "Cap16.dbf.NRMENT",
                                  "Cap12.dbf.ID12", "Cap13.dbf.ID13", "Cap14.dbf.ID14", "Log.dbf.IDLOG"}));
    EXPECT_EQ(d.index("IDID"), QStringLiteral("400")); // not lowered to 251
    // ID15A has no line in the file; with 7 in use it is added as 8. IDVOL, also missing and with
    // nothing in use, is added as 1.
    EXPECT_EQ(d.index("ID15A"), QStringLiteral("8"));
    EXPECT_EQ(d.index("IDLOG"), QStringLiteral("17")); // an empty Log
    EXPECT_EQ(d.index("IDVOL"), QStringLiteral("1"));
    EXPECT_EQ(d.index("NRADEV"), QStringLiteral("33")); // not a reset counter
}

TEST(IdCounters, ResetWithoutADatabaseIsAnError)
{
    DataFolder d;
    // The fixture sets no Db on the context. The reset must then throw, not take every table for
    // empty.
    EXPECT_THROW(d.context.ResetIdCounters(), platform::Error);
}
