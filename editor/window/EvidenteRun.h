#pragma once

#include "core/ui/WindowHelpers.h"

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

// The editor's busy state, ended however the load ends.
struct BusyScope : ui::BusyScope {
    BusyScope(TEvidente &editor, int max);
};

} // namespace evidente
