#include "reports/MainWindowReports.h"

#include "core/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/mainwindow/SelPerU.h"
#include "core/mainwindow/Unit3.h"
#include "core/ui/WindowHelpers.h"
#include "reports/OwnReports.h"

#include <QDateEdit>

namespace reports {

namespace {

// Runs the report with the place of the run and the progress window's text, its errors shown.
void RunReport(const QString &progressText, const std::function<void(const ReportPlace &)> &report)
{
    if (!Form1 || !Form1->Db)
        return;
    ui::RunShowingError([&] {
        ui::ProgressWindow progress(progressText);
        TExpXLSOLE filler([] { return Form1->TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
        report({*Form1->Db, Form1->DataFolder, filler});
    });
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

void RunHouseholdTypeList(const TForm3 &)
{
    const QString uat = Identity().commune;
    RunReport(QStringLiteral("Creez lista..."), [&](const auto &place) { HouseholdTypeList(place, uat); });
}

void RunApiaSummary(const TForm3 &main)
{
    const int year = main.YearInWork();
    RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { ApiaSummary(place, year); });
}

void RunCensusC1(const TForm3 &main)
{
    const QDate today = main.Today();
    RunReport(QStringLiteral("Pregatesc datele..."), [&](const auto &place) { CensusC1(place, Census(), today); });
}

void RunCensusS1(const TForm3 &main)
{
    const QDate today = main.Today();
    RunReport(QStringLiteral("Ordonez casele..."), [&](const auto &place) { CensusS1(place, Census(), today); });
}

void RunCertificatesOfPeriod(const TForm3 &)
{
    if (!SelPer || !SelPer->Execute(QStringLiteral("Adeverinte eliberate")))
        return;
    const QDate from = SelPer->Data0->date();
    const QDate to = SelPer->Data1->date();
    const QString uat = Identity().commune;
    RunReport(QStringLiteral("Pregatesc datele..."),
        [&](const auto &place) { CertificatesOfPeriod(place, uat, from, to); });
}

void RunAnnex(const QString &caption)
{
    ui::RunShowingError([&] {
        if (!OpenAnnex(caption))
            ShowNotAvailable(caption, NameGender::Feminine);
    });
}

} // namespace reports
