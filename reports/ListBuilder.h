#pragma once

#include "reports/ReportGround.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The list builder of the "Liste Diverse" window and the positions directory: the chapter entries
// a condition names, the condition table of the window, the list of the households whose chapter
// values of the year lie within the conditions' bounds (template MLIST) and the directory of the
// positions that are not annulled (template MREP).
namespace liste {

// One entry of the chapter list of the condition dialog.
struct ChapterEntry {
    QString caption;     // "2A  - Terenuri aflate in proprietate"
    QString grid;        // the editor's grid that gives the rows ("Cap2aS"); empty for chapter 11
    QStringList columns; // the column captions offered
    QStringList families;
    QString unit;        // both unit labels
    QList<int> divisors; // per column; 0 = the stored value as it is
};

// The 18 entries in the order of the list.
const QList<ChapterEntry> &ChapterEntries();
// The entry's code: its text before the first "-", trimmed, in upper case ("2A", "11").
QString ChapterCode(const QString &entryCaption);
const ChapterEntry *EntryOfCode(const QString &code);
// The row captions of an entry, in row order.
QStringList RowCaptions(const ChapterEntry &entry, int yearInWork);

// The sheet has 256 columns and 14 go before the value columns.
inline constexpr int MaxConditions = 241;

struct Condition {
    qint64 idfil = 0;
    QString cap;       // chapter code
    int rand = 0;      // row, from 1
    int coloana = 0;   // column, from 1
    QString descriere; // the row caption, 80 characters kept
    double minim = 0;  // 0 = no lower bound
    double maxim = 0;  // 0 = no upper bound
};

// The problem of a condition as the dialog would have it, empty when it may be added; which
// control it points at: 0 Capitol, 1 Minim, 2 Maxim.
struct Problem {
    QString text;
    int control = -1;
};
Problem CheckCondition(const Condition &condition);

// The conditions of one opening of the window: a temp table "Filtru<n>.DBF", made anew and
// dropped when the object goes.
class ConditionTable {
public:
    explicit ConditionTable(const reg::RegisterContext &context);
    ~ConditionTable();
    ConditionTable(const ConditionTable &) = delete;
    ConditionTable &operator=(const ConditionTable &) = delete;

    // Takes a new IDFIL and inserts the condition; its id.
    qint64 Add(const Condition &condition);
    void Delete(qint64 idfil);
    QList<Condition> All() const; // by IDFIL
    int Count() const;
    QString File() const;

private:
    struct Impl;
    Impl *impl_;
};

// The value expression of a condition: its chapter's alias, the column and the divisor
// ("B.TOT1 / 10000.0"); chapter 11 reads the family of its row for the year's column set.
QString ValueExpression(const Condition &condition, const QString &alias, int yearInWork);
// True for a condition that compares a text (the chapter-11 building type).
bool IsTextCondition(const Condition &condition);

// The selection of the list: one parenthesised group per condition with a bound, joined by AND
// when every condition must hold, else by OR; the bounds as parameters.
struct Selection {
    QString where; // "((VAL1 >= ? AND VAL1 <= ?) OR (VAL2 <= ?))", empty with no bound
    QVariantList params;
};
Selection SelectionOf(const QList<Condition> &conditions, bool allConditions);

struct ListOptions {
    int yearInWork = 0;
    QString locality; // empty: every locality
    int registerType = 0; // 0: every type
    bool allConditions = true;
};

// The list's one SELECT: the positions asked joined with the chapter tables of the conditions,
// one value column VAL<n> per condition, the selection applied, ordered by locality and name.
reports::Statement ListSelect(const reg::RegisterContext &context, const QList<Condition> &conditions,
                              const ListOptions &options);

// Builds the list of the conditions and fills it into MLIST; the report written (opened with the
// shell when open). Raises platform::Error (a problem of the conditions, a statement, the
// workbook).
QString BuildList(const reg::RegisterContext &context, TExportXLSModel &filler, const QList<Condition> &conditions,
                  const ListOptions &options, bool open = true);

// The positions not annulled of every register type by type, locality and name, filled into
// MREP; the report written.
QString PositionsDirectory(const reg::RegisterContext &context, TExportXLSModel &filler, bool open = true);

} // namespace liste
