// Four workstations on one data folder running the editor's actions (chapter saves, position add
// and delete, lease add and delete, parcel moves) while a fifth starts the
// program again and again, each killed at random and started again: no id or key is given twice,
// no acknowledged write is lost, every lease keeps its two mirrored rows, every table decodes.
#include "core/schema/TableShapes.h"
#include "editor/logic/ChapterCells.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kYear = 2022;
constexpr int kWorkstations = 4;
constexpr int kRunMs = 15000;

QString child() { return QDir(qEnvironmentVariable("HALMEX_TEST_BIN")).filePath(QStringLiteral("workstation_child")); }

// A workstation's process, started again after each kill; its acknowledged lines of every run.
struct Workstation {
    QStringList args;
    std::unique_ptr<QProcess> process;
    QList<QByteArray> acks;
    QByteArray errors;
    int kills = 0;

    void start()
    {
        process = std::make_unique<QProcess>();
        process->start(child(), args);
        process->waitForStarted(10000);
    }
    // The whole lines it printed (a kill may cut the last one).
    void collect()
    {
        process->waitForFinished(60000);
        QByteArray out = process->readAllStandardOutput();
        if (!out.endsWith('\n'))
            out.truncate(out.lastIndexOf('\n') + 1);
        for (const QByteArray &line : out.split('\n'))
            if (!line.isEmpty())
                acks << line;
        errors += process->readAllStandardError();
    }
    void kill()
    {
        process->kill();
        collect();
        ++kills;
        start();
    }
};

QList<qint64> column(sql::Database &db, const QString &statement, const QVariantList &params = {})
{
    QList<qint64> values;
    sql::Dataset rows = db.select(statement, params);
    for (rows.first(); !rows.eof(); rows.next())
        values << rows.value(0).toLongLong();
    return values;
}

} // namespace

