#pragma once

#include <QString>

namespace sql {
class Database;
}

// What the register editor's files reach of the run: the data folder, the database, and the pause
// for messages.
namespace evidente {

// The data folder of the run; empty before the main form exists.
QString DataFolder();
// Raises platform::Error when no database is open.
sql::Database &Database();
// Lets the window answer its messages in the middle of a long operation.
void Pump();

} // namespace evidente
