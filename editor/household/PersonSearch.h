#pragma once

#include "editor/household/HouseholdTables.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// The person search: the year's members gathered once into a table of their own, then filtered
// and sorted on that table as the user types.
namespace household {

// Creates the search table at tableFile (which must not exist) and fills it with every member of
// the year joined with its position and volume; a member whose position is missing keeps empty
// position fields. The key IDID is the position's IDID x 100 + the member's rank. step runs once
// per block of 1000 members. Returns the number of members.
int BuildSearchTable(const Register &reg, int year, const QString &tableFile, const std::function<void()> &step = {});

// The number of members of the year (what the build steps over).
int CountYearMembers(const Register &reg, int year);

// The position id of a search key.
inline qint64 PositionOfKey(qint64 key)
{
    return key / 100;
}

// What the filter fields hold.
struct SearchFilter {
    bool withDeceased = true; // SiDecedati
    bool headsOnly = false;   // DoarCapi
    QString name;             // NumeP: a word or hyphen-joined part of the member's name begins with it
    QString rol;              // begins with
    QString code;             // CNP or CNP34 begins with
    QString householdName;    // NumeG contains
    QString street;           // contains
    QString number;           // equals
    QString domicile;         // LOCDOM equals; empty for any
    int registerType = 0;     // 0 for any
};

// The WHERE clause (empty without conditions) and its bound values. Typed texts are matched
// literally: "%", "_" and the escape character are ordinary characters.
struct SearchCondition {
    QString where;
    QVariantList params;
};
SearchCondition SearchConditionOf(const SearchFilter &filter);

// A text as a LIKE pattern's literal part (escape character "\").
QString LikeLiteral(const QString &text);

// The statement of the result list over the search table, ordered by the column.
QString SearchStatement(const QString &tableFile, const SearchCondition &condition, const QString &orderBy);

// The result columns, in the grid's order, and their titles.
const QStringList &SearchColumns();
const QStringList &SearchTitles();

} // namespace household
