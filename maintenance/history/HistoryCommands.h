#pragma once

class TLogView;
class TSelNrNext;
class TSelPer;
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

// Gives the history window its "Genereaza PV-uri pentru Financiar": the period, the first
// number, the protocols and the document opened.
void ConnectFiscalProtocols(TLogView &logView, const reg::RegisterContext &context, TSelPer &period, TSelNrNext &number);

} // namespace history
