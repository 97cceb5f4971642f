/*
 * Ties the main window's print entry to the register print dialog. The dialog is captured by
 * reference, so it must outlive the command table's use.
 */
#include "documents/dialog/MainWindowDocuments.h"

#include "core/mainwindow/CommandTable.h"
#include "documents/dialog/SelListRAU.h"

namespace documents {

void AddMainWindowCommands(mainwindow::CommandTable &table, TSelRAL &printDialog)
{
    table.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Listeaza Registrul Agricol")},
                 [&printDialog](TForm3 &) { printDialog.Execute(); });
}

} // namespace documents
