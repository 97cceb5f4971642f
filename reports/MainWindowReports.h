#pragma once

namespace mainwindow {
class CommandTable;
}
namespace reg {
class RegisterContext;
}

namespace reports {

// The runs of the main window's entries this folder does: its own reports and the annexes of the
// methodological norms, on the register of context, which outlives the table. Each takes the
// year in work and today from the window and the commune from the administration window, and
// shows the progress window while it fills; nothing runs while no database is open.
void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context);

} // namespace reports
