/*
 * Repairs the register's tables in a fixed order and reports its findings through the callbacks of
 * a CheckWindow. Run first puts volumes and positions right, then lists the households from the
 * positions that remain, and finally tests the chapter tables against that list. marks_ notes
 * which household has a row for which of five years: the step that removes extra rows fills it and
 * the step that adds missing rows reads it for the same table, so the two must stay together.
 * Steps run in transactions, and a stop is honoured between them, not inside one.
 */
#include "maintenance/check/IntegrityCheck.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/upkeep/UpkeepDates.h"
#include "platform/sql/Database.h"

#include <QDate>
#include <QSet>

namespace maint {

namespace {

const QString kNone = QStringLiteral("Ok! Nu exista!");
const QString kAllGood = QStringLiteral("Toate bune!");

// Ids and years are compared as trimmed text throughout, so padding does not matter and a null
// equals an empty text. Both sides of a lookup must go through here.
QString text(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

// The test column of the zeroing statement: the first column of the chapter's first family, but
// chapter 5a is tested on its trees.
QString zeroingOf(const QString &table)
{
    for (const schema::ChapterShape &shape : schema::chapterShapes()) {
        if (shape.table.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        QStringList sets;
        // Each family gives one column per row number: prefixes A and B with 2 rows make "A1 =
        // 0,A2 = 0,B1 = 0,B2 = 0".
        for (const schema::ChapterFamily &family : shape.families)
            for (int n = 1; n <= shape.rows; ++n)
                sets << QStringLiteral("%1%2 = 0").arg(family.prefix).arg(n);
        const QString test = table.compare(QLatin1String("Cap5A"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("T1")
                                 : shape.families.first().prefix + QLatin1Char('1');
        // With the prefixes above the whole text is "SET A1 = 0,A2 = 0,B1 = 0,B2 = 0 WHERE A1 IS
        // NULL". One null test column stands for an unfilled row, and the statement covers
        // whichever rows match, not just those added in this run.
        return QStringLiteral("SET %1 WHERE %2 IS NULL").arg(sets.join(QLatin1Char(',')), test);
    }
    return {};
}

} // namespace

// Callbacks left out are replaced by ones that do nothing, and a missing stop question by one that
// answers no, so the steps call them without testing.
IntegrityCheck::IntegrityCheck(reg::RegisterContext &context, QStringList years, CheckWindow window)
    : context_(context)
    , years_(std::move(years))
    , window_(std::move(window))
{
    if (!years_.isEmpty())
        firstYear_ = years_.first().toInt();
    auto orNothing = [](auto &call) {
        if (!call)
            call = [](auto...) {};
    };
    orNothing(window_.addLine);
    orNothing(window_.appendToLine);
    orNothing(window_.setLabel);
    orNothing(window_.advance);
    orNothing(window_.pump);
    if (!window_.stopRequested)
        window_.stopRequested = [] { return false; };
}

QString IntegrityCheck::file(const QString &table) const { return schema::tableFile(context_.DataFolder, table); }

// Names that begin with a digit are chapters: "4a1" becomes "Cap4A1", while "Fisiere" and
// "Declaratii" are table names already. The name must not be empty, as its first character is
// read.
QString IntegrityCheck::tableOfName(const QString &name) const
{
    return name.front().isDigit() ? QStringLiteral("Cap") + name.toUpper() : name;
}

// Turns a year into its place in marks_, or -1 outside the five years. With 2020 as first year,
// 2022 gives 2, while 2019 and 2025 give -1. A year that is not a number is taken as 2000. The
// steps that add rows write years_[k] for slot k, so years_ has to be consecutive and ascending
// for both to mean the same year.
int IntegrityCheck::yearSlot(const QVariant &anul) const
{
    bool ok = false;
    int year = text(anul).toInt(&ok);
    if (!ok)
        year = 2000;
    const int k = year - firstYear_;
    return k >= 0 && k < 5 ? k : -1;
}

void IntegrityCheck::numberedLine(const QString &label, const QString &line)
{
    window_.setLabel(label);
    window_.addLine(line);
}

// Deletions get a line of their own; without any, the text is joined to the step's numbered line,
// so nothing may be written between that line and this call.
void IntegrityCheck::reportDeleted(int count, const QString &noneText)
{
    if (count > 0)
        window_.addLine(QStringLiteral(" >>>>   Am sters %1 linii.").arg(count));
    else
        window_.appendToLine(noneText);
}

// Called between transactions, so a stop keeps the steps already committed and abandons none
// halfway.
bool IntegrityCheck::checkpoint()
{
    if (!window_.stopRequested())
        return false;
    context_.WriteLog(QString(), QStringLiteral("Scanare intrerupta la pasul %1.").arg(counter_));
    return true;
}

// Calls remove once for each row in file order and deletes the rows it answered true for; the
// result is their number. Callers rely on that order and on the single call, since their tests
// count down or set marks as they go. The test can read just the columns it was given.
int IntegrityCheck::walk(const QString &tableFile, const QStringList &columns, const std::function<bool(sql::Dataset &)> &remove)
{
    sql::Database &db = context_.Database(QStringLiteral("Verificare integritate"));
    // Only the columns the test reads, in file order: a whole row of a wide chapter costs far
    // more than the test.
    sql::Dataset rows = db.select(QStringLiteral("SELECT rowid AS RECORDID, %1 FROM %2 ORDER BY rowid")
                                      .arg(columns.join(QLatin1Char(',')), sql::table(tableFile)));
    // Rows are collected first and deleted after the reading is over, so the table does not change
    // under the loop. Value 0 is the record number, which the SELECT puts ahead of the named
    // columns.
    QVariantList doomed;
    int seen = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (++seen % 50 == 0)
            window_.pump();
        if (remove(rows))
            doomed << rows.value(0);
    }
    // Record numbers stay put while rows are deleted, so they go in bound chunks.
    constexpr int kChunk = 500;
    // 1200 rows go in three statements of 500, 500 and 200 marks; with nothing to delete the loop
    // does not run.
    for (qsizetype at = 0; at < doomed.size(); at += kChunk) {
        const QVariantList chunk = doomed.mid(at, kChunk);
        QStringList marks(chunk.size(), QStringLiteral("?"));
        db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(sql::table(tableFile), marks.join(QLatin1Char(','))), chunk);
    }
    return int(doomed.size());
}

// Makes one empty set of marks per household, in the order of households_. It has to run again
// whenever that list changes and before each table, or the rows of the previous table would make
// the next one's look like duplicates.
void IntegrityCheck::resetMarks()
{
    marks_ = QList<Marks>(households_.size(), Marks{});
}

IntegrityCheck::End IntegrityCheck::Run()
{
    sql::Database &db = context_.Database(QStringLiteral("Verificare integritate"));
    // Each repairing step lands whole or not at all.
    auto inTransaction = [&db](const std::function<void()> &step) {
        sql::Transaction t(db);
        step();
        t.commit();
    };
    counter_ = 1;
    inTransaction([this] { emptyVolumes(); });
    counter_ = 2;
    inTransaction([this] { duplicateVolumeIds(); });
    counter_ = 3;
    inTransaction([this] { sameVolumeNumbers(); });
    window_.advance();

    // The order matters: positions without a volume go before the households are listed, and phase
    // 2 needs the marks of phase 1. The household list made in step 5 serves all that follows.
    const QList<std::pair<int, std::function<void()>>> early = {
        {4, [this] { positionsWithoutVolume(); }},
        {5, [this] { positionIds(); }},
        {6, [this] { headRowsPhase1(); }},
        {7, [this] { headRowsPhase2(); }},
    };
    for (const auto &[number, step] : early) {
        if (checkpoint())
            return End::Interrupted;
        counter_ = number;
        inTransaction(step);
        window_.advance();
    }
    // From here on the chapter steps number themselves and raise the counter: "Declaratii" is 8,
    // the extra rows of 2a are 9, its missing rows 10, and 2b is 11.
    counter_ = 8;

    // perYear allows one row per household and year; missing also adds the rows that are not
    // there. Missing needs perYear, since marks are set for such tables only: without them a row
    // would be added for every household and year.
    struct Pass {
        QString name;
        bool perYear;
        bool missing;
    };
    QList<Pass> passes = {{QStringLiteral("Declaratii"), true, false}, {QStringLiteral("2a"), true, true},
                          {QStringLiteral("2b"), false, false},        {QStringLiteral("Fisiere"), false, false}};
    for (const char *name : {"3", "4a", "4a1", "4b1", "4b2", "4c", "5A", "5B", "5C", "5D", "6", "7", "8", "9", "10A", "10B"})
        passes << Pass{QLatin1String(name), true, true};
    for (const char *name : {"11", "12", "13", "14", "15A", "15B", "16"})
        passes << Pass{QLatin1String(name), false, false};
    for (const Pass &pass : passes) {
        if (checkpoint())
            return End::Interrupted;
        inTransaction([&] {
            removeExtraRows(pass.name, pass.perYear);
            // Runs after the rows of unknown households and years are gone, so only rows that stay
            // are compared. The building numbers below follow the same order.
            if (pass.name == QLatin1String("Fisiere"))
                duplicateScans();
            if (pass.name == QLatin1String("11"))
                buildingNumbers();
        });
        // Reads the marks that removeExtraRows has just left for this table, so no other pass may
        // come between. The zeroing text is made from the table's name, as the shapes are listed
        // by table.
        if (pass.missing) {
            if (checkpoint())
                return End::Interrupted;
            inTransaction([&] { addMissingRows(pass.name, zeroingOf(tableOfName(pass.name))); });
        }
    }

    // Reached only when all passes are done; an interrupted run returns earlier and leaves the
    // date of the last complete check.
    context_.WriteSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTCHECK"),
                                Currency::fromInt(upkeep::DayNumber(QDate::currentDate())));
    window_.addLine(QStringLiteral(" *** VERIFICARE INCHEIATA ***"));
    window_.setLabel(QStringLiteral("Terminat."));
    context_.WriteLog(QString(), QStringLiteral("Scanare completa."));
    return End::Finished;
}

void IntegrityCheck::emptyVolumes()
{
    sql::Database &db = *context_.Db;
    numberedLine(QStringLiteral("Volume goale..."), QStringLiteral("1. Volume goale..."));
    const QString volumes = sql::table(file(QStringLiteral("Volume")));
    const QString positions = sql::table(file(QStringLiteral("Identificare")));
    // Positions with no usable volume number go first, so that they cannot make a volume look
    // occupied in the count below.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE IDVOL IS NULL OR IDVOL < 1").arg(positions));
    // The left join keeps volumes without positions, and COUNT(B.IDID) skips nulls, so those come
    // out as 0. A volume whose positions all have a null IDID counts as empty too.
    sql::Dataset empty = db.select(QStringLiteral("SELECT A.IDVOL, COUNT(B.IDID) AS NRX FROM %1 A LEFT JOIN %2 B ON B.IDVOL = A.IDVOL "
                                                  "GROUP BY A.IDVOL HAVING COUNT(B.IDID) = 0")
                                       .arg(volumes, positions));
    QSet<QString> ids;
    for (empty.first(); !empty.eof(); empty.next())
        ids << text(empty.value(0));
    if (empty.recordCount() == 0) {
        window_.appendToLine(kNone);
        return;
    }
    window_.appendToLine(QStringLiteral("%1 linii. Reparam...").arg(empty.recordCount()));
    // The first row of each empty volume's id.
    walk(file(QStringLiteral("Volume")), {QStringLiteral("IDVOL")}, [&ids](sql::Dataset &row) { return ids.remove(text(row.value(QStringLiteral("IDVOL")))); });
    window_.addLine(QStringLiteral(" * Reparat *"));
}

// Comes before the renumbering of step 3: copies of one volume usually share place, type and
// number as well, and would otherwise be given new numbers in place of being deleted.
void IntegrityCheck::duplicateVolumeIds()
{
    sql::Database &db = *context_.Db;
    numberedLine(QStringLiteral("Volume dublate..."), QStringLiteral("2. Volume dublate..."));
    sql::Dataset groups = db.select(QStringLiteral("SELECT IDVOL, COUNT(*) AS NRX FROM %1 GROUP BY IDVOL HAVING COUNT(*) > 1")
                                        .arg(sql::table(file(QStringLiteral("Volume")))));
    if (groups.recordCount() == 0) {
        window_.appendToLine(kNone);
        return;
    }
    // Holds how many rows of each id are still to go: an id found 3 times starts at 2, so the
    // first two rows are deleted and the third finds 0 and stays.
    QHash<QString, int> extra;
    for (groups.first(); !groups.eof(); groups.next())
        extra.insert(text(groups.value(0)), groups.value(1).toInt() - 1);
    window_.appendToLine(QStringLiteral("%1 linii. Reparam...").arg(groups.recordCount()));
    // The last row of each group in file order stays.
    walk(file(QStringLiteral("Volume")), {QStringLiteral("IDVOL")}, [&extra](sql::Dataset &row) {
        auto it = extra.find(text(row.value(QStringLiteral("IDVOL"))));
        if (it == extra.end() || *it == 0)
            return false;
        --*it;
        return true;
    });
    window_.addLine(QStringLiteral(" * Reparat *"));
}

void IntegrityCheck::sameVolumeNumbers()
{
    sql::Database &db = *context_.Db;
    numberedLine(QStringLiteral("Volume cu acelasi numar, tip, loc...."), QStringLiteral("3. Volume cu acelasi numar, tip, loc..."));
    const QString volumes = file(QStringLiteral("Volume"));
    // New numbers start above the highest of the whole table, not of one place or type, so they
    // cannot meet a number in use. An empty maximum reads as 0.
    qint64 base = db.scalar(QStringLiteral("SELECT MAX(VOLUM) FROM %1").arg(sql::table(volumes))).toLongLong();
    sql::Dataset groups = db.select(QStringLiteral("SELECT LOCALIT, TIPRA, VOLUM, COUNT(*) AS NRX FROM %1 GROUP BY LOCALIT, TIPRA, "
                                                   "VOLUM HAVING COUNT(*) > 1 ORDER BY LOCALIT, TIPRA, VOLUM")
                                        .arg(sql::table(volumes)));
    if (groups.recordCount() == 0) {
        window_.appendToLine(kNone);
        return;
    }
    window_.appendToLine(QStringLiteral("%1 cazuri. Reparam...").arg(groups.recordCount()));
    // The separator keeps the parts apart: without it place 1 with type 23 and place 12 with type
    // 3 would give the same key.
    auto keyOf = [](const QVariant &loc, const QVariant &tip, const QVariant &vol) {
        return text(loc) + QLatin1Char('\x1f') + text(tip) + QLatin1Char('\x1f') + text(vol);
    };
    QStringList order;
    for (groups.first(); !groups.eof(); groups.next())
        order << keyOf(groups.value(0), groups.value(1), groups.value(2));
    sql::Dataset rows = db.openTable(volumes);
    // All row numbers are gathered before the first edit, because changing VOLUM changes a row's
    // key.
    QHash<QString, QList<int>> members;
    for (rows.first(); !rows.eof(); rows.next())
        members[keyOf(rows.value(QStringLiteral("LOCALIT")), rows.value(QStringLiteral("TIPRA")), rows.value(QStringLiteral("VOLUM")))]
            << rows.recNo();
    for (const QString &key : order) {
        QList<int> group = members.value(key);
        // From the last row back; the first in file order keeps its number.
        while (group.size() > 1) {
            // With a highest number of 40 and three rows sharing 12, the last row becomes 41, the
            // middle one 42 and the first keeps 12.
            rows.moveTo(group.takeLast());
            const QString oldVolume = text(rows.value(QStringLiteral("VOLUM")));
            ++base;
            rows.edit();
            rows.setValue(QStringLiteral("VOLUM"), base);
            rows.post();
            window_.addLine(QStringLiteral(" * AM SCHIMBAT : Loc.%1, TIP %2, VOLUM %3 in Volum: %4 !! *")
                                .arg(text(rows.value(QStringLiteral("LOCALIT"))), text(rows.value(QStringLiteral("TIPRA"))),
                                     oldVolume, QString::number(base)));
        }
    }
    window_.addLine(QStringLiteral(" * Reparat *"));
}

// Uses the volumes left by the first two steps, so positions of a volume deleted there go as well.
// A position with an empty IDVOL goes unless a volume has an empty one too.
void IntegrityCheck::positionsWithoutVolume()
{
    sql::Database &db = *context_.Db;
    numberedLine(QStringLiteral("Identificari fara volum...."), QStringLiteral("4. Identificari fara volum...."));
    sql::Dataset volumes = db.select(QStringLiteral("SELECT DISTINCT IDVOL FROM %1").arg(sql::table(file(QStringLiteral("Volume")))));
    QSet<QString> ids;
    for (volumes.first(); !volumes.eof(); volumes.next())
        ids << text(volumes.value(0));
    const int deleted = walk(file(QStringLiteral("Identificare")), {QStringLiteral("IDVOL")},
                             [&ids](sql::Dataset &row) { return !ids.contains(text(row.value(QStringLiteral("IDVOL")))); });
    if (deleted > 0)
        window_.addLine(QStringLiteral(" * Am sters %1 linii.").arg(deleted));
    else
        window_.appendToLine(kNone);
}

// Cleans the positions and builds the household list in the same walk. IDIDs 5, empty, 5, -1 and 9
// leave 5 and 9 at places 0 and 1 and delete three rows; the first row of an id is the one that
// stays.
void IntegrityCheck::positionIds()
{
    numberedLine(QStringLiteral("IDID dublat sau null in Identificare...."), QStringLiteral("5. Identificari cu IDID dublat sau nul...."));
    households_.clear();
    householdIndex_.clear();
    const int deleted = walk(file(QStringLiteral("Identificare")), {QStringLiteral("IDID")}, [this](sql::Dataset &row) {
        bool ok = false;
        const QString id = text(row.value(QStringLiteral("IDID")));
        const qint64 number = id.toLongLong(&ok);
        if (!ok || number == -1 || householdIndex_.contains(id))
            return true;
        // The index is taken before the id is appended, so it is the id's place in households_
        // and, after resetMarks, in marks_.
        householdIndex_.insert(id, int(households_.size()));
        households_ << id;
        return false;
    });
    resetMarks();
    if (deleted > 0)
        window_.addLine(QStringLiteral(" * Am sters %1 linii.").arg(deleted));
    else
        window_.appendToLine(kNone);
}

void IntegrityCheck::headRowsPhase1()
{
    numberedLine(QStringLiteral("Cap.1 faza 1/2..."), QStringLiteral("6. Verific Cap.1 faza 1..."));
    resetMarks();
    const int deleted = walk(file(QStringLiteral("Cap1")), {QStringLiteral("IDID"), QStringLiteral("ANUL"), QStringLiteral("RAND")},
                             [this](sql::Dataset &row) {
        const int h = householdIndex_.value(text(row.value(QStringLiteral("IDID"))), -1);
        if (h < 0)
            return true;
        const int k = yearSlot(row.value(QStringLiteral("ANUL")));
        if (k < 0)
            return true;
        // Only row 1 of a household and year is its head. Other rows stay without a mark, so a
        // family lacking row 1 is still given one in phase 2.
        if (text(row.value(QStringLiteral("RAND"))) != QLatin1String("1"))
            return false;
        if (marks_[h][k])
            return true; // a second head of the same household and year
        marks_[h][k] = true;
        return false;
    });
    reportDeleted(deleted, kAllGood);
}

// Adds a head for each household and year that phase 1 left unmarked, so marks_ must not be reset
// in between. Slots past the end of years_ are skipped: with three years only 0 to 2 are filled.
void IntegrityCheck::headRowsPhase2()
{
    window_.addLine(QStringLiteral("7. Verific Cap.1 faza 2..."));
    sql::Database &db = *context_.Db;
    const QString statement = QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, DECEDAT, CODSEX, COD, DENUM) VALUES (?, ?, 1, ?, ?, ?, ?)")
                                  .arg(sql::table(file(QStringLiteral("Cap1"))));
    int added = 0;
    for (int h = 0; h < households_.size(); ++h)
        for (int k = 0; k < 5 && k < years_.size(); ++k)
            if (!marks_[h][k]) {
                db.execute(statement, {households_[h].toLongLong(), years_[k].toInt(), QStringLiteral("NU"), QStringLiteral("1"),
                                       QStringLiteral("1"), QStringLiteral("cap de gospodarie")});
                ++added;
            }
    if (added > 0)
        window_.addLine(QStringLiteral(" >>>>   Am adaugat %1 linii.").arg(added));
    else
        window_.appendToLine(kAllGood);
}

void IntegrityCheck::removeExtraRows(const QString &name, bool perYear)
{
    const QString label = QStringLiteral("Cap.") + name + QStringLiteral(" linii in plus...");
    numberedLine(label, QStringLiteral("%1. ").arg(counter_) + label);
    ++counter_;
    resetMarks();
    const QString tableFile = file(tableOfName(name));
    bool hasYear = false;
    // The year is asked for only where the table has such a column; in a table without it a row is
    // judged by its household alone.
    for (const dbf::Column &column : context_.Db->columns(tableFile))
        hasYear = hasYear || column.name.compare(QLatin1String("ANUL"), Qt::CaseInsensitive) == 0;
    QStringList columns{QStringLiteral("IDID")};
    if (hasYear)
        columns << QStringLiteral("ANUL");
    const int deleted = walk(tableFile, columns, [&](sql::Dataset &row) {
        const int h = householdIndex_.value(text(row.value(QStringLiteral("IDID"))), -1);
        if (h < 0)
            return true;
        if (!hasYear)
            return false;
        const int k = yearSlot(row.value(QStringLiteral("ANUL")));
        if (k < 0)
            return true;
        // Tables with several rows per household and year stop here: the household and the year
        // must be known, but repeats are allowed.
        if (!perYear)
            return false;
        if (marks_[h][k])
            return true;
        marks_[h][k] = true;
        return false;
    });
    reportDeleted(deleted, kAllGood);
    window_.advance();
}

// Adds a row for each unmarked household and year, with only IDID and ANUL given. The zeroing that
// follows then finds the new rows by their null test column; with nothing added it is not run.
void IntegrityCheck::addMissingRows(const QString &name, const QString &zeroing)
{
    const QString label = QStringLiteral("Cap.") + name + QStringLiteral(" - linii lipsa...");
    numberedLine(label, QStringLiteral("%1. ").arg(counter_) + label);
    ++counter_;
    sql::Database &db = *context_.Db;
    const QString table = sql::table(file(tableOfName(name)));
    const QString statement = QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)").arg(table);
    int added = 0;
    for (int h = 0; h < households_.size(); ++h)
        for (int k = 0; k < 5 && k < years_.size(); ++k)
            if (!marks_[h][k]) {
                db.execute(statement, {households_[h].toLongLong(), years_[k].toInt()});
                ++added;
            }
    if (added > 0) {
        window_.addLine(QStringLiteral(" >>>>   Am adaugat %1 linii.").arg(added));
        db.execute(QStringLiteral("UPDATE %1 ").arg(table) + zeroing);
    } else {
        window_.appendToLine(kAllGood);
    }
    window_.advance();
}

