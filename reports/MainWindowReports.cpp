/*
 * Binds entries of the main window's menu to the reports and annexes of this folder. Each entry
 * gets a closure that collects the year, the date or the commune at the moment it is run and hands
 * them to a report through RunReport. RunReport supplies what the reports share: the progress
 * window, the workbook filler and the check that a database is open. The closures hold the
 * register context by reference, so it has to live as long as the command table.
 */
#include "reports/MainWindowReports.h"

#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/Unit3.h"
#include "core/register/RegisterContext.h"
#include "core/ui/WindowHelpers.h"
#include "reports/OwnReports.h"
#include "reports/ReportRuns.h"

namespace reports {

namespace {

// Runs the report with the place of the run and the progress window's text.
void RunReport(const reg::RegisterContext &context, const QString &progressText,
               const std::function<void(const ReportPlace &)> &report)
{
    // Tested on every run and not when the entries are bound, because the database can be opened
    // later.
    if (!context.Db)
        return;
    // A local object, so the progress window goes when the report returns or throws.
    ui::ProgressWindow progress(progressText);
    TExpXLSOLE filler([&context] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
    filler.Progress = ui::PaintWindows;
    report({context, filler});
}

// The four values are plain strings filled in by position; their order must match CensusIdentity,
// as the compiler would accept a swap.
CensusIdentity Census()
{
    const admin::CommuneIdentity identity = AdministrationIdentity();
    return {identity.county, identity.commune, identity.mayor, identity.secretary};
}

} // namespace

void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context)
{
    const QString r = QStringLiteral("Rapoarte");
    table.SetRun({r, "Liste Persoane", "Tip gospodarie"}, [&context](TForm3 &) {
        // Read inside the closure, so a change of the commune takes effect at the next run.
        const QString uat = AdministrationIdentity().commune;
        RunReport(context, QStringLiteral("Creez lista..."), [&](const auto &place) { HouseholdTypeList(place, uat); });
    });
    table.SetRun({r, "Adeverinte eliberate", "Adeverinte A.P.I.A. - Centralizator"}, [&context](TForm3 &main) {
        const int year = main.YearInWork();
        RunReport(context, QStringLiteral("Pregatesc datele..."), [&](const auto &place) { ApiaSummary(place, year); });
    });
    // The period choice comes first; the closure gets its two dates and only then does the
    // progress window open.
    table.SetRun({r, "Adeverinte eliberate", "Toate Adeverintele"},
        mainwindow::AfterPeriodChoice(QStringLiteral("Adeverinte eliberate"), [&context](const QDate &from, const QDate &to) {
            const QString uat = AdministrationIdentity().commune;
            RunReport(context, QStringLiteral("Pregatesc datele..."),
                      [&](const auto &place) { CertificatesOfPeriod(place, uat, from, to); });
        }));
    table.SetRun({r, "Recensamant agricol 2020", "C1"}, [&context](TForm3 &main) {
        const QDate today = main.Today();
        RunReport(context, QStringLiteral("Pregatesc datele..."), [&](const auto &place) { CensusC1(place, Census(), today); });
    });
    table.SetRun({r, "Recensamant agricol 2020", "S1"}, [&context](TForm3 &main) {
        const QDate today = main.Today();
        RunReport(context, QStringLiteral("Ordonez casele..."), [&](const auto &place) { CensusS1(place, Census(), today); });
    });
    const QStringList norms{QStringLiteral("Utilitare"), QStringLiteral("Legislatie"), QStringLiteral("M.O.307/2020 - Norme metodologice")};
    // The captions are also the keys OpenAnnex looks up, so the two lists must agree to the
    // letter. Capturing the pointer by value is enough, since string literals last as long as the
    // program.
    for (const char *annex : {"Anexa 1 - Declaratia", "Anexa 3 - Chestionar cu Productia vegetala",
             "Anexa 4 - Chestionar cu Productia animala"})
        table.SetRun(norms + QStringList{QString::fromLatin1(annex)},
                     [annex, &context](TForm3 &) { OpenAnnex(context, QString::fromLatin1(annex)); });
}

} // namespace reports
