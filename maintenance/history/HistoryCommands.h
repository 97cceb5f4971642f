#pragma once

class TLogView;
namespace mainwindow {
class CommandTable;
}
namespace reg {
class RegisterContext;
}

namespace history {

// The runs of the main window's "Istoricul modificarii datelor" and "Verificare parcele
// arendate de doua ori".
void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TLogView &logView);

} // namespace history
