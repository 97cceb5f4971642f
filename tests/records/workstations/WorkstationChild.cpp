// One workstation of the mixed load on a shared data folder, until the stop file exists:
//   workstation_child work <data> <stop> <n> <own household> <other own household> <shared household>
//     saves chapter 7 of its own household (row 4, its first column: a growing number), adds and
//     deletes positions (numbers 5000 + 1000 n ...), adds and deletes leases between its
//     two households, moves parcels between them and into the shared household, all through the
//     editor's own actions, the log rows included; prints a line for each action once it returned:
//     "S <value>" (before the save "S? <value>"), "P+ <idid>", "P- <idid>", "C+ <id>", "C- <id>", "M <household> <code>", and before a
//     delete "P-? <idid>" or "C-? <id>";
//   workstation_child start <data> <stop>
//     runs the start's reset of the id counters over and over, as a workstation starting again.
// Killed at random by the load test, and started again.
#include "core/register/RegisterContext.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/logic/ChapterCells.h"
#include "editor/save/ChapterSave.h"
#include "editor/positions/Positions.h"
#include "editor/positions/RegisterStore.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/contracts/Contracts.h"
#include "records/parcels/ParcelActions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

constexpr int kYear = 2022;

void ack(const char *what, qint64 a, qint64 b = -1)
{
    if (b < 0)
        std::printf("%s %lld\n", what, static_cast<long long>(a));
    else
        std::printf("%s %lld %lld\n", what, static_cast<long long>(a), static_cast<long long>(b));
    std::fflush(stdout);
}

records::Household household(qint64 idid)
{
    return {idid, QStringLiteral("R%1").arg(idid), QStringLiteral("SAT"), QStringLiteral("1"), QStringLiteral("1"),
            QString::number(idid), QStringLiteral("NUME %1").arg(idid)};
}

QList<qint64> whole(sql::Dataset rows)
{
    QList<qint64> values;
    for (rows.first(); !rows.eof(); rows.next())
        values << rows.value(0).toLongLong();
    return values;
}

