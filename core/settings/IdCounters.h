#pragma once

#include "core/settings/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>

namespace sql {
class Database;
}

// The record-id counters of section INDEX of Halmex.set. A missing counter, or one holding 0,
// counts as 1; the stored value is the id the next take returns.
namespace settings {

inline QString indexSection() { return QStringLiteral("INDEX"); }

// The counter's value, stored or 1. Writes nothing.
Currency currentId(const QString &settingsFile, const QString &name);

// Takes the next id: returns the counter's value and stores it plus one, under the file's lock,
// so that workstations sharing the file never take the same id. A counter of kResetCounters is
// written in place, without waiting for the disk, while its length stays (ini::updateInPlace).
Currency takeId(const QString &settingsFile, const QString &name);
// Takes count consecutive ids at once in the same way; returns the first.
Currency takeIds(const QString &settingsFile, const QString &name, qint64 count);
// Gives back an id taken by takeId that was not used: the counter returns to it, under the
// file's lock, only while nobody took another since (it still holds taken + 1). True when it did.
bool giveBackId(const QString &settingsFile, const QString &name, Currency taken);

// Raises each counter (name, value) to at least value under the file's lock, in one write;
// never lowers one, so an id a workstation has taken is never handed out again.
void raiseCounters(const QString &settingsFile, const QList<std::pair<QString, Currency>> &atLeast);

// The counters reset at start from the largest id in use, in the order of the reset.
struct CounterSource {
    const char *counter;
    const char *table; // the table file's base name in the data folder
    const char *column;
};
constexpr std::array<CounterSource, 11> kResetCounters = {{
    {"IDVOL", "Volume", "IDVOL"},
    {"IDID", "Identificare", "IDID"},
    {"IDADEV", "Adeverinte", "IDADEV"},
    {"IDADEVEL", "AdevElib", "IDADEVEL"},
    {"ID15A", "Cap15A", "ID15A"},
    {"ID15B", "Cap15B", "ID15B"},
    {"NRMENT", "Cap16", "NRMENT"},
    {"ID12", "Cap12", "ID12"},
    {"ID13", "Cap13", "ID13"},
    {"ID14", "Cap14", "ID14"},
    {"IDLOG", "Log", "IDLOG"},
}};

// The largest value of a column over a table file; 0 for an empty table.
using LargestInUse = std::function<qint64(const QString &tableFile, const QString &column)>;

// Raises each counter of kResetCounters, in order, to the largest id in use + 1 (raiseCounters):
// above every id whose row reached its table, also one whose take a power cut lost.
void resetCounters(const QString &settingsFile, const QString &dataFolder, const LargestInUse &largest);
// resetCounters with the largest ids read from the tables of dataFolder on db.
void ResetIdCounters(sql::Database &db, const QString &settingsFile, const QString &dataFolder);

// The register tables that had rows, by their counters (ids were handed out), and whose files
// are missing from the data folder now: the file names, in the order of the counters. Cap1,
// holding the members of every household, counts as having rows when households were made.
QStringList tablesLostFromTheirCounters(const QString &settingsFile, const QString &dataFolder);

} // namespace settings
