// TForm3, the main window "Halmex": the reports it builds itself.
#include "core/mainwindow/Unit3.h"

#include "core/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/mainwindow/OwnReports.h"
#include "core/mainwindow/SelPerU.h"
#include "core/ui/WindowHelpers.h"

#include <QDateEdit>

namespace {

// Runs the report with the place of the run and the progress window's text, its errors shown.
void RunReport(const QString &progressText, const std::function<void(const mainwindow::ReportPlace &)> &report)
{
    // Without an open database the report is skipped with no message.
    if (!Form1 || !Form1->Db)
        return;
    ui::RunShowingError([&] {
        ui::ProgressWindow progress(progressText);
        // The filler gets a function, not a name, so it can ask for a temporary .xls name whenever
        // it needs one. The filler and the progress window live until the report returns; a report
        // must not keep the place it is given.
        TExpXLSOLE filler([] { return Form1->TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
        report({*Form1->Db, Form1->DataFolder, filler});
    });
}

// Without Form4 the identity is a default one, so a report still runs.
admin::CommuneIdentity Identity()
{
    return Form4 ? Form4->Options().identity : admin::CommuneIdentity();
}

mainwindow::CensusIdentity Census()
{
    const admin::CommuneIdentity identity = Identity();
    // The values go in by position, so their order has to follow that of CensusIdentity.
    return {identity.county, identity.commune, identity.mayor, identity.secretary};
}

} // namespace

void TForm3::ipgospodarie1Click()
{
    // Read before the run starts, so the progress window opens with the commune already known.
    const QString uat = Identity().commune;
    RunReport(QStringLiteral("Creez lista..."), [&](const auto &place) { mainwindow::HouseholdTypeList(place, uat); });
}

void TForm3::AdeveAPIAElib()
{
    const int year = YearInWork();
    RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { mainwindow::ApiaSummary(place, year); });
}

void TForm3::C11Click()
{
    // The date is taken once, before the run, so the whole report carries a single day.
    const QDate today = Today();
    RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { mainwindow::CensusC1(place, Census(), today); });
}

void TForm3::s11Click()
{
    const QDate today = Today();
    RunReport(QStringLiteral("Ordonez casele..."), [&](const auto &place) { mainwindow::CensusS1(place, Census(), today); });
}

void TForm3::ToateAdevBClick()
{
    // The period window must exist and be accepted; otherwise no report is started.
    if (!SelPer || !SelPer->Execute(QStringLiteral("Adeverinte eliberate")))
        return;
    // The dates are read from the window after Execute returns, when they hold the user's choice.
    const QDate from = SelPer->Data0->date();
    const QDate to = SelPer->Data1->date();
    const QString uat = Identity().commune;
    RunReport(QStringLiteral("Pregatesc datele..."),
        [&](const auto &place) { mainwindow::CertificatesOfPeriod(place, uat, from, to); });
}
