/*
 * Ties command paths under "Rapoarte" to lambdas that collect the choices and then build the
 * report. A chooser is shown before a filler is made, so cancelling it leaves nothing to undo. The
 * reports go through RunXlsReport, except eSOP, which needs another filler and so brings its own
 * database check and error guard. The lambdas run long after they are registered and hold
 * references to the context and the pasture chooser, which must both still exist then.
 */
#include "reports/StatisticCommands.h"

#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/Unit3.h"
#include "core/register/RegisterContext.h"
#include "core/controls/DialogKit.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "reports/DwellingLists.h"
#include "reports/LeaseReports.h"
#include "reports/PastureTables.h"
#include "reports/SelPasuniFU.h"
#include "reports/ReportRuns.h"

#include <QComboBox>

namespace reports {

namespace {

// Called inside the running report, so a changed identity shows in the next report without
// registering the commands again.
PastureHeading Heading()
{
    const admin::CommuneIdentity identity = AdministrationIdentity();
    return {identity.county, identity.commune};
}

} // namespace

void AddStatisticCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TSelPasuniF &selPasuni)
{
    const QString r = QStringLiteral("Rapoarte");
    const QString pastures = QStringLiteral("Tabel detinatori Pasuni si Fanete");
    // The database is checked before the chooser opens, so the user is not asked for choices that
    // RunXlsReport would then drop.
    table.SetRun({r, pastures, "Format 1"}, [&context](TForm3 &) {
        if (!context.Db || !SelLocalit || !SelLocalit->Execute())
            return;
        // The first item stands for any locality and is passed as an empty string.
        const QString locality = SelLocalit->LocalitC->currentIndex() > 0 ? SelLocalit->LocalitC->currentText() : QString();
        const int type = SelLocalit->TipC->currentIndex();
        const QString typeText = SelLocalit->TipC->currentText();
        // Capturing the locals by reference holds because RunXlsReport calls the report before it
        // returns.
        RunXlsReport(context, [&](TExportXLSModel &filler) { return PastureHolders(context, filler, Heading(), locality, type, typeText, true); });
    });
    using Format2 = QString (*)(const reg::RegisterContext &, TExportXLSModel &, const PastureHeading &, const PastureChoice &, bool);
    // Both reports share one signature, so another kind needs just a pair here and a function of
    // that signature.
    const std::pair<const char *, Format2> formats2[] = {{"Persoane fizice", PastureHeads}, {"Persoane juridice", PastureEntities}};
    // The report pointer is copied into the lambda, since the loop variables are gone when the
    // command runs; selPasuni is one dialog for both kinds, so its category and placing carry over
    // from one to the other.
    for (const auto &[kind, report] : formats2)
        table.SetRun({r, pastures, "Format 2", QString::fromLatin1(kind)}, [&context, &selPasuni, report](TForm3 &) {
            if (!context.Db || !selPasuni.Execute())
                return;
            const PastureChoice choice = selPasuni.Choice();
            RunXlsReport(context, [&](TExportXLSModel &filler) { return report(context, filler, Heading(), choice, true); });
        });
    table.SetRun({r, pastures, "Format 3"}, [&context](TForm3 &) {
        RunXlsReport(context, [&](TExportXLSModel &filler) { return PastureAddresses(context, filler, Heading(), true); });
    });
    table.SetRun({r, "PAID - Lista Constructiilor cu destinatia locuinta"}, [&context](TForm3 &) {
        const admin::CommuneIdentity identity = AdministrationIdentity();
        const PaidSetup setup{identity.county, identity.commune, identity.localityKind == 0};
        // Passed as a callback, so PaidList and not this command decides when the notice is shown.
        const auto tell = [] {
            dialogkit::Tell(QStringLiteral("Raport PAID"),
                            QStringLiteral("Fisierul de Raportat este in Excel.\nSalvati-l unde vreti de la File > Save As.\n"
                                           "Modificarile pe care le faceti in el, NU se memoreaza in program!"),
                            TErori::Information);
        };
        RunXlsReport(context, [&](TExportXLSModel &filler) { return PaidList(context, filler, setup, tell, true); });
    });
    table.SetRun({r, "Borderou Acte de proprietate - Total"}, [&context](TForm3 &) {
        RunXlsReport(context, [&](TExportXLSModel &filler) { return TitleDeedSlip(context, filler, true); });
    });
    const QString leases = QStringLiteral("Contracte de Arenda");
    // The layout number tells LeaseSituation which format to make: 1 for "Format Valcea", 2 for
    // "Format Bacau". It is copied by the init-capture because the list it comes from ends with
    // the loop.
    for (const auto &[format, layout] : {std::pair{"Format Valcea", 1}, std::pair{"Format Bacau", 2}})
        table.SetRun({r, leases, "Situatie D.A.J.", QString::fromLatin1(format)}, [&context, layout = layout](TForm3 &main) {
            const admin::CommuneIdentity identity = AdministrationIdentity();
            // Asked of the main window when the command runs, not when it is registered, so a
            // program left open overnight does not keep an old date.
            const QDate today = main.Today();
            RunXlsReport(context, [&](TExportXLSModel &filler) {
                return LeaseSituation(context, filler, layout, identity.commune, identity.county, today, true);
            });
        });
    table.SetRun({r, leases, "Raport statistic"}, [&context](TForm3 &) {
        RunXlsReport(context, [&](TExportXLSModel &filler) { return LeaseStatistic(context, filler, true); });
    });
    table.SetRun({r, "Raport Statistic eSOP"}, [&context](TForm3 &) {
        // RunXlsReport makes this check for the other reports; here it has to stand on its own.
        if (!context.Db)
            return;
        // Without the administration window the report is made as if the option were off.
        const bool useOffice = Form4 && Form4->Options().cuOffice;
        ui::RunShowingError([&] {
            // The filler gets a function instead of a name, so it can ask for a temp file when it
            // needs one.
            TExpXLSOLE filler([&context] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
            filler.Progress = ui::PaintWindows;
            EsopReport(context, filler, useOffice, true);
        });
    });
}

} // namespace reports
