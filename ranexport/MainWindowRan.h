#pragma once

class TAddSiruta;

namespace mainwindow {
class CommandTable;
}
namespace reg {
class RegisterContext;
}

namespace ranexport {

// The runs of the main window's national export entries on the register of context, with the
// correction dialog of the run; both outlive the table.
void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TAddSiruta &addSiruta);

} // namespace ranexport
