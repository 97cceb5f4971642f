#include "records/parcels/LandFromParcels.h"

#include "core/helpers/Cap3LandRule.h"
#include "core/log/LogTexts.h"
#include "editor/positions/WholeAction.h"
#include "platform/sql/Database.h"
#include "records/parcels/ParcelRules.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace records {
namespace {

using positions::wholeNumber;

const char *const FamilyPrefix[FamilyCount] = {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"};
constexpr int KeptRows[] = {5, 6, 8, 12};

QString column(int family, int row)
{
    return QLatin1String(FamilyPrefix[family]) + QString::number(row);
}

struct Selection {
    QString from;  // FROM and WHERE of the chosen chapter 2a rows
    QVariantList params;
};

Selection selectionOf(const positions::RegisterStore &store, int year, const LandChoice &choice)
{
    Selection s;
    // A choice can only be met by a household with its identification and volume: then the
    // joins are inner ones, so that the engine starts from the chosen volumes instead of reading
    // every chapter 2a row of the register.
    const bool chosen = !choice.locality.isEmpty() || !choice.registerType.isEmpty() || !choice.volume.isEmpty()
                        || !choice.position.isEmpty();
    s.from = QStringLiteral("FROM %1 A %4JOIN %2 I ON I.IDID = A.IDID %4JOIN %3 V ON V.IDVOL = I.IDVOL WHERE A.ANUL = ?")
                 .arg(store.table(QStringLiteral("Cap2A")), store.table(QStringLiteral("Identificare")),
                      store.table(QStringLiteral("Volume")), chosen ? QString() : QStringLiteral("LEFT "));
    s.params << year;
    const auto condition = [&](const QString &value, const char *where, bool number) {
        if (value.isEmpty())
            return;
        s.from += QStringLiteral(" AND (%1 = ?)").arg(QLatin1String(where));
        s.params << (number ? QVariant(value.toLongLong()) : QVariant(value));
    };
    condition(choice.locality, "V.LOCALIT", false);
    condition(choice.registerType, "V.TIPRA", true);
    condition(choice.volume, "V.VOLUM", true);
    condition(choice.position, "I.POZ", true);
    return s;
}

// A table of the connection's own, gone with the object.
class WorkTable {
public:
    WorkTable(sql::Database &db, const QString &columns) : db_(db)
    {
        db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name()));
        db_.execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(name(), columns));
    }
    ~WorkTable()
    {
        try {
            db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name()));
        } catch (...) {
            // Dropped with the connection at the latest.
        }
    }
    WorkTable(const WorkTable &) = delete;
    WorkTable &operator=(const WorkTable &) = delete;
    QString name() const { return QStringLiteral("temp.LandRebuilt"); }

private:
    sql::Database &db_;
};

// Whether RebuildCap2a keeps a field of the row as it is (the others it computes from the parcels).
bool keptByRebuild(int family, int row, bool otherLocalities)
{
    if (family == Alte)
        return !otherLocalities;
    return std::find(std::begin(KeptRows), std::end(KeptRows), row) != std::end(KeptRows);
}

QString choiceText(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("* indiferent *") : value;
}

} // namespace

int CountLandHouseholds(const positions::RegisterStore &store, int year, const LandChoice &choice)
{
    const Selection s = selectionOf(store, year, choice);
    return int(store.db().scalar(QStringLiteral("SELECT COUNT(*) ") + s.from + QStringLiteral(" AND A.IDID IS NOT NULL"), s.params)
                   .toLongLong());
}

QString LandLogText(const LandChoice &choice)
{
    return logbook::LandRecalcLogText(
        {choiceText(choice.locality), choiceText(choice.registerType), choiceText(choice.volume), choiceText(choice.position)});
}

