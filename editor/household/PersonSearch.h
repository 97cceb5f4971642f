#pragma once

#include "editor/household/HouseholdTables.h"
#include "platform/dbf/Column.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

// The person search: the year's members gathered once into a table of their own, then filtered
// and sorted on that table as the user types.
namespace household {

class SearchList;

// Creates the search table at tableFile (which must not exist) and fills it with every member of
// the year joined with its position and volume; a member whose position is missing keeps empty
// position fields. The key IDID is the position's IDID x 100 + the member's rank. step runs once
// per block of 1000 members written; list, when given, takes the same rows. Returns the number
// of members.
int BuildSearchTable(const Register &reg, int year, const QString &tableFile, const std::function<void()> &step = {},
                     SearchList *list = nullptr);

// The search table's columns, and the statement of its rows (the year bound to the one parameter),
// column for column.
const dbf::Columns &SearchTableColumns();
QString SearchRowsStatement(const Register &reg);

// The number of members of the year (what the build steps over).
int CountYearMembers(const Register &reg, int year);

// The position id of a search key.
inline qint64 PositionOfKey(qint64 key)
{
    return key / 100;
}

// What the filter fields hold: a word or hyphen-joined part of the member's name begins with the
// name, the role number and the code begin with theirs, the household's name and the street
// contain theirs, the house number is the whole number.
struct SearchFilter {
    bool withDeceased = true; // SiDecedati
    bool headsOnly = false;   // DoarCapi
    QString name;             // NumeP
    QString rol;              // ROL
    QString code;             // CNP or CNP34
    QString householdName;    // NumeG
    QString street;
    QString number;
    QString domicile;         // LOCDOM; empty for any
    int registerType = 0;     // 0 for any
};

// The columns of the result grid, in its order, and their titles.
const QStringList &SearchColumns();
const QStringList &SearchTitles();

// The search table's rows, read once, filtered and sorted in memory as the user types. Typed texts
// match literally ("%" and "_" are ordinary characters), without regard to letter case and with
// comma-below letters as their cedilla forms, as the SQL layer compares them.
class SearchList {
public:
    // The rows of the search table, in its column order; the list is ordered by NUMEP.
    void Load(const QList<QVariantList> &tableRows);
    void Clear();

    int size() const { return int(rows_.size()); }
    qint64 Key(int row) const { return rows_[size_t(row)].key; }
    // The value of a column of SearchColumns(); IDID the key.
    QVariant Value(int row, const QString &column) const;

    // The rows that pass the filter, in the list's order.
    QList<int> Filter(const SearchFilter &filter) const;
    // Orders the list by a column of SearchColumns() (numbers as numbers, texts in Romanian
    // order), the rows of equal values by their key.
    void SortBy(const QString &column);

private:
    struct Row {
        qint64 key = 0;
        QVariantList shown; // SearchColumns() order
        int tipra = 0;
        QString cod, decedat, name, rol, cnp, cnp34, household, street, number, domicile;
    };
    void indexNames();
    // The rows (bool per row) whose name has the typed text at a word's or a part's start.
    std::vector<bool> nameHits(const QString &name) const;

    std::vector<Row> rows_;
    // The folded names in list order, each after a separator, in one text searched at once.
    QString names_;
    std::vector<qsizetype> nameStarts_;
};

} // namespace household
