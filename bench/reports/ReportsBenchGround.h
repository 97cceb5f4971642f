#pragma once

#include "bench/support/NativeSqlite.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "reports/ReportGround.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace reportsbench {

// A register to run the reports on: our database and context over the data folder (work tables
// in the work folder's Temp), and native SQLite holding copies of the given tables with the same
// indexes, analysed.
class Ground {
public:
    Ground(const QString &folder, const QString &work, int year, const QStringList &tables);
    Ground(const Ground &) = delete;
    Ground &operator=(const Ground &) = delete;

    // The statement with the register's table files, and one work table, named as native's.
    QString Natively(QString text, const QString &work = {}, const QString &native = {}) const;
    // Both sides' query plans of the SELECTs (an INSERT ... SELECT by its SELECT), printed.
    void PrintPlans(const QList<reports::Statement> &statements, const QString &work = {});

    sql::Database db;
    reg::RegisterContext context;
    benchsupport::NativeDatabase native;

private:
    QStringList tables_;
};

// A bench's whole run: reads --households N, --data FOLDER and --runs R, generates the register
// in a temporary folder when no data folder is given, and calls bench(folder, work, runs); the
// exit code (1 on an error, printed).
int RunOnRegister(int argc, char **argv, int defaultRuns,
                  const std::function<void(const QString &folder, const QString &work, int runs)> &bench);

} // namespace reportsbench