TEST(MixedLoad, FourWorkstationsAndRepeatedStartsKilledAtRandomLoseAndRepeatNothing)
{
    testsupport::TestRegister commune(generator::Options{QString(), 30, 1, 150, 36});
    const QTemporaryDir &root = commune.root;
    const QString data = commune.dataFolder();
    sql::Database &db = commune.db;
    const auto table = [&](const char *name) { return sql::table(schema::tableFile(data, QLatin1String(name))); };

    // Two households of each workstation, and one that all of them move parcels into.
    const QList<qint64> households = column(db, QStringLiteral("SELECT IDID FROM %1 ORDER BY IDID").arg(table("Identificare")));
    ASSERT_GE(households.size(), 2 * kWorkstations + 1);
    const qint64 shared = households.at(2 * kWorkstations);
    QList<qint64> involved{shared};
    for (int w = 0; w < kWorkstations; ++w)
        for (qint64 idid : {households.at(2 * w), households.at(2 * w + 1)}) {
            involved << idid;
            for (int k = 1; k <= 6; ++k)
                db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, CATEG, SUPIN, INLOC) VALUES (?, ?, ?, 1, 100, 'DA')")
                               .arg(table("Cap2B")),
                           {idid, kYear, 200 + k});
        }
    QStringList placeholders;
    QVariantList involvedParams{kYear};
    for (qint64 idid : involved) {
        placeholders << QStringLiteral("?");
        involvedParams << idid;
    }
    const QString parcelsOfInvolved = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANUL = ? AND IDID IN (%2)")
                                          .arg(table("Cap2B"), placeholders.join(u','));
    const qint64 parcelsBefore = db.scalar(parcelsOfInvolved, involvedParams).toLongLong();
    db.releaseAll();

    const QString stop = root.filePath(QStringLiteral("stop"));
    std::vector<Workstation> stations(kWorkstations + 1);
    for (int w = 0; w < kWorkstations; ++w)
        stations[w].args = {QStringLiteral("work"), data, stop, QString::number(w), QString::number(households.at(2 * w)),
                            QString::number(households.at(2 * w + 1)), QString::number(shared)};
    stations[kWorkstations].args = {QStringLiteral("start"), data, stop};
    for (Workstation &s : stations)
        s.start();
    QRandomGenerator random(36);
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < kRunMs) {
        QThread::msleep(300 + random.bounded(900));
        stations[random.bounded(int(stations.size()))].kill();
    }
    QFile(stop).open(QIODevice::WriteOnly);
    int kills = 0;
    for (Workstation &s : stations) {
        s.collect();
        kills += s.kills;
        EXPECT_EQ(s.process->exitStatus(), QProcess::NormalExit) << s.args.join(u' ').toStdString();
        EXPECT_EQ(s.process->exitCode(), 0) << s.args.join(u' ').toStdString();
    }

    // Every table decodes.
    for (const QString &file : QDir(data).entryList({QStringLiteral("*.dbf")}, QDir::Files))
        EXPECT_NO_THROW(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(QDir(data).filePath(file)))))
            << file.toStdString();

    // No id or key twice.
    const struct {
        const char *table;
        const char *key;
    } keys[] = {{"Identificare", "IDID"}, {"Log", "IDLOG"}, {"Cap2B", "IDID, ANUL, RAND"}, {"Cap1", "IDID, ANUL, RAND"}};
    for (const auto &k : keys)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT %1 FROM %2 GROUP BY %1 HAVING COUNT(*) > 1)")
                                .arg(QLatin1String(k.key), table(k.table)))
                      .toLongLong(),
                  0)
            << k.table << " " << k.key;
    // Every lease is two mirrored rows, and so no lease id was given twice.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID15A FROM %1 GROUP BY ID15A HAVING COUNT(*) <> 2 "
                                       "OR MIN(IDID) <> MIN(IDID2) OR MAX(IDID) <> MAX(IDID2) OR MIN(IDID) = MAX(IDID))")
                            .arg(table("Cap15A")))
                  .toLongLong(),
              0);
    // Moves only move: the involved households hold as many parcels as before.
    EXPECT_EQ(db.scalar(parcelsOfInvolved, involvedParams).toLongLong(), parcelsBefore);

    // No acknowledged write lost: what was added and not deleted since is there, what was deleted
    // is gone, and a parcel moved into the shared household (never moved out) is there.
    int acked = 0, saves = 0;
    for (int w = 0; w < kWorkstations; ++w) {
        // An id's last line: there (true), gone (false), or either after a delete that a kill cut.
        QHash<qint64, std::optional<bool>> positions, contracts;
        QList<qint64> movedIn;
        // The chapter cell's last saved value, and one whose save a kill cut (there or not).
        qint64 saved = -1, cutSave = -1;
        for (const QByteArray &line : stations[w].acks) {
            const QList<QByteArray> f = line.split(' ');
            ASSERT_GE(f.size(), 2) << line.toStdString();
            acked += f[0].endsWith('?') ? 0 : 1;
            const auto state = [&]() -> std::optional<bool> {
                if (f[0].endsWith('?'))
                    return std::nullopt;
                return f[0].endsWith('+');
            };
            if (f[0].startsWith("P"))
                positions[f[1].toLongLong()] = state();
            else if (f[0].startsWith("C"))
                contracts[f[1].toLongLong()] = state();
            else if (f[0] == "S") {
                saved = f[1].toLongLong();
                ++saves;
            }
            else if (f[0] == "S?")
                cutSave = f[1].toLongLong();
            else if (f[0] == "M" && f[1].toLongLong() == shared)
                movedIn << f[2].toLongLong();
        }
        for (auto it = positions.cbegin(); it != positions.cend(); ++it)
            if (it.value()) {
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ?").arg(table("Identificare")), {it.key()})
                          .toLongLong(),
                          **it ? 1 : 0)
                    << "position " << it.key();
            }
        for (auto it = contracts.cbegin(); it != contracts.cend(); ++it)
            if (it.value()) {
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID15A = ?").arg(table("Cap15A")), {it.key()})
                          .toLongLong(),
                          **it ? 2 : 0)
                    << "lease " << it.key();
            }
        if (saved >= 0) {
            const qint64 stored =
                editor::ReadChapterCells(db, data, chapters::info(chapters::Chapter::Cap7), households.at(2 * w), kYear)
                    .at(3)
                    .at(0)
                    .toLongLong();
            EXPECT_TRUE(stored == saved || stored == cutSave) << "chapter 7 holds " << stored << ", saved " << saved;
        }
        for (qint64 code : movedIn)
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(table("Cap2B")),
                                {shared, kYear, code})
                          .toLongLong(),
                      1)
                << "parcel " << code << " moved in";
    }
    QByteArray errors;
    for (const Workstation &s : stations)
        for (const QByteArray &line : s.errors.split('\n'))
            if (!line.isEmpty() && !line.startsWith("QStandardPaths"))
                errors += line + '\n';
    std::printf("%d acknowledged actions (%d chapter saves), %d kills\n", acked, saves, kills);
    EXPECT_GT(acked, 20);
    EXPECT_GT(kills, 5);
    if (!errors.isEmpty())
        std::printf("messages:\n%s", errors.left(2000).constData());
}