Cap2aValues RebuildCap2a(const Cap2aValues &existing, const QList<ParcelSums> &sums, bool otherLocalities)
{
    Cap2aValues v{};
    for (int f : {Tot, Loc, Intra, Extra})
        for (int r : KeptRows)
            v[f][r] = existing[f][r];
    if (!otherLocalities)
        v[Alte] = existing[Alte];
    for (const ParcelSums &s : sums) {
        const int r = Cap2aRowOfCategory(s.category);
        if (r == 0)
            continue;
        if (s.inLocality) {
            v[Loc][r] += s.inside + s.outside;
            v[Intra][r] += s.inside;
            v[Extra][r] += s.outside;
        } else if (otherLocalities) {
            v[Alte][r] += s.inside + s.outside;
        }
    }
    for (int n = 1; n <= 18; ++n)
        v[Tot][n] = v[Loc][n] + v[Alte][n];
    const auto copyRow = [&](int to, int from) {
        for (auto &family : v)
            family[to] = family[from];
    };
    if (v[Tot][5] + v[Tot][6] > v[Tot][4]) {
        copyRow(5, 4);
        for (auto &family : v)
            family[6] = 0;
    }
    if (v[Tot][8] > v[Tot][7])
        copyRow(8, 7);
    if (v[Tot][12] > v[Tot][11])
        copyRow(12, 11);
    for (auto &x : v) {
        x[10] = x[1] + x[2] + x[3] + x[4] + x[7] + x[9];
        x[17] = x[11] + x[13] + x[14] + x[15] + x[16];
        x[18] = x[10] + x[17];
    }
    return v;
}

