#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace sql {
class Database;
}

// The main window's own manoeuvres on the register: the deletion of expired contracts and the
// recalculation of chapter 3 from chapter 2a for every household. Each works in transactions of
// a few households, so that a failure leaves every household whole (changed or as it was) and
// other workstations never wait long; step runs once every StepRows households. Failures reach
// the caller, the households of the transactions already committed stay changed.
namespace mainwindow {

inline constexpr int StepRows = 100;

// Deletes the contract's two mirrored rows (records); the number of rows deleted.
using DeleteContractRows = std::function<int(qint64 id, qint64 household)>;

// The number of households with a contract of the table (Cap15A or Cap15B, its id column
// ID15A or ID15B) that ended before the day; an empty end of period is not an end.
int ExpiredContractHouseholds(sql::Database &db, const QString &tableFile, const QDate &before);
// Deletes those contracts through deleteRows, the contracts of StepRows households to a
// transaction.
void DeleteExpiredContracts(sql::Database &db, const QString &tableFile, const QString &idColumn, const QDate &before,
                            const DeleteContractRows &deleteRows, const std::function<void()> &step);

// The number of chapter 2a rows of the year.
int Cap2aRows(sql::Database &db, const QString &dataFolder, int year);
// For every chapter 2a row of the year: S1 := LOC10 and S17 := S2 - S9 + LOC10 in the household's
// chapter 3 row of the year. A household without a chapter 2a row keeps its chapter 3.
void RecalculateCap3(sql::Database &db, const QString &dataFolder, int year, const std::function<void()> &step);

} // namespace mainwindow
