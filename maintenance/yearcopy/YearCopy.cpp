/*
 * Copies the ticked chapters of the chosen households from one register year to another, and makes
 * three year-wide corrections in chapter 2a. Most chapters keep a row per year, so their target
 * rows are deleted and inserted again from the source year; Cap11 keeps its years side by side in
 * numbered columns and is updated in place. CopyYear runs all chapters as one action, so a failure
 * in a late one undoes the early ones too. Statements are built from the tables' actual columns,
 * with the years and the household filter bound by name.
 */
#include "maintenance/yearcopy/YearCopy.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

#include <functional>

namespace maint {

namespace {

const QString kCap7 = QStringLiteral("Cap7");
const QString kCap8 = QStringLiteral("Cap8");
const QString kCap11 = QStringLiteral("Cap11");

// The rows of chapter 8 that open (a) and close (b) each species block.
const QList<QPair<int, int>> &cap8Blocks()
{
    // The blocks follow one another without gaps from row 1 to row 85; sourceExpression needs only
    // the two ends of each.
    static const QList<QPair<int, int>> blocks = {{1, 9},   {10, 17}, {18, 26}, {27, 35}, {36, 44},
                                                  {45, 53}, {54, 62}, {63, 71}, {72, 79}, {80, 85}};
    return blocks;
}

// The source expression of a target column: the re-dating and the semester maps.
QString sourceExpression(const QString &table, const QString &column)
{
    const QString upper = column.toUpper();
    // Writing the year as a parameter is what re-dates the copied row; the other columns of most
    // tables are taken over as they are.
    if (upper == QLatin1String("ANUL"))
        return QStringLiteral(":TOYEAR");
    if (table == kCap7) {
        // SEMII must be tested first, since every such name also starts with SEMI. In Cap7, SEMI3
        // of the new year takes SEMII3 of the old one, and SEMII3 of the new year starts at 0.
        if (upper.startsWith(QLatin1String("SEMII")))
            return QStringLiteral("0");
        if (upper.startsWith(QLatin1String("SEMI")))
            return QStringLiteral("S.SEMII") + upper.mid(4);
    }
    if (table == kCap8 && upper.startsWith(QLatin1String("SEMI"))) {
        // In Cap8 the digits after the prefix are the row number. SEMI10, SEMII10, SEMI17 and
        // SEMII17 all take S.SEMII17, the closing row of block 10 to 17, while SEMI12 lies inside
        // the block and becomes 0.
        const int row = upper.mid(upper.startsWith(QLatin1String("SEMII")) ? 5 : 4).toInt();
        for (const auto &[a, b] : cap8Blocks())
            if (row == a || row == b)
                return QStringLiteral("S.SEMII%1").arg(b);
        return QStringLiteral("0");
    }
    return QStringLiteral("S.") + column;
}

bool isOneRowChapter(const QString &table)
{
    for (const schema::ChapterShape &shape : schema::chapterShapes())
        if (shape.table.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void copyChapterRows(sql::Database &db, const QString &dataFolder, const QString &table, const HouseholdSelect &households,
                     QVariantMap params)
{
    const QString file = schema::tableFile(dataFolder, table);
    const QString name = sql::table(file);
    // params is the function's own copy, so the filter's values are added without changing the map
    // that CopyYear reuses for the next table.
    params.insert(households.params);
    // The target rows must go first, or the insert would add a second set beside them. Only the
    // chosen households are cleared; the others keep their rows for that year.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE ANUL = :TOYEAR AND IDID IN (%2)").arg(name, households.sql), params);

    // Three lists in step: entry n of sources and of zeros gives the value for column n, so each
    // loop pass must append exactly one entry to each.
    QStringList columns, sources, zeros;
    for (const dbf::Column &column : db.columns(file)) {
        columns << column.name;
        sources << sourceExpression(table, column.name);
        const QString upper = column.name.toUpper();
        if (upper == QLatin1String("IDID"))
            zeros << QStringLiteral("H.IDID");
        else if (upper == QLatin1String("ANUL"))
            zeros << QStringLiteral(":TOYEAR");
        else
            zeros << (column.type == dbf::ColumnType::Character ? QStringLiteral("NULL") : QStringLiteral("0"));
    }
    QString statement = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 S WHERE S.ANUL = :FROMYEAR AND S.IDID IN (%4)")
                            .arg(name, columns.join(QLatin1Char(',')), sources.join(QLatin1Char(',')), households.sql);
    // The editor's save only updates an existing row: a household left without one would lose
    // the clerk's later edits. The same statement, so that the copied rows need no write before
    // it looks (the target rows of the households are gone: one without a source row gets none).
    if (isOneRowChapter(table))
        statement += QStringLiteral(" UNION ALL SELECT %1 FROM (%2) H WHERE NOT EXISTS "
                                    "(SELECT 1 FROM %3 X WHERE X.IDID = H.IDID AND X.ANUL = :FROMYEAR)")
                         .arg(zeros.join(QLatin1Char(',')), households.sql, name);
    // The filter can appear twice in this statement, yet its values are bound once, because they
    // go by name.
    db.execute(statement, params);
}

void copyCap11Columns(sql::Database &db, const QString &dataFolder, int from, int to, const HouseholdSelect &households)
{
    // The number at the end of the column name is the year's place, starting at 1: copying 2023
    // into 2024 calls this with 4 and 5 and sets SUPRAF5 = SUPRAF4, ANULT5 = ANULT4 and TIP5 =
    // TIP4. No rows are added, and there is no condition on ANUL.
    QStringList sets;
    for (const char *family : {"SUPRAF", "ANULT", "TIP"})
        sets << QStringLiteral("%1%2 = %1%3").arg(QLatin1String(family)).arg(to).arg(from);
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDID IN (%3)")
                   .arg(sql::table(schema::tableFile(dataFolder, kCap11)), sets.join(QLatin1Char(',')), households.sql),
               households.params);
}

int updateCap2A(reg::RegisterContext &context, const QString &year, const std::function<QString(const QString &)> &assign,
                const QString &extraCondition = {})
{
    // assign gets each column family and returns one SET item, so the same rule is applied to the
    // total and to its four parts. extraCondition is placed right after the year, so it must begin
    // with " AND".
    QStringList sets;
    for (const char *family : {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"})
        sets << assign(QLatin1String(family));
    sql::Database &db = context.Database(QStringLiteral("Cap.2a"));
    return db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL = :YEAR%3")
                          .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Cap2A"))),
                               sets.join(QLatin1Char(',')), extraCondition),
                      QVariantMap{{QStringLiteral("YEAR"), year.trimmed().toLongLong()}});
}

} // namespace

const QList<ChapterBox> &chapterBoxes()
{
    auto box = [](int number, const char *caption, std::initializer_list<const char *> tables) {
        QStringList names;
        for (const char *t : tables)
            names << QLatin1String(t);
        return ChapterBox{number, QString::fromUtf8(caption), names};
    };
    // The numbers skip 4, so a box's number is not its position plus one; plans hold numbers,
    // while the window's ticks go by position. The table names are compared exactly with kCap7,
    // kCap8 and kCap11, so their spelling here decides which rule applies.
    static const QList<ChapterBox> boxes = {
        box(1, "Cap.1 - Compnenta gospodariei", {"Cap1"}),
        box(2, "Cap.2a) - Terenuri in proprietate", {"Cap2A"}),
        box(3, "Cap.2b) - Identificarea pe parcele", {"Cap2B", "Fisiere"}),
        box(5, "Cap.3 - Modul de utilizare a supraf.", {"Cap3"}),
        box(6, "Cap.4a) - Suprafata arabila", {"Cap4A", "Cap4A1"}),
        box(7, "Cap.4b) - Suprafata cultivata in sere", {"Cap4B1", "Cap4B2"}),
        box(8, "Cap.4c) - Supraf.cu legume in gradini familiale", {"Cap4C"}),
        box(9, "Cap.5a) - Numarul pomilor razleti din localitate", {"Cap5A"}),
        box(10, "Cap.5b) - Suprafata plantatiilor pomicole", {"Cap5B"}),
        box(11, "Cap.5c) - Alte plantatii pomicole", {"Cap5C"}),
        box(12, "Cap.5d) - Vii, pepiniere viticole si hameisti", {"Cap5D"}),
        box(13, "Cap.6 - Suprafete irigate in camp", {"Cap6"}),
        box(14, "Cap.7 - Animale domestice la inceputul sem.", {"Cap7"}),
        box(15, "Cap.8 - Evolutia ef.de animale la incep.sem.", {"Cap8"}),
        box(16, "Cap.9 - Utilaje, instalatii pentru agricultura", {"Cap9"}),
        box(17, "Cap.10a) - Aplicarea ingrasamintelor", {"Cap10A"}),
        box(18, "Cap.10b) - Utilizarea ingrasamintelor chimice", {"Cap10B"}),
        box(19, "Cap.11 - Constructii existente la inceput de an", {"Cap11"}),
    };
    return boxes;
}

int registerYearOfIndex(int index) { return 2020 + index; }

void CopyYear(reg::RegisterContext &context, const YearCopyPlan &plan, const std::function<void()> &step)
{
    // The two indexes must differ: with equal years copyChapterRows would delete the very rows it
    // then reads. That is not checked here; TMutaAnF refuses such a choice beforehand.
    sql::Database &db = context.Database(QStringLiteral("Copiere An"));
    const HouseholdSelect households = selectHouseholds(context.DataFolder, plan.households);
    const int fromYear = registerYearOfIndex(plan.fromIndex);
    const int toYear = registerYearOfIndex(plan.toIndex);
    const QVariantMap years{{QStringLiteral("FROMYEAR"), fromYear}, {QStringLiteral("TOYEAR"), toYear}};
    sql::asWholeAction(db, [&] {
        for (const ChapterBox &box : chapterBoxes()) {
            if (plan.tickedBoxes.contains(box.number)) {
                for (const QString &table : box.tables) {
                    // The suffixes are one more than the indexes: index 0 is the year 2020 and
                    // column 1.
                    if (table == kCap11)
                        copyCap11Columns(db, context.DataFolder, plan.fromIndex + 1, plan.toIndex + 1, households);
                    else
                        copyChapterRows(db, context.DataFolder, table, households, years);
                }
            }
            // Called for unticked boxes as well, so a progress bar sized by chapterBoxes() always
            // reaches its end.
            if (step)
                step();
        }
    });
    // The next start packs every table.
    context.WriteSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK"), Currency());
    // Written after the whole action, so a copy that threw leaves no log entry.
    context.WriteLog(QString(), QStringLiteral("Copiere date din anul %1 in anul %2").arg(fromYear).arg(toYear));
}

int VineToYield(reg::RegisterContext &context, const QString &year)
{
    // With TOT4 = 10 and TOT6 = 3, TOT5 becomes 7. A row with TOT4 below TOT6 is left out
    // entirely, so the total cannot turn negative; the test looks at the total alone and not at
    // the parts.
    return updateCap2A(
        context, year, [](const QString &f) { return f + QLatin1String("5 = ") + f + QLatin1String("4 - ") + f + QLatin1String("6"); },
        QStringLiteral(" AND TOT4 >= TOT6"));
}

int OrchardToYield(reg::RegisterContext &context, const QString &year)
{
    // Column 8 is overwritten with column 7 in every row of the year, without a condition, so
    // earlier values in it are lost.
    return updateCap2A(context, year, [](const QString &f) { return f + QLatin1String("8 = ") + f + QLatin1String("7"); });
}

int WoodsToForest(reg::RegisterContext &context, const QString &year)
{
    // Column 11 is copied into column 12 and keeps its own value.
    return updateCap2A(context, year, [](const QString &f) { return f + QLatin1String("12 = ") + f + QLatin1String("11"); });
}

} // namespace maint
