/*
 * Adds the positions of a backup archive to the register. OpenBackup unpacks the archive into a
 * temporary folder and upgrades it there; CountBackup pairs the positions both sides have in
 * BazaComuna; MergeBackup shifts the archive's ids past ours and copies table by table in one
 * action; DropUnpackFolder clears up. CountBackup must run before MergeBackup on the same folder,
 * since the merge reads BazaComuna to know which positions to replace or leave out. The two work
 * tables live in the unpack folder and go with it.
 */
#include "maintenance/merge/BackupMerge.h"

#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ProductName.h"
#include "core/upgrade/UpgradeDatabase.h"
#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Transaction.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace maint {

namespace {

const QString kVolume = QStringLiteral("Volume");
const QString kIdentificare = QStringLiteral("Identificare");
const QString kCommon = QStringLiteral("BazaComuna");
const QString kCommonVolumes = QStringLiteral("BazaVol");

// The record id of each table that has one of its own, and the counter that hands it out.
const QHash<QString, QString> &recordIds()
{
    static const QHash<QString, QString> ids = {
        {QStringLiteral("CAP12"), QStringLiteral("ID12")},   {QStringLiteral("CAP13"), QStringLiteral("ID13")},
        {QStringLiteral("CAP14"), QStringLiteral("ID14")},   {QStringLiteral("CAP15A"), QStringLiteral("ID15A")},
        {QStringLiteral("CAP15B"), QStringLiteral("ID15B")}, {QStringLiteral("CAP16"), QStringLiteral("NRMENT")},
        {QStringLiteral("ADEVELIB"), QStringLiteral("IDADEVEL")},
    };
    return ids;
}

bool isContractTable(const QString &table)
{
    return table.compare(QLatin1String("Cap15A"), Qt::CaseInsensitive) == 0
           || table.compare(QLatin1String("Cap15B"), Qt::CaseInsensitive) == 0;
}

QString tableIn(const QString &folder, const QString &name) { return sql::table(schema::tableFile(folder, name)); }

// The positions of a folder with the place of their volume.
QString positionsOf(const QString &folder)
{
    return QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.IDID FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL")
        .arg(tableIn(folder, kIdentificare), tableIn(folder, kVolume));
}

// A closed range of ids. It starts empty, with high below low, and that state is what takeShift
// tests.
struct Range {
    qint64 low = 0;
    qint64 high = -1;
    bool empty() const { return high < low; }
    void widen(const QVariant &lowValue, const QVariant &highValue)
    {
        // MIN and MAX over a table without rows are null, so such a table leaves the range as it
        // was.
        if (lowValue.isNull() || highValue.isNull())
            return;
        const qint64 l = lowValue.toLongLong(), h = highValue.toLongLong();
        if (empty()) {
            low = l;
            high = h;
        } else {
            // 5 to 9 widened by 3 to 7 gives 3 to 9.
            low = std::min(low, l);
            high = std::max(high, h);
        }
    }
};

Range rangeOf(sql::Database &db, const QString &tableFile, const QString &column)
{
    sql::Dataset d = db.select(QStringLiteral("SELECT MIN(\"%1\"), MAX(\"%1\") FROM %2").arg(column, sql::table(tableFile)));
    Range r;
    r.widen(d.value(0), d.value(1));
    return r;
}

// The shift that moves the range just past the counter's ids, taken under the settings lock:
// added to every id of the range.
qint64 takeShift(const reg::RegisterContext &context, const QString &counter, const Range &range)
{
    // Without ids to move, none are taken from the counter.
    if (range.empty())
        return 0;
    // For archive ids 1 to 40 the counter hands out 40 ids; if the first is 501 the shift is 500,
    // and the rows become 501 to 540. Gaps between the archive's ids are kept, so the whole span
    // is reserved and not just the ids in use.
    const qint64 first = settings::takeIds(context.SettingsFile(), counter, range.high - range.low + 1).whole();
    return first - range.low;
}

// The brackets are for a negative shift, which arises when the archive's ids lie above our
// counter: 900 moved to 501 is a shift of -399.
QString shifted(const QString &column, qint64 shift) { return QStringLiteral("S.\"%1\" + (%2)").arg(column).arg(shift); }

// The archive's columns that our shape of the table has too, in our spelling; the others are
// left out and named in `leftOut`.
QStringList sharedColumns(sql::Database &db, const QString &unpackFile, const QString &table, QStringList &leftOut)
{
    // The names end up inside quoted SQL identifiers, so just letters, digits and underscores are
    // let through.
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QHash<QString, QString> ours;
    for (const dbf::Column &column : schema::shapeOf(table))
        ours.insert(column.name.toUpper(), column.name);
    QStringList shared;
    for (const dbf::Column &column : db.columns(unpackFile)) {
        const auto found = ours.constFind(column.name.toUpper());
        // Names are matched without regard to case, and a second archive column that maps to the
        // same one of ours is left out, since an INSERT may name a column once.
        if (found != ours.constEnd() && validName.match(column.name).hasMatch() && !shared.contains(*found))
            shared << *found;
        else
            leftOut << table.toUpper() + QLatin1Char('.') + column.name;
    }
    return shared;
}

// Keeps the failed statement for diagnosis, replacing the text of an earlier failure. When the
// file cannot be opened nothing is reported, so the merge's own error still reaches the user.
void writeErrorFile(const reg::RegisterContext &context, const QString &text)
{
    QSaveFile file(QDir(context.ProgramFolder).filePath(QStringLiteral("HalmexError.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

struct Shifts {
    qint64 volume = 0;
    qint64 position = 0;
    QHash<QString, qint64> record; // by table, upper case
};

// The statement that copies one unpacked table into the data folder's.
QString copyStatement(const reg::RegisterContext &context, const QString &unpackFolder, const QString &table,
                      const QStringList &columns, const Shifts &shifts, bool replace)
{
    // The archive positions to be copied: all of them when replacing, and in keep mode those
    // without a partner in BazaComuna. The NOT IN works because CountBackup stores no null ids
    // there; a single null would make it match nothing.
    const QString unpackedPositions =
        replace ? QStringLiteral("SELECT IDID FROM %1").arg(tableIn(unpackFolder, kIdentificare))
                : QStringLiteral("SELECT IDID FROM %1 WHERE IDID NOT IN (SELECT IDIDI FROM %2)")
                      .arg(tableIn(unpackFolder, kIdentificare), tableIn(unpackFolder, kCommon));
    const QString upper = table.toUpper();
    const QString recordId = recordIds().value(upper);
    QString from = tableIn(unpackFolder, table) + QStringLiteral(" S");
    QString where;
    QStringList sources;
    // One source expression per column, in the order of columns, so that the SELECT list lines up
    // with the INSERT list.
    for (const QString &column : columns) {
        const QString c = column.toUpper();
        // Volumes copied as new ones always get the shifted id. The next case, a position's
        // reference to its volume, must agree with it: our own id where we have that volume, the
        // same shift otherwise.
        if (c == QLatin1String("IDVOL") && upper == QLatin1String("VOLUME"))
            sources << shifted(column, shifts.volume);
        else if (c == QLatin1String("IDVOL"))
            sources << QStringLiteral("COALESCE(C.IDIDO, %1)").arg(shifted(column, shifts.volume));
        else if (c == QLatin1String("IDID"))
            sources << shifted(column, shifts.position);
        else if (c == QLatin1String("IDID2") && isContractTable(table) && !replace)
            sources << QStringLiteral("COALESCE(C.IDIDO, %1)").arg(shifted(column, shifts.position));
        else if (c == QLatin1String("IDID2") && isContractTable(table))
            sources << shifted(column, shifts.position);
        else if (c == recordId)
            sources << shifted(column, shifts.record.value(upper));
        else
            sources << QStringLiteral("S.\"%1\"").arg(column);
    }
    // A volume listed in BazaVol exists here already, and its positions are attached to ours
    // instead.
    if (upper == QLatin1String("VOLUME")) {
        where = QStringLiteral("S.IDVOL NOT IN (SELECT IDIDI FROM %1)").arg(tableIn(unpackFolder, kCommonVolumes));
        // Keep mode leaves out the volumes whose every position is ours already.
        if (!replace)
            where += QStringLiteral(" AND S.IDVOL IN (SELECT IDVOL FROM %1 WHERE IDID IN (%2))")
                         .arg(tableIn(unpackFolder, kIdentificare), unpackedPositions);
    } else {
        // BazaVol has one row for each archive volume, so this join cannot double a position. In
        // the contract case below, MIN with GROUP BY gives the same assurance for BazaComuna,
        // which may pair an archive position with several of ours.
        if (upper == QLatin1String("IDENTIFICARE"))
            from += QStringLiteral(" LEFT JOIN %1 C ON C.IDIDI = S.IDVOL").arg(tableIn(unpackFolder, kCommonVolumes));
        else if (isContractTable(table) && !replace)
            from += QStringLiteral(" LEFT JOIN (SELECT IDIDI, MIN(IDIDO) AS IDIDO FROM %1 GROUP BY IDIDI) C ON C.IDIDI = S.IDID2")
                        .arg(tableIn(unpackFolder, kCommon));
        // Rows of no position of the archive would land on ids of ours.
        where = QStringLiteral("S.IDID IN (%1)").arg(unpackedPositions);
    }
    QStringList quoted;
    for (const QString &column : columns)
        quoted << QStringLiteral("\"%1\"").arg(column);
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
        .arg(tableIn(context.DataFolder, table), quoted.join(QLatin1Char(',')), sources.join(QLatin1Char(',')), from, where);
}

// Our spelling of a register table's name, for its file.
QString fileName(const QString &upperName)
{
    // TableNames and the keys of recordIds need not be spelled as the schema spells its files, so
    // names go through here before a path is built.
    for (const QString &name : schema::creationOrder())
        if (name.compare(upperName, Qt::CaseInsensitive) == 0)
            return name;
    return upperName;
}

// IDIDO holds the id on our side and IDIDI the archive's, for positions and for volumes alike.
void createWorkTable(sql::Database &db, const QString &folder, const QString &name)
{
    db.execute(QStringLiteral("CREATE TABLE %1 (IDIDO DECIMAL(10,0), IDIDI DECIMAL(10,0))").arg(tableIn(folder, name)));
}

} // namespace

// The register's tables without the last two of TableNames, in the schema's spelling. The order is
// also the order of copying.
const QStringList &MergedTables()
{
    static const QStringList tables = [] {
        QStringList names;
        for (const QString &name : TableNames().mid(0, TableCount - 2))
            names << fileName(name);
        return names;
    }();
    return tables;
}

// Hands back either a folder or a message for the user. The caller owns the folder and gives it to
// DropUnpackFolder when done; on a refusal or an exception it has been removed here already.
OpenedBackup OpenBackup(const reg::RegisterContext &context, const QString &archiveFile)
{
    const QFileInfo info(archiveFile);
    if (info.suffix() != QLatin1String("hbk"))
        return {{}, QStringLiteral("Fisierul %1 nu are extensia .hbk!\rDeci nu este salvare Halmex!").arg(info.fileName())};
    const QString folder = context.NewTempFolder(QStringLiteral("Kvx"));
    if (folder.isEmpty())
        return {{}, QStringLiteral("\rNu pot scrie pe harddisk!")};
    try {
        if (hbk::ReadArchive(archiveFile, folder).code != 0) {
            DropUnpackFolder(context, folder);
            return {{}, QStringLiteral("Salvarea indicata este defecta!")};
        }
        // One missing table refuses the whole archive, because the later steps open these tables
        // without asking again.
        for (const QString &name : TableNames().mid(0, TableCount - 2)) {
            if (!dbf::tableExists(schema::tableFile(folder, fileName(name)))) {
                DropUnpackFolder(context, folder);
                return {{}, QStringLiteral("Lipseste fisierul %1.dbf din salvarea indicata!").arg(name)};
            }
        }
        // The copy is brought to our version in its own folder; our data folder is not touched.
        reg::RegisterContext unpacked = context;
        unpacked.DataFolder = folder;
        // The current version as a number: one whole unit plus the minor version in the smallest
        // units of Currency. A different version in either direction starts the upgrade.
        const Currency ours = Currency::fromUnits(Currency::kScale + kMinorVersion);
        if (unpacked.ReadSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver) != ours)
            upgrade::UpgradeDatabase(unpacked);
    } catch (...) {
        DropUnpackFolder(context, folder);
        throw;
    }
    return {folder, {}};
}

// Counts the archive's positions and fills BazaComuna with the pairs that stand at the same
// locality, type, volume and position number. A position whose volume row is missing drops out of
// the join and is not counted.
BackupCounts CountBackup(const reg::RegisterContext &context, const QString &unpackFolder)
{
    sql::Database &db = context.Database(QStringLiteral("Adaugare date din salvare"));
    BackupCounts counts;
    counts.positions = db.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) P").arg(positionsOf(unpackFolder))).toLongLong();
    const QString common = tableIn(unpackFolder, kCommon);
    if (!dbf::tableExists(schema::tableFile(unpackFolder, kCommon)))
        createWorkTable(db, unpackFolder, kCommon);
    // Emptied first, so that counting again on the same folder does not double the pairs.
    db.execute(QStringLiteral("DELETE FROM %1").arg(common));
    db.execute(QStringLiteral("INSERT INTO %1 (IDIDO, IDIDI) SELECT O.IDID, A.IDID FROM (%2) O JOIN (%3) A "
                              "ON O.LOCALIT = A.LOCALIT AND O.TIPRA = A.TIPRA AND O.VOLUM = A.VOLUM AND O.POZ = A.POZ "
                              "WHERE O.IDID IS NOT NULL AND A.IDID IS NOT NULL")
                   .arg(common, positionsOf(context.DataFolder), positionsOf(unpackFolder)));
    // Counts pairs: if two of our positions stand at one place, an archive position at that place
    // counts twice.
    counts.common = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(common)).toLongLong();
    return counts;
}

void MergeBackup(const reg::RegisterContext &context, const QString &unpackFolder, const BackupCounts &counts,
                 bool replace, const std::function<void(const QString &phase)> &step)
{
    sql::Database &db = context.Database(QStringLiteral("Adaugare date din salvare"));
    // step may be empty. A merge that runs straight through calls it once after the ids, once with
    // the phase text and once after each table, which is the number of tables plus 2.
    auto tick = [&step](const QString &phase = {}) {
        if (step)
            step(phase);
    };
    const QStringList &tables = MergedTables();
    if (!dbf::tableExists(schema::tableFile(unpackFolder, kCommonVolumes)))
        createWorkTable(db, unpackFolder, kCommonVolumes);

    // The archive's ids moved past ours, the counters past them, before any row is copied.
    Shifts shifts;
    Range volumes = rangeOf(db, schema::tableFile(unpackFolder, kVolume), QStringLiteral("IDVOL"));
    const Range positionVolumes = rangeOf(db, schema::tableFile(unpackFolder, kIdentificare), QStringLiteral("IDVOL"));
    // Positions may name a volume id that has no row in Volume. Counting their ids in keeps the
    // shifted reference inside the reserved span, where it cannot meet a volume of ours.
    volumes.widen(positionVolumes.empty() ? QVariant() : QVariant(positionVolumes.low),
                  positionVolumes.empty() ? QVariant() : QVariant(positionVolumes.high));
    // The ids are taken before the action starts and are not handed back if the copy fails; that
    // leaves a gap in the numbering but no id used twice.
    shifts.volume = takeShift(context, QStringLiteral("IDVOL"), volumes);
    shifts.position = takeShift(context, QStringLiteral("IDID"),
                                rangeOf(db, schema::tableFile(unpackFolder, kIdentificare), QStringLiteral("IDID")));
    for (auto it = recordIds().constBegin(); it != recordIds().constEnd(); ++it)
        shifts.record.insert(it.key(), takeShift(context, it.value(),
                                                 rangeOf(db, schema::tableFile(unpackFolder, fileName(it.key())), it.value())));
    tick();

    QStringList leftOut;
    QList<QStringList> columns;
    // columns runs parallel to tables: the copy loop reads both by the same index.
    for (const QString &table : tables)
        columns << sharedColumns(db, schema::tableFile(unpackFolder, table), table, leftOut);
    const QString common = tableIn(unpackFolder, kCommon);

    // The deletes, the volume pairing and the copies form one action, so that a failing table does
    // not leave the register with positions removed and not yet replaced.
    sql::asWholeAction(db, [&] {
        if (replace) {
            // The first table is passed over here; volumes have no position id and are dealt with
            // after the loop.
            for (const QString &table : tables.mid(1)) {
                db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDIDO FROM %2)").arg(tableIn(context.DataFolder, table), common));
                // The other party's row of a contract with a position replaced goes with it.
                if (isContractTable(table))
                    db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID2 IN (SELECT IDIDO FROM %2)")
                                   .arg(tableIn(context.DataFolder, table), common));
            }
            // Runs after the positions are gone, so it removes volumes the replacement has
            // emptied. The inner IS NOT NULL matters: with a null in the list, NOT IN is true for
            // no row and nothing would be deleted.
            db.execute(QStringLiteral("DELETE FROM %1 WHERE IDVOL NOT IN (SELECT IDVOL FROM %2 WHERE IDVOL IS NOT NULL)")
                           .arg(tableIn(context.DataFolder, kVolume), tableIn(context.DataFolder, kIdentificare)));
        }
        tick(QStringLiteral("Injectare date..."));
        // The archive's volumes that we have: their positions join ours.
        const QString commonVolumes = tableIn(unpackFolder, kCommonVolumes);
        db.execute(QStringLiteral("DELETE FROM %1").arg(commonVolumes));
        // Has to follow the deletes above: paired earlier, a volume just removed would still
        // receive positions. Where several of our volumes stand at the same place, MIN settles on
        // one.
        db.execute(QStringLiteral("INSERT INTO %1 (IDIDO, IDIDI) SELECT MIN(D.IDVOL), A.IDVOL FROM %2 D JOIN %3 A "
                                  "ON D.LOCALIT = A.LOCALIT AND D.TIPRA = A.TIPRA AND D.VOLUM = A.VOLUM "
                                  "WHERE A.IDVOL IS NOT NULL AND D.IDVOL IS NOT NULL GROUP BY A.IDVOL")
                       .arg(commonVolumes, tableIn(context.DataFolder, kVolume), tableIn(unpackFolder, kVolume)));
        for (int i = 0; i < tables.size(); ++i) {
            // Reached between two tables and not before the first.
            if (i > 0)
                platform::killPoint("merge-between-tables", tables[i]);
            const QString statement = copyStatement(context, unpackFolder, tables[i], columns[i], shifts, replace);
            try {
                db.execute(statement);
            } catch (const dbf::GiveWay &) {
                throw;
            } catch (const platform::Error &e) {
                writeErrorFile(context, statement + QLatin1Char('\n') + e.message() + QLatin1Char('\n'));
                throw platform::Error(QStringLiteral("Nu am putut adauga tabela %1 din salvare!\rNu s-a adaugat nimic.\r%2")
                                          .arg(tables[i].toUpper(), e.message()));
            }
            tick();
        }
    });

    // Written after the action has ended, so a failed merge leaves no such log row. The columns
    // left out are named here because their data did not come along.
    QString action = QStringLiteral("Adaugare date din salvare: %1 pozitii.").arg(counts.positions);
    if (!leftOut.isEmpty())
        action += QStringLiteral(" Coloane lasate deoparte: ") + leftOut.join(QLatin1Char(','));
    context.WriteLog(QString(), action);
}

void DropUnpackFolder(const reg::RegisterContext &context, const QString &unpackFolder)
{
    // An empty path would make QDir mean the current directory, and the removal below would clear
    // that instead.
    if (unpackFolder.isEmpty())
        return;
    // Windows does not delete a file that is still open, so the database lets go of the files
    // first. Within a transaction this step is skipped.
    if (context.Db && !context.Db->inTransaction())
        for (const QFileInfo &file : QDir(unpackFolder).entryInfoList(QDir::Files))
            context.Db->release(file.absoluteFilePath());
    QDir(unpackFolder).removeRecursively();
}

} // namespace maint
