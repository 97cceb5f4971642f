#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// What the volume and position actions work on: the register (its database, open, the data
// folder with its tables and id counters, the modification log), the register years and the
// certificates folder. The editor makes it on the run's register; tests on a fixture's.
namespace positions {

struct RegisterStore {
    const reg::RegisterContext &context;
    QList<int> years;          // the register years, in the order of the year list
    QString certificatesFolder; // the folder of the issued certificates' files
    // One step of the busy panel of a long action; may be empty.
    std::function<void()> step;

    sql::Database &db() const;          // the context's; platform::Error when it is not open
    const QString &dataFolder() const; // the context's
    // The quoted table of a register table of the data folder, for a statement.
    QString table(const QString &name) const;
    // Takes a register table for writing for the rest of the transaction open on db, so that a
    // largest + 1 key chosen after it stays free until the commit.
    void lockForWrite(const QString &name) const;
    // Takes the next id of a counter of the data folder's Halmex.set, as text.
    QString nextId(const QString &counter) const;
    // Appends one row to the modification log (role number, action text).
    void log(const QString &rol, const QString &action) const;
    void stepBusy() const;
    // The year of entry of a position that shows in every register year: the first one minus 1.
    int yearBeforeRegister() const;
};

// The register years 2020 to 2024.
QList<int> registerYears();

// A number column read as a whole number (0 for a blank field).
qint64 wholeNumber(const QVariant &value);

} // namespace positions