void IntegrityCheck::duplicateScans()
{
    sql::Database &db = *context_.Db;
    const QString scans = file(QStringLiteral("Fisiere"));
    sql::Dataset groups = db.select(
        QStringLiteral("SELECT IDID, ANUL, RAND, COUNT(*) AS NRX FROM %1 GROUP BY IDID, ANUL, RAND HAVING COUNT(*) > 1").arg(sql::table(scans)));
    // The grouped result is read by position and the walked rows by name, since walk puts the
    // record number first and shifts the other columns by one.
    auto keyOf = [](sql::Dataset &d, bool byName) {
        auto v = [&](int i, const char *name) { return text(byName ? d.value(QLatin1String(name)) : d.value(i)); };
        return v(0, "IDID") + QLatin1Char('|') + v(1, "ANUL") + QLatin1Char('|') + v(2, "RAND");
    };
    QHash<QString, int> extra;
    for (groups.first(); !groups.eof(); groups.next())
        extra.insert(keyOf(groups, false), groups.value(3).toInt() - 1);
    // A scan found 3 times has 2 to delete, so its last row in file order stays. Without
    // duplicates the table is not walked at all.
    const int deleted = extra.isEmpty() ? 0 : walk(scans, {QStringLiteral("IDID"), QStringLiteral("ANUL"), QStringLiteral("RAND")},
                                                   [&](sql::Dataset &row) {
        auto it = extra.find(keyOf(row, true));
        if (it == extra.end() || *it == 0)
            return false;
        --*it;
        return true;
    });
    window_.addLine(deleted > 0 ? QStringLiteral("Scanari dublate Cap.2b: %1 - rezolvate.").arg(deleted)
                                : QStringLiteral("Scanari dublate Cap.2b: - nu exista."));
}

