#pragma once

namespace mainwindow {
class CommandTable;
}
class TSelRAL;

namespace documents {

// The runs of the main window's entries that the documents give: "Listeaza Registrul Agricol".
void AddMainWindowCommands(mainwindow::CommandTable &table, TSelRAL &printDialog);

} // namespace documents
