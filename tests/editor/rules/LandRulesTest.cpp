/*
 * Checks the land rules of chapters 2a and 3 on plain in-memory cells, with no window or typing.
 * Each case puts surfaces in square metres, calls run() with the edited position and reads the
 * derived surfaces back. The edited value must therefore already be in the cells when the rules
 * start. run() returns the messages the rules raised, so an empty list means that nothing was
 * reported.
 */
#include "editor/grids/SurfaceFunctions.h"
#include "editor/rules/LandRules.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

using chapters::Chapter;

namespace {

// A chapter's cells without a window.
class Cells : public grids::GridCells {
public:
    explicit Cells(Chapter chapter)
        : rows_(chapters::info(chapter).rowCount()), columns_(chapters::info(chapter).columnCount()),
          cells_(rows_ * columns_)
    {
    }
    int rowCount() const override { return rows_; }
    int columnCount() const override { return columns_; }
    // The interface names the column first, but storage goes row by row, so both accessors must
    // use the same index formula.
    QString cell(int column, int row) const override { return cells_[row * columns_ + column]; }
    void setCell(int column, int row, const QString &text) override { cells_[row * columns_ + column] = text; }
    void beginUpdate() override { ++updates; }
    void endUpdate() override {}
    int updates = 0;

    // Surfaces by row code and pair column, in square metres.
    void put(int code, int column, qint64 m2) { grids::PutHaAri(*this, code - 1, column, m2); }
    // Codes start at 1 and grid rows at 0, hence code - 1. GetHaAri takes the column before the
    // row, the reverse of PutHaAri in put().
    qint64 get(int code, int column) const { return grids::GetHaAri(*this, column, code - 1); }

private:
    // rows_ and columns_ must stay declared before cells_: members are initialised in declaration
    // order, and the size of cells_ is computed from these two.
    int rows_;
    int columns_;
    QList<QString> cells_;
};

// Each value is the grid column of the hectares; the next column holds the ari of the same
// surface. 12345 m2 in L is therefore 1 in column 4 and 23.45 in column 5.
enum Pair { T = 2, L = 4, A = 6, I = 8, E = 10 };

struct Surface {
    int code;
    Pair pair;
    qint64 m2;
};

// editedColumn is a plain int because an edit may hit either half of a pair, such as L or L + 1.
struct Case2a {
    const char *what;
    QList<Surface> before;
    int editedCode;
    int editedColumn;
    QList<Surface> after;
};

// Takes a row code and passes the zero-based row. The message callback refers to the local list,
// so it is valid only during this call.
QStringList run(Chapter chapter, Cells &cells, int code, int column)
{
    QStringList shown;
    rules::runRules(chapter, {cells, column, code - 1, [&](const QString &m) { shown.append(m); }, {}});
    return shown;
}

} // namespace

