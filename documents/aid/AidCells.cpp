/*
 * Turns a household's chapter rows into cell writes for two aid workbooks, without touching a
 * workbook itself. Two fixed line tables say which columns feed which sheet row, and Quantity
 * converts each stored value to the workbook's unit. The heating sheet is filled one table per
 * call, the minimum income sheet in one call over all rows, because its sums cross tables. The
 * semester prefix passed in chooses the column of the animal tables.
 */
#include "documents/aid/AidCells.h"

#include <QStringList>

#include <cmath>

namespace documents::aid {

namespace {

constexpr int ColumnB = 2, ColumnD = 4, ColumnE = 5;

// Where a table's areas are stored, per hectare.
double AreaDivisor(const QString &table)
{
    static const QStringList hundredths{QStringLiteral("Cap4B1"), QStringLiteral("Cap4B2"), QStringLiteral("Cap4C")};
    // A stored 25000 is 2.5 in Cap4A but 0.025 in Cap4C.
    return hundredths.contains(table) ? 1000000.0 : 10000.0;
}

bool IsAnimalTable(const QString &table) { return table == QLatin1String("Cap7") || table == QLatin1String("Cap8"); }

// A column missing from the row reads as 0, which is how an absent table ends in zeros.
double Value(const QVariantMap &row, const QString &column) { return row.value(column).toDouble(); }

// One addend of a sum: a column of a table, as a quantity of the workbook.
struct Addend {
    const char *table;
    int n; // S<n>, or the semester column of animal row n
};

double Quantity(const QString &table, const QVariantMap &row, int n, const QString &semester)
{
    // Animal counts are taken undivided: n = 56 with "SEMI" reads column SEMI56.
    if (IsAnimalTable(table))
        return Value(row, semester + QString::number(n));
    double divisor = AreaDivisor(table);
    // Applies to this one column: S24 = 500 gives 0.05, whereas S1 = 500 of the same table gives
    // 0.0005.
    if (table == QLatin1String("Cap4B2") && n == 24)
        divisor = 10000.0; // the mushroom line counts hundreds of square metres
    return Value(row, QStringLiteral("S") + QString::number(n)) / divisor;
}

struct HeatingLine {
    int row;
    const char *table;
    QList<int> columns; // summed
};

// An empty column list marks the line that takes TOT2 instead of S columns. The order of entries
// is free, since each carries its own sheet row, but a table named here must also be in
// HeatingAidTables to be read.
const QList<HeatingLine> &HeatingLines()
{
    static const QList<HeatingLine> lines{
        {2, "Cap4A", {2}},    {3, "Cap4A", {4, 5}},  {4, "Cap4A", {6}},    {5, "Cap4A", {8}},    {6, "Cap4A", {10}},
        {7, "Cap4A", {11}},   {9, "Cap4A", {12}},    {10, "Cap4A", {16}},  {11, "Cap4A", {19}},  {12, "Cap4A", {20}},
        {15, "Cap4A", {31}},  {16, "Cap4A", {28}},   {17, "Cap4A", {40}},  {18, "Cap4A", {39}},  {19, "Cap4A", {41}},
        {20, "Cap4A", {43}},  {28, "Cap4A", {62}},   {36, "Cap4A", {29}},  {37, "Cap4A", {94}},  {39, "Cap4A", {95}},
        {29, "Cap4C", {1}},   {30, "Cap4B2", {1}},   {31, "Cap4B2", {24}}, {42, "Cap2A", {}},
        {44, "Cap5B", {2, 8}}, {45, "Cap5B", {13, 14, 15, 17}}, {46, "Cap5B", {19}}, {50, "Cap5D", {5}},
        {53, "Cap7", {56}},   {54, "Cap7", {12}},    {55, "Cap7", {2}},    {57, "Cap7", {9}},    {61, "Cap7", {24}},
        {62, "Cap7", {25}},   {64, "Cap7", {78}},    {65, "Cap7", {61}},   {66, "Cap7", {37}},   {67, "Cap7", {40}},
        {68, "Cap7", {31}},   {69, "Cap7", {34}},    {70, "Cap7", {42}},   {71, "Cap7", {51}},   {72, "Cap7", {45}},
        {74, "Cap8", {55}},   {75, "Cap7", {76}},    {76, "Cap7", {74}},
    };
    return lines;
}

struct IncomeLine {
    int row;
    QList<Addend> addends;
};

// Sheet row 20 has no entry, so nothing is written there. A table used in an addend must also be
// in MinimumIncomeTables, or its share counts as 0.
const QList<IncomeLine> &IncomeLines()
{
    static const QList<IncomeLine> lines{
        {4, {{"Cap4A", 1}}},
        {5, {{"Cap4A", 38}}},
        {6, {{"Cap4A", 31}}},
        {7, {{"Cap4A", 28}}},
        {8, {{"Cap4A", 49}}},
        {9, {{"Cap5D", 12}}},
        {10, {{"Cap4A", 62}}},
        {11, {{"Cap4B1", 1}, {"Cap4B2", 1}}},
        {12, {{"Cap4A", 123}}},
        {13, {{"Cap5B", 1}}},
        {14, {{"Cap5D", 1}}},
        {15, {{"Cap5C", 1}}},
        {16, {{"Cap4A", 170}, {"Cap4B1", 20}, {"Cap4B2", 20}}},
        {17, {{"Cap4A", 145}, {"Cap4B1", 19}, {"Cap4B2", 19}}},
        {18, {{"Cap4A", 169}, {"Cap4A1", 16}, {"Cap4B1", 18}, {"Cap4B2", 18}}},
        {19, {{"Cap4A", 93}}},
        {21, {{"Cap7", 23}}},
        {22, {{"Cap7", 27}}},
        {23, {{"Cap7", 30}}},
        {24, {{"Cap7", 36}}},
        {25, {{"Cap7", 45}}},
        {26, {{"Cap7", 78}}},
        {27, {{"Cap7", 68}}},
    };
    return lines;
}

// Four decimals, halves away from zero: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double RoundToCurrency(double v) { return std::round(v * 10000.0) / 10000.0; }

} // namespace

QList<QString> HeatingAidTables()
{
    return {QStringLiteral("Cap4A"), QStringLiteral("Cap7"),  QStringLiteral("Cap8"),  QStringLiteral("Cap5D"),
            QStringLiteral("Cap5B"), QStringLiteral("Cap2A"), QStringLiteral("Cap4C"), QStringLiteral("Cap4B2")};
}

QList<QString> MinimumIncomeTables()
{
    return {QStringLiteral("Cap4A"), QStringLiteral("Cap4A1"), QStringLiteral("Cap4B1"), QStringLiteral("Cap4B2"),
            QStringLiteral("Cap5B"), QStringLiteral("Cap5C"),  QStringLiteral("Cap5D"),  QStringLiteral("Cap7")};
}

QString SemesterPrefix(const QDate &today, int year)
{
    // The comparison is strict: 1 July still gives SEMI and 2 July SEMII. The date is compared
    // whole, so any day of a later year gives SEMII and any day of an earlier one SEMI.
    return today > QDate(year, 7, 1) ? QStringLiteral("SEMII") : QStringLiteral("SEMI");
}

const QStringList &CountyCodes()
{
    // Position is the key, so the order must match the county list of the window. IF stands at
    // index 24 and again at 41; removing the repeat would leave the last entry without a code.
    static const QStringList codes = QStringLiteral("AB AR AG BC BH BN BT BV BR BZ CL CS CJ CT CV DB DJ GL GR GJ HR HD IL IS "
                                                    "IF MM MH MS NT OT PH SJ SM SB SV TR TM TL VS VL VN IF")
                                         .split(QLatin1Char(' '));
    return codes;
}

QString CountyCode(int countyIndex)
{
    // The range check also covers -1, the index Qt lists give when nothing is selected.
    return countyIndex >= 0 && countyIndex < CountyCodes().size() ? CountyCodes().at(countyIndex).trimmed() : QString();
}

QList<CellWrite> HeatingAidLabels(const HouseholdLabels &l)
{
    return {{15, ColumnE, QStringLiteral("Localitatea : ") + l.locality},
            {16, ColumnE, QStringLiteral("Volumul : ") + l.volume},
            {17, ColumnE, QStringLiteral("Pozitia : ") + l.position},
            {18, ColumnE, QStringLiteral("Titular : ") + l.name}};
}

QList<CellWrite> HeatingAidQuantities(const QString &table, const QVariantMap &row, const QString &semester)
{
    QList<CellWrite> cells;
    for (const HeatingLine &line : HeatingLines()) {
        // Only the lines of the given table are answered; a table that no line names yields an
        // empty list.
        if (table != QLatin1String(line.table))
            continue;
        if (line.columns.isEmpty()) { // the chapter-2a total
            cells.append({line.row, ColumnD, Value(row, QStringLiteral("TOT2")) / AreaDivisor(table)});
            continue;
        }
        double sum = 0;
        // Each column is converted before it is added: for sheet row 44, S2 = 5000 and S8 = 2500
        // of Cap5B give 0.5 + 0.25 = 0.75.
        for (int n : line.columns)
            sum += Quantity(table, row, n, semester);
        // Animal sums go out as whole numbers, areas as unrounded doubles, unlike the minimum
        // income cells.
        cells.append({line.row, ColumnD, IsAnimalTable(table) ? QVariant(qint64(std::llround(sum))) : QVariant(sum)});
    }
    return cells;
}

QList<CellWrite> MinimumIncomeLabels(const QString &countyCode, const HouseholdLabels &l)
{
    return {{1, ColumnB, countyCode.trimmed()}, {30, ColumnB, l.locality}, {31, ColumnB, l.volume},
            {32, ColumnB, l.position},          {33, ColumnB, l.name}};
}

QList<CellWrite> MinimumIncomeQuantities(const ChapterRows &rows, const QString &semester)
{
    QList<CellWrite> cells;
    for (const IncomeLine &line : IncomeLines()) {
        double sum = 0;
        for (const Addend &a : line.addends) {
            const QString table = QLatin1String(a.table);
            // Rounding each addend first can change the total: for sheet row 11, S1 = 40 in both
            // Cap4B1 and Cap4B2 is 0.00004 twice, each rounded to 0, while the plain sum 0.00008
            // would round to 0.0001. For an absent table rows.value gives an empty map, hence 0.
            sum += RoundToCurrency(Quantity(table, rows.value(table), a.n, semester));
        }
        // Rounded again because adding doubles can leave a binary remainder past the fourth
        // decimal.
        cells.append({line.row, ColumnB, RoundToCurrency(sum)});
    }
    return cells;
}

} // namespace documents::aid