void IntegrityCheck::buildingNumbers()
{
    sql::Database &db = *context_.Db;
    const QString buildings = file(QStringLiteral("Cap11"));
    sql::Dataset pairs = db.select(
        QStringLiteral("SELECT IDID, RAND, COUNT(*) AS NR FROM %1 GROUP BY IDID, RAND HAVING COUNT(*) > 1").arg(sql::table(buildings)));
    if (pairs.recordCount() == 0) {
        window_.addLine(QStringLiteral("Numerotare Constructii > ok!"));
        return;
    }
    window_.addLine(QStringLiteral("Numerotare Constructii > %1 probleme.").arg(pairs.recordCount()));
    // One doubled number is enough to renumber all buildings of the household; households without
    // one keep theirs, gaps included. A household with several doubled numbers still has a single
    // entry.
    QHash<QString, int> next; // the households to renumber and their next building's place
    for (pairs.first(); !pairs.eof(); pairs.next())
        next.insert(text(pairs.value(0)), 0);
    sql::Dataset rows = db.openTable(buildings);
    // Each building takes three grid rows in the editor: 1, 4, 7, ...
    for (rows.first(); !rows.eof(); rows.next()) {
        auto it = next.find(text(rows.value(QStringLiteral("IDID"))));
        if (it == next.end())
            continue;
        rows.edit();
        // The place rises after use: rows numbered 1, 1 and 4 become 1, 4 and 7, in file order.
        rows.setValue(QStringLiteral("RAND"), 1 + 3 * (*it)++);
        rows.post();
    }
    window_.addLine(QStringLiteral(">>>> Renumerotare Constructii > ok."));
}

} // namespace maint