void work(const reg::RegisterContext &context, const QString &stop, int n, qint64 own, qint64 other, qint64 shared)
{
    sql::Database &db = *context.Db;
    const positions::RegisterStore store{context, positions::registerYears(), {}, {}};
    const QString idVol = db.scalar(QStringLiteral("SELECT IDVOL FROM %1 WHERE IDID = ?").arg(store.table(QStringLiteral("Identificare"))), {own})
                              .toString();
    sql::Dataset v = db.select(QStringLiteral("SELECT LOCALIT, TIPRA, VOLUM FROM %1 WHERE IDVOL = ?").arg(store.table(QStringLiteral("Volume"))),
                               {idVol});
    v.first();
    const positions::VolumeRow volume =
        positions::FindVolume(store, v.value(0).toString(), v.value(1).toInt(), v.value(2).toLongLong()).value();
    const qint64 firstPoz = 5000 + 1000 * n;

    const chapters::ChapterInfo &chapter = chapters::info(chapters::Chapter::Cap7);
    QWidget owner;
    TChapterGrids grids(&owner, {});
    TChapterSave::Environment env;
    env.context = &context;
    env.grid = [&](chapters::Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
    TChapterSave save(env);
    TNiceGrid &grid = *grids.Grid(chapter.id);
    const auto loaded = [&] { return editor::ReadChapterCells(db, context.DataFolder, chapter, own, kYear); };
    qint64 value = loaded().at(3).at(0).toLongLong();

    QRandomGenerator random(QRandomGenerator::global()->generate());
    while (!QFile::exists(stop)) {
        const int kind = random.bounded(12);
        try {
        if (kind >= 10) {
            // The page loaded, one cell typed, saved.
            const QList<QStringList> cells = loaded();
            for (int r = 0; r < cells.size(); ++r)
                for (int c = 0; c < cells[r].size(); ++c)
                    grid.SetCells(c + 2, r, cells[r][c]);
            save.Loaded(chapter.id, QString::number(own), QString::number(kYear));
            ++value;
            grid.SetCells(2, 3, QString::number(value));
            ChapterEdit edit;
            edit.idid = QString::number(own);
            edit.year = QString::number(kYear);
            edit.rol = QStringLiteral("R%1").arg(own);
            edit.householdName = QStringLiteral("NUME %1").arg(own);
            edit.chapter = chapter.id;
            edit.column = 2;
            edit.row = 3;
            ack("S?", value);
            save.Save(edit);
            ack("S", value);
        } else if (kind < 2) {
            const positions::NewPosition p{volume.idVol, firstPoz + random.bounded(1000), 0, QStringLiteral("0"),
                                           QStringLiteral("NU"), kYear};
            ack("P+", positions::AddPosition(store, volume, p, false).toLongLong());
        } else if (kind < 4) {
            const QList<qint64> mine = whole(db.select(
                QStringLiteral("SELECT IDID FROM %1 WHERE IDVOL = ? AND POZ >= ? AND POZ < ?").arg(store.table(QStringLiteral("Identificare"))),
                {volume.idVol, firstPoz, firstPoz + 1000}));
            if (mine.isEmpty())
                continue;
            const qint64 idid = mine.at(random.bounded(int(mine.size())));
            positions::PositionRow row;
            row.idId = QString::number(idid);
            row.volume = volume;
            ack("P-?", idid); // a kill from here on may leave it or not
            positions::DeletePosition(store, row, false);
            ack("P-", idid);
        } else if (kind < 6) {
            records::Contract c;
            c.giver = own;
            c.taker = other;
            c.giverName = QStringLiteral("NUME %1").arg(own);
            c.takerName = QStringLiteral("NUME %1").arg(other);
            c.number = QStringLiteral("W%1").arg(n);
            c.signedOn = c.per0 = QDate(kYear, 1, 1);
            c.per1 = QDate(kYear + 2, 12, 31);
            c.area = Currency::fromInt(1);
            c.parcel.categ = 1;
            c.parcel.tarla = QStringLiteral("LUNCA");
            ack("C+", records::AddContract(store, records::ContractKind::Lease, household(own), c));
        } else if (kind < 7) {
            const QList<qint64> ids = whole(db.select(
                QStringLiteral("SELECT ID15A FROM %1 WHERE IDID = ?").arg(store.table(QStringLiteral("Cap15A"))), {own}));
            if (ids.isEmpty())
                continue;
            const qint64 id = ids.at(random.bounded(int(ids.size())));
            ack("C-?", id);
            if (records::DeleteContract(store, records::ContractKind::Lease, household(own), id))
                ack("C-", id);
        } else {
            // Between its own two households, and now and then into the shared one.
            const bool fromOwn = random.bounded(2) == 0;
            const qint64 from = fromOwn ? own : other;
            const qint64 to = kind == 9 ? shared : fromOwn ? other : own;
            const QList<qint64> codes = records::ParcelCodes(store, from, kYear);
            if (codes.isEmpty())
                continue;
            const qint64 code = codes.at(random.bounded(int(codes.size())));
            ack("M", to, records::MoveParcel(store, household(from), household(to), kYear, code, QStringLiteral("mutat")));
        }
        } catch (const platform::Error &e) {
            // Told to the clerk, who tries again: nothing acknowledged.
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

// Runs a workstation's part again after an error (a table held too long by the others), as the
// clerk who is told and starts again, until the stop file exists.
void untilStopped(const QString &stop, const std::function<void()> &part)
{
    while (!QFile::exists(stop)) {
        try {
            part();
        } catch (const platform::Error &e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    reg::RegisterContext context;
    context.DataFolder = args.at(1);
    context.UserLabel = QStringLiteral("W");
    sql::Database db(QDir(args.at(1)).filePath(QStringLiteral("../Sql%1").arg(QCoreApplication::applicationPid())));
    context.Db = &db;
    if (args.at(0) == u"start" && args.size() == 3)
        untilStopped(args.at(2), [&] {
            while (!QFile::exists(args.at(2)))
                context.ResetIdCounters();
        });
    else if (args.at(0) == u"work" && args.size() == 7)
        untilStopped(args.at(2), [&] {
            work(context, args.at(2), args.at(3).toInt(), args.at(4).toLongLong(), args.at(5).toLongLong(),
                 args.at(6).toLongLong());
        });
    else
        return 2;
    return 0;
}
