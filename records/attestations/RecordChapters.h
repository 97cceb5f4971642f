#pragma once

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace sql {
class Database;
}
class TExportXLSModel;

// Chapters 12 (producer attestations, Cap12), 13 (succession mentions, Cap13) and 14
// (pre-emptions, Cap14) of a household: rows with an id of their own from the counters, no
// register year, no log row.
namespace records {

enum class RecordChapter { Attestations = 12, Successions = 13, PreEmptions = 14 };

struct RecordChapterInfo {
    QString table;       // "Cap12"
    QString idColumn;    // "ID12", also the counter
    QStringList columns; // every column but IDID and the id, in table order
};
const RecordChapterInfo &InfoOf(RecordChapter chapter);
QString TableFileOf(const QString &dataFolder, RecordChapter chapter);

// Column -> value: texts as QString, dates as QDate, SUPRAF and PRET as double.
using RecordValues = QVariantMap;

// The row of an id (empty when there is none).
RecordValues ReadRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id);
// One row of the household with the id and every column of the chapter.
void InsertRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 idid, qint64 id,
                  const RecordValues &values);
// Every column but IDID and the id, on the row of the id.
void UpdateRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id, const RecordValues &values);
void DeleteRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id);

// The first check a record fails, in the dialog's order: the column it is about and the message.
struct RecordProblem {
    QString column;
    QString message;
};
std::optional<RecordProblem> CheckRecord(RecordChapter chapter, const RecordValues &values, const QDate &today);

// A member as the succession lists show it: NUME, INIT with a period, PRENUME, without the lone
// period of an empty INIT.
QString MemberName(const QString &nume, const QString &init, const QString &prenume);

// The lists of the succession dialog: the household's members marked deceased and the living
// ones for the year, and the notaries already named anywhere in Cap13.
struct SuccessionLists {
    QStringList deceased, living, notaries;
};
SuccessionLists ReadSuccessionLists(sql::Database &db, const QString &dataFolder, qint64 idid, int year);

// The household's attestations written into the chapter-12 template and opened as the next
// report; false when the template could not be written out.
bool ExportCap12(TExportXLSModel &filler, sql::Database &db, const QString &dataFolder, const QString &templateCopy,
                 qint64 idid);

} // namespace records
