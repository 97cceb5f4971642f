// The editor's own actions: TChapterSave on the chapter-7 page, positions:: add and delete,
// records:: contract add and delete and parcel move, each logging as the editor does.
#include "bench/workstations/OurWorkstation.h"

#include "core/register/RegisterContext.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/logic/ChapterCells.h"
#include "editor/positions/Positions.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/Volumes.h"
#include "editor/save/ChapterSave.h"
#include "platform/sql/Database.h"
#include "records/contracts/Contracts.h"
#include "records/parcels/ParcelActions.h"

#include <QDate>
#include <QDir>
#include <QWidget>

namespace workstations {

namespace {

records::Household householdOf(qint64 idid)
{
    records::Household h;
    h.idid = idid;
    h.rol = QStringLiteral("1");
    h.locality = QStringLiteral("SAT");
    h.registerType = QStringLiteral("1");
    h.volume = QStringLiteral("1");
    h.position = QStringLiteral("1");
    h.name = QStringLiteral("BENCH");
    return h;
}

} // namespace

Tally RunOurs(const QString &rootFolder, const QString &data, int worker, int workers, int seconds,
              const std::function<void()> &ready)
{
    const QDir root(rootFolder);
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = data;
    context.LocalDataFolder = data;
    context.UserLabel = QStringLiteral("bench%1").arg(worker);
    context.Db = &db;
    positions::RegisterStore store{context, positions::registerYears(), root.filePath(QStringLiteral("Adev")), {}};

    const chapters::ChapterInfo &chapter = chapters::info(chapters::Chapter::Cap7);
    QList<qint64> all;
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT IDID FROM %1 WHERE ANUL = ? ORDER BY IDID").arg(store.table(QStringLiteral("Cap7"))), {kYear});
    for (rows.first(); !rows.eof(); rows.next())
        all.append(rows.value(0).toLongLong());
    const QList<qint64> mine = ShareOf(all, worker, workers);
    // Parcels of the share, each moved once to the next household of the share.
    QList<QPair<qint64, qint64>> parcels;
    sql::Dataset parcelRows = db.select(
        QStringLiteral("SELECT IDID, RAND FROM %1 WHERE ANUL = ? ORDER BY IDID, RAND").arg(store.table(QStringLiteral("Cap2B"))),
        {kYear});
    for (parcelRows.first(); !parcelRows.eof(); parcelRows.next())
        if (mine.contains(parcelRows.value(0).toLongLong()))
            parcels.append({parcelRows.value(0).toLongLong(), parcelRows.value(1).toLongLong()});

    const positions::VolumeRow volume =
        positions::FindVolume(store,
                              db.scalar(QStringLiteral("SELECT LOCALIT FROM %1 ORDER BY IDVOL").arg(store.table(QStringLiteral("Volume"))))
                                  .toString(),
                              1, 1)
            .value();
    const positions::NewPosition position{volume.idVol, 9000 + worker, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019};

    QWidget owner;
    TChapterGrids grids(&owner, {});
    TChapterSave::Environment env;
    env.context = &context;
    env.grid = [&](chapters::Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
    TChapterSave save(env);
    TNiceGrid &grid = *grids.Grid(chapter.id);

    QString addedPosition;
    qint64 addedContract = 0;
    int nextParcel = 0;
    return RunMix(seconds, ready, [&](Action action, int round) {
        const qint64 household = mine[round % mine.size()];
        const qint64 other = mine[(round + 1) % mine.size()];
        switch (action) {
        case Action::ChapterSave: {
            const QList<QStringList> cells = editor::ReadChapterCells(db, data, chapter, household, kYear);
            for (int r = 0; r < cells.size(); ++r)
                for (int c = 0; c < cells[r].size(); ++c)
                    grid.SetCells(c + 2, r, cells[r][c]);
            save.Loaded(chapter.id, QString::number(household), QString::number(kYear));
            grid.SetCells(2, 3, QString::number(round % 50 + 1));
            ChapterEdit edit;
            edit.idid = QString::number(household);
            edit.year = QString::number(kYear);
            edit.rol = QStringLiteral("1");
            edit.householdName = QStringLiteral("BENCH");
            edit.chapter = chapter.id;
            edit.column = 2;
            edit.row = 3;
            return save.Save(edit);
        }
        case Action::PositionAdd:
            addedPosition = positions::AddPosition(store, volume, position, false);
            return true;
        case Action::PositionDelete:
            if (addedPosition.isEmpty())
                return false;
            positions::DeletePosition(store,
                                      {addedPosition, position.poz, position.rol, 0, position.anulat, position.anulIn,
                                       false, volume},
                                      false);
            addedPosition.clear();
            return true;
        case Action::ContractAdd: {
            records::Contract c;
            c.giver = household;
            c.taker = other;
            c.giverName = QStringLiteral("GIVER");
            c.takerName = QStringLiteral("TAKER");
            c.number = QStringLiteral("B%1").arg(round);
            c.signedOn = QDate(kYear, 1, 10);
            c.per0 = QDate(kYear, 1, 10);
            c.per1 = QDate(kYear + 3, 1, 10);
            c.area = Currency::fromInt(1);
            c.parcel.categ = 1;
            addedContract = records::AddContract(store, records::ContractKind::Lease, householdOf(household), c);
            return true;
        }
        case Action::ContractDelete:
            return addedContract != 0
                   && records::DeleteContract(store, records::ContractKind::Lease, householdOf(household),
                                              std::exchange(addedContract, 0));
        case Action::ParcelMove: {
            if (nextParcel >= parcels.size())
                return false;
            const auto [from, code] = parcels[nextParcel++];
            const qint64 to = mine[(mine.indexOf(from) + 1) % mine.size()];
            records::MoveParcel(store, householdOf(from), householdOf(to), kYear, code, QStringLiteral("m"));
            return true;
        }
        }
        return false;
    });
}

} // namespace workstations
