/*
 * Connects the log window, the double lease report and the fiscal protocols to the user interface.
 * The first two become main window commands; the third is a callback placed on the log window,
 * which asks for the period, then the first number, and then makes and opens the document. The
 * work runs inside RunShowingError, and the outcome is carried out of it in local variables that
 * decide which message follows.
 */
#include "maintenance/history/HistoryCommands.h"

#include "core/admin/Unit4.h"
#include "core/controls/NumarF.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelPerU.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/history/FiscalProtocols.h"
#include "maintenance/history/HistoryReports.h"
#include "maintenance/history/LogViewU.h"
#include "maintenance/history/SelNrNextU.h"

#include <QDateEdit>

namespace history {

void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TLogView &logView)
{
    // The command holds a reference to logView, so the window must outlive the table's commands;
    // the same goes for context in the command below.
    table.SetRun({QStringLiteral("Utilitare"), QStringLiteral("Istoricul modificarii datelor")},
                 [&logView](TForm3 &) { logView.Execute(); });
    table.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Contracte de Arenda"),
                  QStringLiteral("Verificare parcele arendate de doua ori")},
                 mainwindow::AfterPeriodChoice(QStringLiteral("Contracte de arenda active in perioada"),
                                               [&context](const QDate &from, const QDate &to) {
                                                   // Starts as true so that a report broken off by an
                                                   // error, which never assigns it, is not also
                                                   // announced as having found no parcels.
                                                   bool found = true;
                                                   ui::RunShowingError([&] {
                                                       ui::WaitCursor wait;
                                                       TExportXLSModel filler(context.ProgramFolder);
                                                       filler.Progress = ui::PaintWindows;
                                                       found = ReportDoubleLeases(filler, context, from, to);
                                                   });
                                                   // Asked after the lambda has ended, when the wait
                                                   // cursor object and the filler are already
                                                   // destroyed.
                                                   if (!found)
                                                       ui::Mesaj(QStringLiteral("Parcele"),
                                                                 QStringLiteral("\rNu exista parcele date in Arenda de mai multe ori!"),
                                                                 TErori::Information, TErori::OK);
                                               }));
}

void ConnectFiscalProtocols(TLogView &logView, const reg::RegisterContext &context, TSelPer &period, TSelNrNext &number)
{
    // context, period and number are captured by reference and must live as long as the log window
    // can call this.
    logView.FiscalProtocols = [&context, &period, &number] {
        // Cancelling here or in the number dialog leaves the counter unchanged, since the number
        // is stored only when the work starts.
        if (!period.Execute(QStringLiteral("Perioada Raportata")))
            return;
        const QDate from = period.Data0->date(), to = period.Data1->date();
        number.NrNext->setText(QString::number(ProposedProtocolNumber(context)));
        if (!number.Execute(QStringLiteral("P.V. catre Financiar")))
            return;
        FiscalHeader header;
        // Without Form4 the county and commune stay empty and the protocols are still made.
        if (Form4) {
            header.county = Form4->Options().identity.county;
            header.commune = Form4->Options().identity.commune;
        }
        header.preparedBy = context.ReadMachineSetting(QStringLiteral("RAIntocmit"));
        header.year = context.YearInWork;
        header.today = QDate::currentDate();
        std::optional<FiscalRun> run;
        // Declared outside the lambda because OpenResult needs it after the work is done.
        TRTFReplace rtf(context);
        const bool ran = ui::RunShowingError([&] {
            // Must precede MakeFiscalProtocols, which draws its block of numbers from this
            // counter. The entered number stays stored even if no output name is free.
            ConfirmProtocolNumber(context, qint64(number.NrNext->Value()));
            ui::ProgressWindow progress(QStringLiteral("Creare P.V.-uri..."));
            run = MakeFiscalProtocols(rtf, context, header, from, to, ui::PaintWindows);
        });
        // Separates the two failures: ran is false when an error broke off the work, while an
        // empty run after a normal return means no output name was free.
        if (!ran)
            return;
        if (!run) {
            ui::Mesaj(QStringLiteral("Rapoarte"), QStringLiteral("\rNu pot scrie pe harddisk!"), TErori::Error, TErori::OK);
            return;
        }
        rtf.OpenResult();
        // Skipped log texts do not stop the run; their count is shown after the document is
        // opened, so the user knows the protocols leave them out.
        if (run->unreadable > 0)
            ui::Mesaj(QStringLiteral("Rapoarte"),
                      QStringLiteral("\r%1 inregistrari din istoric nu au putut fi citite si nu au intrat in P.V.-uri.")
                          .arg(run->unreadable),
                      TErori::Information, TErori::OK);
    };
}

} // namespace history