TEST(LandRules, Chapter2aSplitsTheEditedRowAndCorrectsTheOfWhichRows)
{
    // An edited intravilan or extravilan keeps its value up to the locality part, and the other
    // takes the rest: with 10000 in L, an extravilan of 3000 gives an intravilan of 7000, and
    // 12000 is cut to 10000. In the last case row 01 falls to 0 because its parts are empty; row
    // 10 is then 0 + 10 + 100 + 1000 + 10000 + 1000 = 12110, row 17 is 7 + 70, and row 18 adds
    // both to 12187.
    const Case2a cases[] = {
        {"locality typed on row 01 goes outside the built-up area", {{1, L, 20000}}, 1, L,
         {{1, T, 20000}, {1, I, 0}, {1, E, 20000}, {10, T, 20000}, {10, E, 20000}, {18, L, 20000}}},
        {"locality typed on row 14 goes inside it", {{14, L, 20000}}, 14, L,
         {{14, T, 20000}, {14, I, 20000}, {14, E, 0}, {17, I, 20000}, {18, T, 20000}, {10, T, 0}}},
        {"a locality part below intravilan cuts intravilan", {{3, L, 5000}, {3, I, 8000}, {3, E, 2000}}, 3, L + 1,
         {{3, I, 5000}, {3, E, 0}}},
        {"gardens: the rest of the locality part goes inside", {{9, L, 1500}, {9, E, 500}}, 9, L + 1,
         {{9, I, 1000}, {9, E, 500}, {9, T, 1500}}},
        {"gardens: an extravilan above the locality part never leaves a negative intravilan",
         {{9, L, 1000}, {9, E, 1500}}, 9, L + 1, {{9, I, 0}, {9, E, 1000}, {10, I, 0}, {10, E, 1000}}},
        {"buildings the same", {{14, L, 1000}, {14, E, 1500}}, 14, L, {{14, I, 0}, {14, E, 1000}}},
        {"intravilan above the locality part", {{2, L, 10000}, {2, I, 15000}}, 2, I, {{2, I, 10000}, {2, E, 0}}},
        {"intravilan below it", {{2, L, 10000}, {2, I, 4000}, {2, E, 9000}}, 2, I + 1, {{2, I, 4000}, {2, E, 6000}}},
        {"extravilan below it", {{2, L, 10000}, {2, E, 3000}}, 2, E + 1, {{2, I, 7000}, {2, E, 3000}}},
        {"extravilan above it", {{2, L, 10000}, {2, I, 2000}, {2, E, 12000}}, 2, E, {{2, I, 0}, {2, E, 10000}}},
        {"other localities change the total only", {{1, L, 10000}, {1, I, 10000}, {1, A, 5000}}, 1, A,
         {{1, T, 15000}, {1, I, 10000}, {1, E, 0}, {18, A, 5000}}},
        {"vineyards of row 04 grow to rows 05 and 06",
         {{4, T, 20000}, {4, L, 20000}, {5, T, 30000}, {5, L, 30000}, {6, T, 10000}, {6, L, 10000}, {6, E, 10000}}, 6, L,
         {{4, T, 40000}, {4, L, 40000}, {4, E, 10000}, {10, T, 40000}}},
        {"orchards of row 07 and forests of row 11 grow to their parts",
         {{7, T, 1000}, {8, T, 5000}, {8, L, 5000}, {11, T, 0}, {12, T, 7000}, {12, A, 7000}}, 8, L,
         {{7, T, 5000}, {7, L, 5000}, {11, T, 7000}, {11, A, 7000}, {10, T, 5000}, {17, T, 7000}, {18, T, 12000}}},
        {"row 10 counts rows 01, 02, 03, 04, 07, 09 only",
         {{1, T, 1}, {2, T, 10}, {3, T, 100}, {4, T, 1000}, {5, T, 500}, {7, T, 10000}, {8, T, 5000}, {9, T, 1000},
          {13, T, 7}, {15, T, 70}},
         1, A, {{1, T, 0}, {10, T, 12110}, {17, T, 77}, {18, T, 12187}}},
    };
    for (const Case2a &c : cases) {
        SCOPED_TRACE(c.what);
        // New cells for each case, so no surface carries over from the one before.
        Cells cells(Chapter::Cap2a);
        for (const Surface &s : c.before)
            cells.put(s.code, s.pair, s.m2);
        EXPECT_TRUE(run(Chapter::Cap2a, cells, c.editedCode, c.editedColumn).isEmpty());
        for (const Surface &s : c.after)
            EXPECT_EQ(cells.get(s.code, s.pair), s.m2) << "row " << s.code << " column " << s.pair;
        // Covers all rows and pairs, including those a case does not list, so a negative remainder
        // cannot slip through anywhere.
        for (int code = 1; code <= 18; ++code)
            for (int pair : {T, L, A, I, E})
                EXPECT_GE(cells.get(code, pair), 0) << "row " << code << " column " << pair;
    }
}

TEST(LandRules, Chapter3DerivesItsRowsAndReportsANegativeRow17)
{
    Cells cells(Chapter::Cap3);
    cells.put(1, T, 50000);
    // Rows 03 to 08 get 3000 to 8000, which makes row 02 33000. Row 09 is 2500 + 500 = 3000
    // without the 9999 of row 16, and row 17 is 50000 + 33000 - 3000 = 80000.
    for (int code = 3; code <= 8; ++code)
        cells.put(code, T, 1000 * code);
    cells.put(10, T, 2500);
    cells.put(15, T, 500);
    cells.put(16, T, 9999);
    EXPECT_TRUE(run(Chapter::Cap3, cells, 3, 2).isEmpty());
    EXPECT_EQ(cells.get(2, T), 33000);
    EXPECT_EQ(cells.get(9, T), 3000);
    EXPECT_EQ(cells.get(17, T), 80000);
    EXPECT_EQ(cells.get(1, T), 50000);
    EXPECT_EQ(cells.get(16, T), 9999);

    Cells given(Chapter::Cap3);
    given.put(1, T, 10000);
    given.put(12, T, 22345);
    EXPECT_EQ(run(Chapter::Cap3, given, 12, 3), QStringList{QStringLiteral("Randul 17 este incorect!!")});
    EXPECT_EQ(given.get(17, T), -12345);
    // Index 16 is row 17. Both halves carry the minus sign, so -1 ha and -23.45 ari add up to the
    // -12345 m2 of 10000 - 22345.
    EXPECT_EQ(given.cell(2, 16), QStringLiteral("-1"));
    EXPECT_EQ(given.cell(3, 16), QStringLiteral("-23.45"));
}

TEST(LandRules, ChaptersWithoutRulesAreLeftAlone)
{
    Cells cells(Chapter::Cap9);
    cells.setCell(2, 0, QStringLiteral("3"));
    EXPECT_EQ(rules::ruleSetOf(Chapter::Cap9), nullptr);
    EXPECT_TRUE(run(Chapter::Cap9, cells, 1, 2).isEmpty());
    EXPECT_EQ(cells.cell(2, 0), QStringLiteral("3"));
}
