#pragma once

namespace mainwindow {
class CommandTable;
}

namespace reports {

// The runs of the main window's entries this folder does: its own reports and the annexes of the
// methodological norms. Each takes the year in work and today from the window and the commune
// from the administration window, and shows the progress window while it fills.
void AddMainWindowCommands(mainwindow::CommandTable &table);

} // namespace reports
