#include "reports/MainWindowReports.h"

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/Unit3.h"
#include "core/ui/WindowHelpers.h"
#include "reports/OwnReports.h"

namespace reports {

namespace {

// Runs the report with the place of the run and the progress window's text.
void RunReport(const QString &progressText, const std::function<void(const ReportPlace &)> &report)
{
    if (!Form1 || !Form1->Context.Db)
        return;
    ui::ProgressWindow progress(progressText);
    TExpXLSOLE filler([] { return Form1->TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
    filler.Progress = ui::PaintWindows;
    report({Form1->Context, filler});
}

admin::CommuneIdentity Identity()
{
    return Form4 ? Form4->Options().identity : admin::CommuneIdentity();
}

CensusIdentity Census()
{
    const admin::CommuneIdentity identity = Identity();
    return {identity.county, identity.commune, identity.mayor, identity.secretary};
}

} // namespace

void AddMainWindowCommands(mainwindow::CommandTable &table)
{
    const QString r = QStringLiteral("Rapoarte");
    table.SetRun({r, "Liste Persoane", "Tip gospodarie"}, [](TForm3 &) {
        const QString uat = Identity().commune;
        RunReport(QStringLiteral("Creez lista..."), [&](const auto &place) { HouseholdTypeList(place, uat); });
    });
    table.SetRun({r, "Adeverinte eliberate", "Adeverinte A.P.I.A. - Centralizator"}, [](TForm3 &main) {
        const int year = main.YearInWork();
        RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { ApiaSummary(place, year); });
    });
    table.SetRun({r, "Adeverinte eliberate", "Toate Adeverintele"},
        mainwindow::AfterPeriodChoice(QStringLiteral("Adeverinte eliberate"), [](const QDate &from, const QDate &to) {
            const QString uat = Identity().commune;
            RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { CertificatesOfPeriod(place, uat, from, to); });
        }));
    table.SetRun({r, "Recensamant agricol 2020", "C1"}, [](TForm3 &main) {
        const QDate today = main.Today();
        RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { CensusC1(place, Census(), today); });
    });
    table.SetRun({r, "Recensamant agricol 2020", "S1"}, [](TForm3 &main) {
        const QDate today = main.Today();
        RunReport(QStringLiteral("Ordonez casele..."), [&](const auto &place) { CensusS1(place, Census(), today); });
    });
    const QStringList norms{QStringLiteral("Utilitare"), QStringLiteral("Legislatie"), QStringLiteral("M.O.307/2020 - Norme metodologice")};
    for (const char *annex : {"Anexa 1 - Declaratia", "Anexa 3 - Chestionar cu Productia vegetala",
             "Anexa 4 - Chestionar cu Productia animala"})
        table.SetRun(norms + QStringList{QString::fromLatin1(annex)}, [annex](TForm3 &) {
            if (Form1)
                OpenAnnex(Form1->Context, QString::fromLatin1(annex));
        });
}

} // namespace reports
