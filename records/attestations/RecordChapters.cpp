/*
 * Reads, writes, checks and exports the household records of three chapter tables. InfoOf
 * describes a chapter by its table, id column and ordered columns, and the four row functions
 * build their SQL from that description, so a column added there reaches reading, inserting and
 * updating alike. Table and column names are joined into the SQL text, while ids and field values
 * are bound to question marks. CheckRecord works on the values alone, without the database. The
 * succession lists and the chapter-12 export run queries of their own on the same data folder.
 */
#include "records/attestations/RecordChapters.h"

#include "core/resources/Resources.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFile>

namespace records {

namespace {

// The table's file path in the form sql::table gives it for SQL text; a table name cannot be bound
// as a parameter.
QString quoted(const QString &dataFolder, RecordChapter chapter)
{
    return sql::table(TableFileOf(dataFolder, chapter));
}

} // namespace

// The descriptions are function-local statics, so the returned reference stays valid for the whole
// run and callers may keep it. The ids follow the tables: Cap12 has ID12, Cap13 has ID13.
const RecordChapterInfo &InfoOf(RecordChapter chapter)
{
    static const RecordChapterInfo cap12{QStringLiteral("Cap12"), QStringLiteral("ID12"),
                                         {"AVIZNR", "AVIZDATA", "PROD1", "PROD2", "PROD3", "PROD4", "ATESTNR", "ATESTDATA",
                                          "CARSERIA", "CARNR", "CARDATA"}};
    static const RecordChapterInfo cap13{QStringLiteral("Cap13"), QStringLiteral("ID13"),
                                         {"NUMED", "DATAD", "NUMES", "LOCS", "STRNR", "NRINREG", "DATAINREG", "SPN"}};
    static const RecordChapterInfo cap14{QStringLiteral("Cap14"), QStringLiteral("ID14"),
                                         {"NRO", "DATAO", "SUPRAF", "CARTE", "NRAVIZ", "DATAAVIZ", "NRADEV", "DATAADEV",
                                          "NUMEC", "PRET"}};
    switch (chapter) {
    case RecordChapter::Attestations: return cap12;
    case RecordChapter::Successions: return cap13;
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case RecordChapter::PreEmptions: break;
    }
    return cap14;
}

QString TableFileOf(const QString &dataFolder, RecordChapter chapter)
{
    return QDir(dataFolder).filePath(InfoOf(chapter).table + QStringLiteral(".dbf"));
}

RecordValues ReadRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id)
{
    const RecordChapterInfo &info = InfoOf(chapter);
    // The two-text form of arg fills both places in one pass, so a percent sign in the folder's
    // path is not taken for a placeholder.
    sql::Dataset rows =
        db.select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(dataFolder, chapter), info.idColumn), {id});
    RecordValues values;
    rows.first();
    if (rows.eof())
        return values;
    // Only the described columns are copied: IDID and the id never enter the map, which can go
    // back to UpdateRecord as it is.
    for (const QString &column : info.columns)
        values.insert(column, rows.value(column));
    return values;
}

void InsertRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 idid, qint64 id,
                  const RecordValues &values)
{
    const RecordChapterInfo &info = InfoOf(chapter);
    // The parameters follow the column list of the statement: IDID, the id, then the chapter's
    // columns. A value absent from the map is bound as an invalid QVariant, so the count still
    // matches the marks.
    QVariantList params{idid, id};
    for (const QString &column : info.columns)
        params << values.value(column);
    // One mark for each column plus two for IDID and the id. Cap12 has 11 columns: 12 repeats and
    // the closing mark make 13.
    const QString marks = QStringLiteral("?, ").repeated(info.columns.size() + 1) + QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, %2, %3) VALUES (%4)")
                   .arg(quoted(dataFolder, chapter), info.idColumn, info.columns.join(QStringLiteral(", ")), marks),
               params);
}

void UpdateRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id, const RecordValues &values)
{
    const RecordChapterInfo &info = InfoOf(chapter);
    QStringList sets;
    QVariantList params;
    // Every column is set, even one the map lacks, so the caller must pass the full record and not
    // just the changed values.
    for (const QString &column : info.columns) {
        sets << column + QStringLiteral(" = ?");
        params << values.value(column);
    }
    // The id comes last because its mark stands in WHERE, after all the marks of SET.
    params << id;
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(quoted(dataFolder, chapter), sets.join(QStringLiteral(", ")), info.idColumn),
               params);
}

void DeleteRecord(sql::Database &db, const QString &dataFolder, RecordChapter chapter, qint64 id)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(dataFolder, chapter), InfoOf(chapter).idColumn), {id});
}

