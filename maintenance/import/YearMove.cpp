/*
 * Moves the register years of a table in one pass. YearRuleOf says what becomes of the later
 * years' rows, and MoveYears resolves the rule's columns, prepares their values once and lets
 * InPlaceTable::rewrite apply them to the records. Because a record is visited once and judged by
 * its stored year, a 2019 row that has become 2020 is not moved again.
 */
#include "maintenance/import/YearMove.h"

#include "core/settings/RegisterSettings.h"
#include "maintenance/import/InPlace.h"

#include <QHash>

namespace importgen {

namespace hs = settings::halmexset;

namespace {

// The chapter cells that start at 0 in the later years, by table (upper case).
QHash<QString, QStringList> laterYearCells()
{
    // The names run row by row: families T and R with 14 rows give T1, R1, T2, R2 and so on up to
    // T14, R14.
    auto cells = [](std::initializer_list<const char *> families, int rows) {
        QStringList names;
        for (int n = 1; n <= rows; ++n)
            for (const char *family : families)
                names << QLatin1String(family) + QString::number(n);
        return names;
    };
    return {
        {QStringLiteral("CAP2A"), cells({"TOT", "LOC", "ALTE", "INTRA", "EXTRA"}, 18)},
        {QStringLiteral("CAP3"), cells({"S"}, 17)},
        {QStringLiteral("CAP4A"), cells({"S"}, 181)},
        {QStringLiteral("CAP4A1"), cells({"S"}, 25)},
        {QStringLiteral("CAP4B1"), cells({"S"}, 23)},
        {QStringLiteral("CAP4B2"), cells({"S"}, 24)},
        {QStringLiteral("CAP4C"), cells({"S"}, 27)},
        {QStringLiteral("CAP5A"), cells({"T", "R"}, 14)},
        {QStringLiteral("CAP5B"), cells({"S", "N"}, 27)},
        {QStringLiteral("CAP5C"), cells({"S"}, 5)},
        {QStringLiteral("CAP5D"), cells({"S"}, 14)},
        {QStringLiteral("CAP6"), cells({"S"}, 25)},
        {QStringLiteral("CAP7"), cells({"SEMI", "SEMII"}, 121)},
        {QStringLiteral("CAP8"), cells({"SEMI", "SEMII"}, 85)},
        {QStringLiteral("CAP9"), cells({"N"}, 61)},
        {QStringLiteral("CAP10A"), cells({"S", "C"}, 11)},
        {QStringLiteral("CAP10B"), cells({"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"}, 20)},
    };
}

} // namespace

const QStringList &YearTables()
{
    static const QStringList tables = {
        QStringLiteral("Cap1"),   QStringLiteral("Cap2a"),  QStringLiteral("Cap2b"),  QStringLiteral("Fisiere"),
        QStringLiteral("Cap3"),   QStringLiteral("Cap4a"),  QStringLiteral("Cap4a1"), QStringLiteral("Cap4b1"),
        QStringLiteral("Cap4b2"), QStringLiteral("Cap4c"),  QStringLiteral("Cap5a"),  QStringLiteral("Cap5b"),
        QStringLiteral("Cap5c"),  QStringLiteral("Cap5d"),  QStringLiteral("Cap6"),   QStringLiteral("Cap7"),
        QStringLiteral("Cap8"),   QStringLiteral("Cap9"),   QStringLiteral("Cap10a"), QStringLiteral("Cap10b"),
    };
    return tables;
}

YearRule YearRuleOf(const QString &table)
{
    static const QHash<QString, QStringList> cells = laterYearCells();
    const QString upper = table.toUpper();
    YearRule rule;
    // The first-row rule clears the personal columns with null values and sets the three others to
    // fixed starting values.
    if (upper == u"CAP1") {
        // The head stays in the later years, without a name.
        rule.later = YearRule::Later::KeptFirstRow;
        rule.laterValues = {{QStringLiteral("DECEDAT"), hs::No}, {QStringLiteral("CODSEX"), QStringLiteral("1")},
                            {QStringLiteral("COD"), QStringLiteral("1")}};
        for (const char *column : {"NUME", "INIT", "PRENUME", "CNP", "MENTIUNI"})
            rule.laterValues.append({QLatin1String(column), QVariant()});
    } else if (upper == u"CAP2B" || upper == u"FISIERE") {
        rule.later = YearRule::Later::Dropped;
    } else {
        // A table without an entry in the map gets an empty list: its later rows would be kept and
        // change nothing but their year.
        for (const QString &cell : cells.value(upper))
            rule.laterValues.append({cell, qint64(0)});
    }
    return rule;
}

void MoveYears(const QString &tableFile, const YearRule &rule)
{
    InPlaceTable table(tableFile);
    // This and the other column lookups come before rewrite, so a missing column stops the pass
    // before a byte is changed.
    const int year = table.column(QStringLiteral("ANUL"));
    // RAND is asked for just where the rule reads it, so tables without that column pass too.
    const int rand = rule.later == YearRule::Later::KeptFirstRow ? table.column(QStringLiteral("RAND")) : -1;
    // The later years' fields are the same for every row: encoded once, as each year is.
    QVariantList values(table.columnCount());
    QList<int> later;
    for (const auto &[name, value] : rule.laterValues) {
        later << table.column(name);
        values[later.last()] = value;
    }
    // One record holds all the later values; the pass copies single columns out of it, and columns
    // outside the rule keep what the row had.
    const QByteArray laterRecord = table.encode(values);
    const auto putYear = [&](QByteArray &record, qint64 value) { table.put(record, year, value); };
    table.rewrite([&](QByteArray &record) {
        const QVariant stored = table.decode(record.constData(), year);
        if (stored.isNull())
            return true;
        const qint64 was = stored.toLongLong();
        // Has to be tested before the general shift, which would turn 2020 into 2026.
        if (was == 2020)
            return true;
        // The 2019 row keeps all its other fields: it is the starting state of the new period.
        if (was == 2019) {
            putYear(record, 2020);
            return true;
        }
        // A row with a blank RAND reads as 0 here and is dropped along with rows 2, 3 and so on.
        if (rule.later == YearRule::Later::Dropped
            || (rule.later == YearRule::Later::KeptFirstRow && table.decode(record.constData(), rand).toLongLong() != 1))
            return false;
        // 2015 becomes 2021 and 2018 becomes 2024.
        putYear(record, was + 6);
        for (int c : std::as_const(later))
            table.copy(record, c, laterRecord);
        return true;
    });
}

} // namespace importgen
