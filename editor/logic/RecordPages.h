#pragma once

#include "core/mentions/MentionStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace sql {
class Database;
class Dataset;
}

// What the record pages of the editor read for one household: their queries and filters, the
// three display rows of each building and the chapter-16 mentions joined from their slices.
namespace editor {

struct PageQuery {
    QString statement;
    QVariantList params;
    QString filter; // the dataset filter, switched on when not empty
};

PageQuery DeclarationQuery(const QString &dataFolder, qint64 idid, int year);   // P2
PageQuery MembersQuery(const QString &dataFolder, qint64 idid, int year);       // P3
// Chapters 12 to 15b: every column of the table for the household, ordered by its record id.
PageQuery RecordListQuery(const QString &dataFolder, const QString &table, const QString &idColumn, qint64 idid);

enum class ActiveContracts { Today = 1, RegisterYear = 2 };
// The dataset filter of the contracts active today or in the register year; empty for another kind.
QString ActiveContractsFilter(int kind, int year, const QDate &today);

// One display row of page P21: three stand for one building of Cap11.
struct BuildingRow {
    QString address, zone, title;
    qint64 code = 0;
    QStringList values; // the five register years
    QString details, file;
};
// The rows of the buildings, read from Cap11 rows in RAND order.
QList<BuildingRow> BuildingDisplayRows(sql::Dataset &buildings);
// Makes the temporary buildings table at file and writes the rows into it.
void WriteBuildingTable(sql::Database &db, const QString &file, const QList<BuildingRow> &rows);
PageQuery BuildingsQuery(const QString &dataFolder, qint64 idid);

// One chapter-16 mention joined from its slices (the storage is core/mentions).
using Mention = mentions::StoredMention;
PageQuery MentionsQuery(const QString &dataFolder, qint64 idid);
// Consecutive rows of one NRMENT form one mention, in the order read.
QList<Mention> JoinMentionSlices(sql::Dataset &slices);

} // namespace editor