std::optional<RecordProblem> CheckRecord(RecordChapter chapter, const RecordValues &values, const QDate &today)
{
    // A missing key reads as an empty text, so absent, empty and blank values all count as not
    // filled in.
    const auto empty = [&](const char *column) { return values.value(QLatin1String(column)).toString().trimmed().isEmpty(); };
    switch (chapter) {
    case RecordChapter::Attestations:
        if (empty("AVIZNR"))
            return RecordProblem{QStringLiteral("AVIZNR"), QStringLiteral("Nu ati scris Numarul avizului!")};
        break;
    case RecordChapter::Successions:
        if (empty("NUMED"))
            return RecordProblem{QStringLiteral("NUMED"), QStringLiteral("Lipseste Numele defunctului!")};
        // The death must lie before today: with today the 15th, the 15th is refused and the 14th
        // passes.
        if (!(values.value(QStringLiteral("DATAD")).toDate() < today))
            return RecordProblem{QStringLiteral("DATAD"), QStringLiteral("Asta inca n-a murit!")};
        if (empty("NUMES"))
            return RecordProblem{QStringLiteral("NUMES"), QStringLiteral("Lipseste Numele succesibilului!")};
        if (empty("NRINREG"))
            return RecordProblem{QStringLiteral("NRINREG"), QStringLiteral("Lipseste Numarul de inregistrare!")};
        break;
    case RecordChapter::PreEmptions:
        // A missing or non-numeric area converts to 0 and is refused like a typed 0.
        if (values.value(QStringLiteral("SUPRAF")).toDouble() == 0)
            return RecordProblem{QStringLiteral("SUPRAF"), QStringLiteral("Lipseste Suprafata!")};
        break;
    }
    return std::nullopt;
}

QString MemberName(const QString &nume, const QString &init, const QString &prenume)
{
    // "Pop", "I", "Ana" give "Pop I. Ana". With an empty INIT the text is first "Pop . Ana", and
    // removing the space with its period leaves "Pop Ana".
    QString name = nume.trimmed() + QLatin1Char(' ') + init.trimmed() + QStringLiteral(". ") + prenume.trimmed();
    name.replace(QStringLiteral(" ."), QString());
    return name.simplified();
}

SuccessionLists ReadSuccessionLists(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    SuccessionLists lists;
    sql::Dataset members = db.select(QStringLiteral("SELECT NUME, INIT, PRENUME, DECEDAT FROM %1 WHERE IDID = ? AND ANUL = ?")
                                         .arg(sql::table(QDir(dataFolder).filePath(QStringLiteral("Cap1.dbf")))),
                                     {idid, year});
    for (members.first(); !members.eof(); members.next()) {
        const QString name = MemberName(members.value(QStringLiteral("NUME")).toString(), members.value(QStringLiteral("INIT")).toString(),
                                        members.value(QStringLiteral("PRENUME")).toString());
        // Only "DA", after trimming, puts a member among the deceased; any other mark, a blank one
        // included, means living.
        QStringList &list = members.value(QStringLiteral("DECEDAT")).toString().trimmed() == QLatin1String("DA") ? lists.deceased : lists.living;
        // Two members with the same composed name show as one entry.
        if (!list.contains(name))
            list << name;
    }
    // Read without a household or year condition, so the notaries come from the whole table.
    sql::Dataset spn = db.select(QStringLiteral("SELECT DISTINCT SPN FROM %1 ORDER BY SPN").arg(quoted(dataFolder, RecordChapter::Successions)));
    for (spn.first(); !spn.eof(); spn.next()) {
        const QString value = spn.value(QStringLiteral("SPN")).toString().trimmed();
        // DISTINCT compares the stored texts; after trimming, two of them can become equal, hence
        // the second test here.
        if (!value.isEmpty() && !lists.notaries.contains(value))
            lists.notaries << value;
    }
    return lists;
}

// Works on a temporary copy of the template at templateCopy, which is removed after use. The
// result tells whether the template opened; a household without attestations does not make it
// false.
bool ExportCap12(TExportXLSModel &filler, sql::Database &db, const QString &dataFolder, const QString &templateCopy,
                 qint64 idid)
{
    if (templateCopy.isEmpty() || !resources::ExtractResource(QStringLiteral("CAP12"), QStringLiteral("MODEL"), templateCopy, false))
        return false;
    const bool opened = filler.OpenTemplate(templateCopy);
    if (opened) {
        sql::Dataset rows = db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY ID12")
                                          .arg(quoted(dataFolder, RecordChapter::Attestations)),
                                      {idid});
        filler.FillFromDataset(rows);
        filler.SaveReport(true);
    }
    // Reached whether or not the template opened, and only after SaveReport, so the copy exists
    // for as long as the filler works on it.
    QFile::remove(templateCopy);
    return opened;
}

} // namespace records
