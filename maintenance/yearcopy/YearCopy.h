// The copy of a register year's chapters into another year, and the chapter 2a corrections.
#pragma once

#include "maintenance/yearcopy/HouseholdChoice.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace reg {
class RegisterContext;
}

namespace maint {

// One tick box of the year-copy window: its number, its caption and the tables it copies.
struct ChapterBox {
    int number;
    QString caption;
    QStringList tables;
};
const QList<ChapterBox> &chapterBoxes();

// A year index i stands for the register year 2020 + i and for column set i + 1 of chapter 11.
int registerYearOfIndex(int index);

struct YearCopyPlan {
    int fromIndex = 0;
    int toIndex = 0;
    HouseholdChoice households;
    QSet<int> tickedBoxes;
};

// For each ticked chapter the target year's rows of the chosen households are replaced by the
// source year's rows re-dated (chapter 7: semester II becomes semester I; chapter 8: the end
// stocks become the start; chapter 11: one column set copied onto the other). A chosen household
// without a source row of a one-row chapter gets a target row of zeros. All in one transaction:
// an error (another workstation holding a table) raises platform::Error and changes nothing.
// Then LASTPACK := 0 and the log row. step is called after each tick box.
void CopyYear(reg::RegisterContext &context, const YearCopyPlan &plan, const std::function<void()> &step = {});

// Chapter 2a of the year, every household, one statement each: rows changed.
int VineToYield(reg::RegisterContext &context, const QString &year);    // row 5 := row 4 - row 6 where TOT4 >= TOT6
int OrchardToYield(reg::RegisterContext &context, const QString &year); // row 8 := row 7
int WoodsToForest(reg::RegisterContext &context, const QString &year);  // row 12 := row 11

} // namespace maint
