#include "editor/rules/AnimalRules.h"

#include "editor/rules/RuleTables.h"

namespace rules {

namespace {

using namespace table;

constexpr int SemesterI = 2;
constexpr int SemesterII = 3;

const std::vector<Step> &cap7()
{
    static const std::vector<Step> steps{
        // Calves under six months are part of the calves under one year.
        raise(3, {row(4)}),
        raise(5, {row(6)}),
        set(2, {row(3), row(5)}),
        cap(7, {row(2)}),
        cap(16, {row(15)}),
        cap(44, {row(43)}),
        cap(52, {row(51)}),
        cap(54, {row(53)}),
        cap(55, {row(54)}),
        // Laying hens within adult laying birds within poultry.
        raise(75, {row(76)}),
        cap(75, {row(68)}),
        cap(76, {row(75)}),
        raise(56, {row(57), row(58)}),
        cap(62, {row(61)}),
        // Totals.
        set(9, {row(10), row(11)}),
        set(8, {row(9), row(12)}),
        set(14, {row(15), row(17), row(18)}),
        set(20, {row(21), row(22)}),
        set(23, {row(24), row(25)}),
        set(19, {row(20), row(23)}),
        set(13, {row(14), row(19)}),
        set(26, {row(27), row(28), row(29)}),
        set(30, {rows(31, 35)}),
        set(36, {rows(37, 40)}),
        set(45, {rows(46, 48)}),
        set(49, {row(50), row(51), row(53)}),
        set(41, {row(42), row(43), row(45), row(49)}),
        set(63, {rows(64, 67)}),
        set(68, {rows(69, 74)}),
        // Row 68 may just have changed.
        cap(75, {row(68)}),
        cap(76, {row(75)}),
        // Fish.
        set(80, {rows(81, 85)}),
        set(86, {rows(87, 91)}),
        set(92, {rows(93, 97)}),
        set(98, {rows(99, 103)}),
        set(104, {rows(105, 109)}),
        set(110, {rows(111, 115)}),
        set(116, {rows(117, 121)}),
        set(79, {row(80), row(86), row(92), row(98), row(104), row(110), row(116)}),
        set(1, {row(2), row(8), row(13), row(26)}),
    };
    return steps;
}

// A stock block of chapter 8: end := start + entries - exits.
struct Block {
    int start;
    int entriesFrom, entriesTo;
    int exitsFrom, exitsTo;
    int end;
};

constexpr Block Blocks[] = {
    {1, 2, 4, 5, 8, 9},         // bovines
    {10, 11, 12, 13, 16, 17},   // cows and buffalo cows, of row 01
    {18, 19, 21, 22, 25, 26},   // sheep
    {27, 28, 30, 31, 34, 35},   // goats
    {36, 37, 39, 40, 43, 44},   // pigs
    {45, 46, 48, 49, 52, 53},   // horses
    {54, 55, 57, 58, 61, 62},   // poultry
    {63, 64, 66, 67, 70, 71},   // other animals
    {72, 73, 75, 76, 78, 79},   // bee families
    {80, 81, 82, 83, 84, 85},   // fish
};

void balance(const RuleContext &context, int column, int semester)
{
    for (const Block &b : Blocks) {
        const Term terms[] = {row(b.start), rows(b.entriesFrom, b.entriesTo), {b.exitsFrom, b.exitsTo, -1}};
        const qint64 end = sum(context.grid, Measure::Count, column, terms);
        write(context.grid, Measure::Count, column, b.end, end);
        if (end < 0)
            context.warn(AbnormalEndMessage(b.end, semester));
    }
}

// The cows at the start are part of the bovines at the start. Capped before the semester's
// balances, so that the stored end stock of cows follows the stored start.
void capCows(const RuleContext &context, int column)
{
    const Step step[] = {cap(10, {row(1)})};
    run(context.grid, Measure::Count, column, step);
}

} // namespace

QString AbnormalEndMessage(int endCode, int semester)
{
    return QStringLiteral("Valoare anormala la Randul %1, Sem.%2 !!")
        .arg(endCode)
        .arg(semester == 1 ? QStringLiteral("I") : QStringLiteral("II"));
}

void Cap7Rules(const RuleContext &context)
{
    grids::GridUpdate update(context.grid);
    for (int column : {SemesterI, SemesterII})
        run(context.grid, Measure::Count, column, cap7());
}

void Cap8Rules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    capCows(context, SemesterI);
    balance(context, SemesterI, 1);
    // Semester II starts with the stock semester I ended with.
    for (const Block &b : Blocks)
        grid.setCell(SemesterII, b.start - 1, grid.cell(SemesterI, b.end - 1));
    capCows(context, SemesterII);
    balance(context, SemesterII, 2);
}

} // namespace rules
