#include "maintenance/history/HistoryCommands.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/CommandTable.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/history/HistoryReports.h"
#include "maintenance/history/LogViewU.h"

namespace history {

void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TLogView &logView)
{
    table.SetRun({QStringLiteral("Utilitare"), QStringLiteral("Istoricul modificarii datelor")},
                 [&logView](TForm3 &) { logView.Execute(); });
    table.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Contracte de Arenda"),
                  QStringLiteral("Verificare parcele arendate de doua ori")},
                 mainwindow::AfterPeriodChoice(QStringLiteral("Contracte de arenda active in perioada"),
                                               [&context](const QDate &from, const QDate &to) {
                                                   bool found = true;
                                                   ui::RunShowingError([&] {
                                                       ui::WaitCursor wait;
                                                       TExportXLSModel filler(context.ProgramFolder);
                                                       filler.Progress = ui::PaintWindows;
                                                       found = ReportDoubleLeases(filler, context, from, to);
                                                   });
                                                   if (!found)
                                                       ui::Mesaj(QStringLiteral("Parcele"),
                                                                 QStringLiteral("\rNu exista parcele date in Arenda de mai multe ori!"),
                                                                 TErori::Information, TErori::OK);
                                               }));
}

} // namespace history
