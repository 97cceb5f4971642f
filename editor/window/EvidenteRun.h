#pragma once

#include <QString>

class TEvidente;

namespace sql {
class Database;
}

// What the register editor's files reach of the run: the data folder, the database, the pause
// for messages, and the busy state kept over a load.
namespace evidente {

// The data folder of the run; empty before the main form exists.
QString DataFolder();
// Raises platform::Error when no database is open.
sql::Database &Database();
// Lets the window answer its messages in the middle of a long operation.
void Pump();

// Ends the busy state however the load ends.
class BusyScope {
public:
    BusyScope(TEvidente &editor, int max);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    TEvidente &editor_;
};

} // namespace evidente
