#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// How the import moves the register years of a table of its working copy: 2019's rows become
// 2020's unchanged, the rows of 2015 to 2018 become those of 2021 to 2024 and start blank (or
// go), the rows of 2020 and those without a year stay as they are.
namespace importgen {

struct YearRule {
    enum class Later {
        Kept,         // every later year's row stays, with laterValues
        KeptFirstRow, // only the row of RAND 1 (the head) stays, with laterValues
        Dropped,      // no later year's row stays
    };
    Later later = Later::Kept;
    QList<QPair<QString, QVariant>> laterValues; // column, its value in a later year's row (null: blank)
};

// The tables whose register years move, in the order they are moved.
const QStringList &YearTables();
// The rule of one of them (the name in any case).
YearRule YearRuleOf(const QString &table);

// Moves the years of the table file by the rule in one pass over its records, written in place:
// the working copy is the conversion's alone, and a failure throws it away. platform::Error,
// naming the table, when it cannot be read or written, a column of the rule is missing, or a
// moved year does not fit ANUL.
void MoveYears(const QString &tableFile, const YearRule &rule);

} // namespace importgen
