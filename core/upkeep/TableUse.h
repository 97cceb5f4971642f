#pragma once

#include "platform/dbf/Table.h"

#include <QString>

#include <optional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// Taking a table for ourselves (pack, restructure, replacement): the program takes no locks of
// its own, so a table that another workstation has open is left for a later start.
namespace upkeep {

// The table opened exclusively, after the database dropped what it keeps of it; nothing when
// another handle (of any process) has it open, with the layer's reason in why. Any other
// failure (a missing or damaged file) is a platform::Error.
std::optional<dbf::Table> OpenForItself(sql::Database *db, const QString &tableFile, QString *why = nullptr);

// The log row of a table left for a later start: "<action> amanata: tabela CAP2B.DBF este
// deschisa pe alt calculator."
void LogLeftForLater(const reg::RegisterContext &context, const QString &action, const QString &tableFile);
// "CAP2B.DBF": the table as the log names it.
QString LogName(const QString &tableFile);

} // namespace upkeep