LandReport RecalculateLand(const positions::RegisterStore &store, int year, const LandChoice &choice, const QString &rol)
{
    const Selection s = selectionOf(store, year, choice);
    LandReport report;
    store.log(rol, LandLogText(choice));

    // Only the fields the rebuild keeps are read: the others it computes anew.
    QStringList kept{QStringLiteral("A.IDID")};
    for (int f = 0; f < FamilyCount; ++f)
        for (int n = 1; n <= 18; ++n)
            if (keptByRebuild(f, n, choice.otherLocalities))
                kept << QStringLiteral("A.") + column(f, n);
    sql::Dataset chosen = store.db().select(QStringLiteral("SELECT %1 ").arg(kept.join(QStringLiteral(", "))) + s.from
                                                + QStringLiteral(" AND A.IDID IS NOT NULL ORDER BY A.IDID"),
                                            s.params);
    // The parcels of the chosen households, named by the keys just read (bound as one JSON
    // list), so that the choice is not joined a second time.
    QStringList chosenKeys;
    chosenKeys.reserve(chosen.recordCount());
    {
        const int idid = chosen.fieldIndex(QStringLiteral("IDID"));
        for (chosen.first(); !chosen.eof(); chosen.next()) {
            const QVariant key = chosen.value(idid);
            chosenKeys << (key.typeId() == QMetaType::LongLong ? QString::number(key.toLongLong())
                                                                : QString::number(key.toDouble(), 'g', 17));
        }
    }
    sql::Dataset groups = store.db().select(
        QStringLiteral("SELECT B.IDID, B.CATEG, B.INLOC, SUM(B.SUPIN), SUM(B.SUPEX) FROM %1 B WHERE B.ANUL = ?%2 "
                       "AND B.IDID IN (SELECT value FROM json_each(?)) GROUP BY B.IDID, B.CATEG, B.INLOC ORDER BY B.IDID, B.CATEG")
            .arg(store.table(QStringLiteral("Cap2B")), choice.otherLocalities ? QString() : QStringLiteral(" AND B.INLOC = 'DA'")),
        {year, u'[' + chosenKeys.join(u',') + u']'});
    QHash<qint64, QList<ParcelSums>> sumsOf;
    for (groups.first(); !groups.eof(); groups.next()) {
        const qint64 idid = wholeNumber(groups.value(0));
        const qint64 category = wholeNumber(groups.value(1));
        if (Cap2aRowOfCategory(category) == 0) {
            report.badCategories.append({idid, category});
            continue;
        }
        sumsOf[idid].append({category, groups.value(2).toString().trimmed() == u"DA", wholeNumber(groups.value(3)),
                             wholeNumber(groups.value(4))});
    }

    // The new values go into a work table of the connection first: one UPDATE of each chapter
    // then writes every household, where a statement per household costs a write of its own.
    QStringList written;
    for (int n = 1; n <= 18; ++n)
        for (int f = 0; f < FamilyCount; ++f)
            if (f != Alte || choice.otherLocalities)
                written << column(f, n);
    QStringList assignments;
    for (const QString &c : std::as_const(written))
        assignments << c + QStringLiteral(" = N.") + c;
    const WorkTable work(store.db(), QStringLiteral("IDID INTEGER PRIMARY KEY, ") + written.join(QStringLiteral(" INTEGER, "))
                                       + QStringLiteral(" INTEGER"));
    // Many rows a statement: each statement has a cost of its own beside its rows.
    const qsizetype rowsAtOnce = qMax<qsizetype>(1, 30000 / (written.size() + 1));
    const auto insertOf = [&](qsizetype rows) {
        const QString row = QStringLiteral("(?") + QStringLiteral(", ?").repeated(written.size()) + u')';
        QStringList all(rows, row);
        return QStringLiteral("INSERT INTO %1 VALUES %2").arg(work.name(), all.join(u','));
    };
    const QString insertMany = insertOf(rowsAtOnce);
    // The fields of the chosen rows, by index: a look-up by name for every value of every row
    // would cost more than the rest of the loop.
    const auto fieldOf = [&](const QString &name) {
        const int at = chosen.fieldIndex(name);
        if (at < 0)
            chosen.value(name); // the dataset's own error naming the field
        return at;
    };
    const int ididField = fieldOf(QStringLiteral("IDID"));
    int valueFields[FamilyCount][19] = {};
    for (int f = 0; f < FamilyCount; ++f)
        for (int n = 1; n <= 18; ++n)
            valueFields[f][n] = keptByRebuild(f, n, choice.otherLocalities) ? fieldOf(column(f, n)) : -1;
    positions::asWholeAction(store.db(), [&] {
        // An action that gave way runs again from here.
        store.db().execute(QStringLiteral("DELETE FROM %1").arg(work.name()));
        report.households = 0;
        QVariantList params;
        params.reserve(rowsAtOnce * (written.size() + 1));
        qsizetype rows = 0;
        const auto insertRows = [&] {
            if (rows > 0)
                store.db().execute(rows == rowsAtOnce ? insertMany : insertOf(rows), params);
            params.clear();
            rows = 0;
        };
        for (chosen.first(); !chosen.eof(); chosen.next()) {
            const qint64 idid = wholeNumber(chosen.value(ididField));
            Cap2aValues existing{};
            for (int f = 0; f < FamilyCount; ++f)
                for (int n = 1; n <= 18; ++n)
                    if (valueFields[f][n] >= 0)
                        existing[f][n] = wholeNumber(chosen.value(valueFields[f][n]));
            const Cap2aValues v = RebuildCap2a(existing, sumsOf.value(idid), choice.otherLocalities);
            params << idid;
            for (int n = 1; n <= 18; ++n)
                for (int f = 0; f < FamilyCount; ++f)
                    if (f != Alte || choice.otherLocalities)
                        params << v[f][n];
            if (++rows == rowsAtOnce)
                insertRows();
            ++report.households;
            store.stepBusy();
        }
        insertRows();
        store.db().execute(QStringLiteral("UPDATE %1 AS A SET %2 FROM %3 N WHERE A.IDID = N.IDID AND A.ANUL = ?")
                             .arg(store.table(QStringLiteral("Cap2A")), assignments.join(QStringLiteral(", ")), work.name()),
                         {year});
        store.db().execute(QStringLiteral("UPDATE %1 AS C SET %3 FROM %2 N WHERE C.IDID = N.IDID AND C.ANUL = ?")
                             .arg(store.table(QStringLiteral("Cap3")), work.name(),
                                 landuse::Cap3FromOwnedLand(QStringLiteral("N.LOC10"), QStringLiteral("C"))),
                         {year});
    });
    return report;
}

} // namespace records
